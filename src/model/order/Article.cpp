/*
 * Moves order lines between Article objects and the records they travel as. One table ties record
 * keys to members, and fromRecord, toRecord and the comparison all run on it; clone is a round
 * trip through both conversions. Records built by toRecord still share nested modifier and add-on
 * records with the line, so clone and the list conversions pass them through CloneObject before
 * handing them out.
 */
#include "model/order/Article.h"

#include "model/functions/Collections.h"
#include "model/functions/Texts.h"
#include "model/order/FieldTable.h"

namespace qor {

namespace {

constexpr int KeyLength = 16;
constexpr int ClosedStatus = 2; ///< With either sign.

// A member without an entry here would be neither read nor written, would be lost in clone and be
// ignored by the comparison, so a new field of Article needs its row. The strings are the keys in
// the records; renaming one changes what is exchanged, even if the member keeps its name. The
// table is built on first use and shared from then on.
const FieldTable<Article> &fieldTable()
{
    static const FieldTable<Article> table{
        {"orderDetails", &Article::orderDetails},
        {"allArticles", &Article::allArticles},
        {"article_id", &Article::article_id},
        {"article_xid", &Article::article_xid},
        {"article_name", &Article::article_name},
        {"invoice_article_status", &Article::invoice_article_status},
        {"invoice_id", &Article::invoice_id},
        {"invoice_article_id", &Article::invoice_article_id},
        {"article_group_id", &Article::article_group_id},
        {"article_tax_id", &Article::article_tax_id},
        {"article_group_name", &Article::article_group_name},
        {"article_group_comments", &Article::article_group_comments},
        {"qty", &Article::qty},
        {"quantity_bon", &Article::quantity_bon},
        {"quantity_opened", &Article::quantity_opened},
        {"htmlText", &Article::htmlText},
        {"text", &Article::text},
        {"color", &Article::color},
        {"comment", &Article::comment},
        {"price", &Article::price},
        {"price_bruto", &Article::price_bruto},
        {"priced", &Article::priced},
        {"discount", &Article::discount},
        {"allow_rabat", &Article::allow_rabat},
        {"taxed", &Article::taxed},
        {"tax_id", &Article::tax_id},
        {"tax_desc", &Article::tax_desc},
        {"walk_id", &Article::walk_id},
        {"walk_order", &Article::walk_order},
        {"walk_status", &Article::walk_status},
        {"walk_name", &Article::walk_name},
        {"haha_name", &Article::haha_name},
        {"timestamp", &Article::timestamp},
        {"timediff", &Article::timediff},
        {"border", &Article::border},
        {"payment_method_id", &Article::payment_method_id},
        {"cash_value", &Article::cash_value},
        {"payment_type_id", &Article::payment_type_id},
        {"article_type", &Article::article_type},
        {"article_type_value", &Article::article_type_value},
        {"unit_type_id", &Article::unit_type_id},
        {"unit_prefix_id", &Article::unit_prefix_id},
        {"unit_prefix_name", &Article::unit_prefix_name},
        {"unit_prefix_exponent", &Article::unit_prefix_exponent},
        {"unit_converter_id", &Article::unit_converter_id},
        {"order_printer_id", &Article::order_printer_id},
        {"merge", &Article::merge},
        {"IUID", &Article::IUID},
        {"modificator", &Article::modificator},
        {"modificator_name", &Article::modificator_name},
        {"free_addons", &Article::free_addons},
        {"paid_addons", &Article::paid_addons},
        {"registration_app_uid", &Article::registration_app_uid},
        {"article_position_uid", &Article::article_position_uid},
    };
    return table;
}

} // namespace

QString Article::newKey()
{
    // The key is not compared with those already in use, so keeping two lines apart rests on
    // chance.
    return AppFunctions::RandomString(KeyLength, u"1234567890ABCDEF");
}

Article Article::fromRecord(const Value &record)
{
    return fieldTable().fromRecord(record);
}

Record Article::toRecord() const
{
    return fieldTable().toRecord(*this);
}

Article Article::clone() const
{
    // Copying the struct would leave modificator and the add-on lists pointing at the same
    // records. Cloning the record first separates them, so a change to an add-on of the copy does
    // not reach this line.
    return fromRecord(AppFunctions::CloneObject(toRecord()));
}

void Article::setWalk(const Value &walk)
{
    // The id has a different key in a walk record than in an article record, where it is walk_id.
    walk_id = walk["article_walk_id"].toId();
    walk_order = walk["walk_order"].toInt();
    walk_status = walk["walk_status"].toInt();
    walk_name = walk["walk_name"].toText();
}

bool Article::isClosedTimeBilled() const
{
    // Both 2 and -2 count as closed. The status of a line of another type does not matter here.
    return article_type == ArticleType::TimeBilled
           && AppFunctions::AbsINT(invoice_article_status) == ClosedStatus;
}

bool Article::operator==(const Article &other) const
{
    // Two Line values compare as pointers; dereference them to compare contents.
    return fieldTable().equal(*this, other);
}

List toRecords(const Lines &lines)
{
    std::vector<Article> articles;
    articles.reserve(lines.size());
    // Each pointer is dereferenced, so the list must not hold a null line. These copies still
    // share nested records with the lines; the overload called below separates them.
    for (const Line &line : lines)
        articles.push_back(*line);
    return toRecords(articles);
}

List toRecords(const std::vector<Article> &lines)
{
    Values records;
    records.reserve(lines.size());
    for (const Article &line : lines)
        records.emplace_back(line.toRecord());
    // One clone of the finished list covers the nested records of all lines, so the caller may
    // change the result freely.
    return AppFunctions::CloneObject(List(std::move(records))).asList();
}

} // namespace qor
