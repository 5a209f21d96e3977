#pragma once

#include "model/order/ArticleType.h"
#include "platform/value/Numbers.h"
#include "platform/value/Value.h"

namespace qor {

/// One line of an order.
struct Article {
    bool orderDetails = false;
    bool allArticles = false;
    Id article_id = 0;
    Text article_xid; ///< The line key, by which the kitchen-ticket change list finds the line.
    Text article_name;
    int invoice_article_status = 0;
    Id invoice_id = 0;
    Id invoice_article_id = 0; ///< 0 for a line that the register has never stored.
    Id article_group_id = 0; ///< A line of a negative group never reaches the kitchen.
    Id article_tax_id = 0;
    Text article_group_name;
    int article_group_comments = 0;
    double qty = numbers::NaN;
    /// Not 0 when the line is already on a kitchen ticket; a stored line's own id may stand here.
    Id quantity_bon = 0;
    double quantity_opened = numbers::NaN;
    Text htmlText;
    Text text;
    unsigned color = 0;
    Text comment; ///< Comment lines, each ended by a line feed.
    double price = numbers::NaN;
    double price_bruto = numbers::NaN;
    double priced = numbers::NaN; ///< The unit price in use.
    double discount = numbers::NaN; ///< Percent.
    int allow_rabat = 0; ///< 0 when the line takes no discount.
    double taxed = numbers::NaN;
    Id tax_id = 0;
    Text tax_desc;
    Id walk_id = 0; ///< The course; 0 for none.
    int walk_order = 0;
    int walk_status = 0;
    Text walk_name;
    Text haha_name;
    Text timestamp;
    double timediff = numbers::NaN; ///< The elapsed units of a time-billed line.
    Text border;
    Id payment_method_id = 0;
    double cash_value = numbers::NaN;
    Id payment_type_id = 0;
    int article_type = 0; ///< See ArticleType.
    int article_type_value = 0; ///< The units in one block of a time-billed line.
    Id unit_type_id = 0;
    Id unit_prefix_id = 0;
    Text unit_prefix_name;
    double unit_prefix_exponent = numbers::NaN; ///< Minutes in one unit; unless above 0, units are seconds.
    Id unit_converter_id = 0;
    Id order_printer_id = 0;
    bool merge = false;
    Text IUID;
    Value modificator; ///< Absent or null for none.
    Text modificator_name;
    Values free_addons;
    Values paid_addons;
    Text registration_app_uid;
    Text article_position_uid;

    /// A line from an article record or from a row of an order held on the register. A source that allows no
    /// discount loses its own.
    static Article makeArticle(const Value &source, bool newXid = false);
    /// A working copy: the line's keys, quantity, prices, comment and course, without modifier and add-ons.
    static Article makeArticle(const Article &source, bool newXid = false);

    /// A fresh value for article_xid.
    static QString newKey();

    /// The fields as they stand in the record, converted to their types and no more.
    static Article fromRecord(const Value &record);
    /// The line as it travels. Its modifier and add-on records are the line's own, not copies.
    Record toRecord() const;
    /// A copy that shares not even its modifier and add-on records with this line.
    Article clone() const;

    /// Takes the four course fields from a walk record.
    void setWalk(const Value &walk);

    /// A time-billed line whose time the register has stopped.
    bool isClosedTimeBilled() const;

    /// By content; not-a-number equals itself.
    bool operator==(const Article &other) const;
};

using Line = std::shared_ptr<Article>;
using Lines = std::vector<Line>;

/// The lines as a request carries them: a list of records that shares nothing with the lines.
List toRecords(const Lines &lines);
List toRecords(const std::vector<Article> &lines);

} // namespace qor
