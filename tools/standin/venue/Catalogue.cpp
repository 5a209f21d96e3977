#include "standin/venue/Catalogue.h"

#include "standin/venue/Demo.h"
#include "standin/venue/Rows.h"

namespace qor::standin {
namespace {

// Records of one kind start as copies of one blank, so that even the longest list shares its keys.
const Record &blankArticle()
{
    static const Record blank{{"article_id", 0},
                              {"article_name", ""},
                              {"haha_name", ""},
                              {"article_ean", ""},
                              {"article_type", 1},
                              {"article_type_value", 0},
                              {"article_group_id", 0},
                              {"article_group_name", ""},
                              {"article_group_comments", 1},
                              {"color", 0},
                              {"border", ""},
                              {"price", 0},
                              {"price_bruto", 0},
                              {"discount", 0},
                              {"allow_rabat", 1},
                              {"article_tax_id", 1},
                              {"tax_desc", "22 %"},
                              {"comment", ""},
                              {"walk_id", 0},
                              {"walk_order", 0},
                              {"walk_status", 0},
                              {"walk_name", ""},
                              {"payment_method_id", 0},
                              {"payment_type_id", 0},
                              {"cash_value", 0},
                              {"unit_type_id", 1},
                              {"unit_prefix_id", 1},
                              {"unit_prefix_name", "piece"},
                              {"unit_prefix_exponent", 0},
                              {"unit_converter_id", 0},
                              {"order_printer_id", 1}};
    return blank;
}

void addUser(Venue &venue, const demo::User &user, const char *type, bool hasClockedIn = true)
{
    venue.users.addItem(Record{{"user_id", user.id},
                               {"name", user.name},
                               {"type_name", type},
                               {"user_ident", QString::asprintf("U%03d", user.id)},
                               {"pin", user.pin},
                               {"work_time", hasClockedIn}});
}

void addStaff(Venue &venue)
{
    addUser(venue, demo::Manager, "Manager");
    addUser(venue, demo::Waiter, "Waiter");
    addUser(venue, demo::Cook, "Cook");
    addUser(venue, demo::OffDuty, "Waiter", false);

    for (const demo::User &user : {demo::Manager, demo::Waiter, demo::Cook, demo::OffDuty}) {
        const bool isManager = user.id == demo::Manager.id;
        venue.setPermission(user.id, "POS_sales", user.id != demo::Cook.id);
        venue.setPermission(user.id, "TABLE_take_over_user", isManager);
        venue.setPermission(user.id, "TABLE_article_remove_affects_bon", isManager);
        venue.setPermission(user.id, "USER_max_discount", isManager ? 50 : 10);
    }
}

void addPayments(Venue &venue)
{
    const auto add = [&](int id, int type, const char *name) {
        venue.payments.addItem(Record{{"payment_method_id", id}, {"payment_type_id", type}, {"name", name}});
    };
    add(demo::payment::Cash, 1, "Cash");
    add(demo::payment::Card, 2, "Platna kartica");
    add(demo::payment::OnAccount, 4, "On account");
    add(demo::payment::OnTheHouse, 3, "On the house");
    add(demo::payment::Voucher, 5, "Voucher");
    venue.rainbow.addItem(
        Record{{"status_payment_method_ids", Array{QString::number(demo::payment::OnTheHouse)}},
               {"status_user_ids", Array{QString::number(demo::Manager.id)}}});
}

void addPrinters(Venue &venue)
{
    const auto add = [&](const char *name, int kind, int lineChars) {
        venue.printers.addItem(Record{{"queue_name", name}, {"is_pos", kind}, {"line_chars", lineChars}});
    };
    add(demo::printer::Bar, 1, 40);
    add(demo::printer::Network, 6, 40);
    add(demo::printer::Office, 0, 0);
}

void addCourses(Venue &venue)
{
    const auto add = [&](int id, const char *name) {
        venue.walks.addItem(
            Record{{"article_walk_id", id}, {"walk_name", name}, {"walk_order", id}, {"walk_status", 1}});
    };
    add(demo::course::Starter, "Starter");
    add(demo::course::Main, "Main course");
    add(demo::course::Dessert, "Dessert");
}

} // namespace

Record addArticle(Venue &venue, const Group &group, Id id, const QString &name, double price)
{
    static const Record food{{"article_tax_id", 2}, {"tax_desc", "9.5 %"}, {"order_printer_id", 2}};
    const Record article = merged(group.isFood ? merged(blankArticle(), food) : blankArticle(),
                                  {{"article_id", id},
                                   {"article_name", name},
                                   {"article_ean", QString::asprintf("383%09lld0", id)},
                                   {"article_group_id", group.id},
                                   {"article_group_name", group.name},
                                   {"color", group.color},
                                   {"price", price},
                                   {"price_bruto", price}});
    venue.articles.addItem(article);
    return article;
}

void addGroup(Venue &venue, const Group &group, int articleCount)
{
    venue.groups.addItem(Record{{"article_group_id", group.id},
                                {"article_group_name", group.name},
                                {"article_family_name", group.isFood ? "Kitchen" : "Bar"},
                                {"color", group.color},
                                {"article_num", articleCount},
                                {"article_ordinary_num", articleCount}});
}

void addLink(Venue &venue, Id articleId, const Record &extra)
{
    static const Record blank{{"a2a_article_id", 0},
                              {"article_id", 0},
                              {"article_name", ""},
                              {"article_type", 0},
                              {"price_bruto", 0}};
    venue.art2art.addItem(Record(blank.sharedKeys(), {articleId, extra["article_id"], extra["article_name"],
                                                      extra["article_type"], extra["price_bruto"]}));
}

void addComment(Venue &venue, const QString &text, Id articleId, Id groupId)
{
    venue.comments.addItem(
        Record{{"article_comment", text}, {"article_id", articleId}, {"article_group_id", groupId}});
}

Record addCustomer(Venue &venue, Id id, const QString &name, const QString &taxNumber, const QString &address)
{
    static const Record blank{
        {"customer_id", 0},         {"customer_name", ""},        {"customer_taxnum", ""},
        {"customer_address", ""},   {"customer_postnum", "1000"}, {"customer_post", "Ljubljana"},
        {"customer_country", "SI"}, {"customer_taxc", 1},         {"customer_discount", 0}};
    const Record customer = merged(blank, {{"customer_id", id},
                                           {"customer_name", name},
                                           {"customer_taxnum", taxNumber},
                                           {"customer_address", address}});
    venue.clients.addItem(customer);
    return customer;
}

void setMostUsed(Venue &venue, const std::vector<Id> &articleIds)
{
    for (const Id id : articleIds)
        venue.articlesTop.addItem(venue.article(id));
    venue.settings.addItem(Record{{"keyword", "POS_most_used_num"},
                                  {"value", QString::number(articleIds.size())},
                                  {"registration_app_uid", venue.registerId}});
}

Venue staffedVenue(const QString &name)
{
    Venue venue{.name = name, .registerId = demo::RegisterId};
    addStaff(venue);
    addPayments(venue);
    addPrinters(venue);
    addCourses(venue);
    return venue;
}

} // namespace qor::standin
