/*
 * Judges whether the ids in a record are ones the terminal can keep, and filters lists by that.
 * Tables of keys and rules say which fields count for each kind of record. One value is tested by
 * isKept, looseIdIn applies it along a table until a field fails, and keepsIds turns that result
 * into a yes or no with a log line. For whole lists, withIds calls keepsIds on each record and
 * copies those that pass.
 */
#include "shell/sync/RecordIds.h"

#include "platform/value/Dump.h"
#include "services/store/AppMobileMaster.h"

#include <algorithm>
#include <array>

namespace qor::ids {
namespace {

constexpr Field UserFields[] = {{"user_id", Rule::Required}};

// What an order line takes over from its source, and so sends on to the register and the kitchen.
constexpr std::array<Field, 9> LineSourceFields{{
    {"article_group_id", Rule::Signed},
    {"article_tax_id", Rule::Optional},
    {"walk_id", Rule::Optional},
    {"payment_method_id", Rule::Optional},
    {"payment_type_id", Rule::Optional},
    {"unit_type_id", Rule::Optional},
    {"unit_prefix_id", Rule::Optional},
    {"unit_converter_id", Rule::Optional},
    {"order_printer_id", Rule::Optional},
}};

/// A line's source: its own ids, then those that it hands on to the line.
template <std::size_t Own>
constexpr auto lineSource(const std::array<Field, Own> &own)
{
    // The size is worked out at compile time: one own field and the nine shared ones make ten for
    // ArticleFields.
    std::array<Field, Own + LineSourceFields.size()> fields{};
    // The inner copy returns where the own fields end, and the shared ones go on from there. Own
    // fields thus come first and are the first to be reported.
    std::ranges::copy(LineSourceFields, std::ranges::copy(own, fields.begin()).out);
    return fields;
}

constexpr auto ArticleFields = lineSource<1>({{{"article_id", Rule::Required}}});
constexpr auto LineFields = lineSource<3>({{{"article_id", Rule::Required},
                                            {"invoice_id", Rule::Optional},
                                            {"invoice_article_id", Rule::Optional}}});
constexpr auto AddonLinkFields =
    lineSource<2>({{{"a2a_article_id", Rule::Required}, {"article_id", Rule::Required}}});

constexpr Field GroupFields[] = {{"article_group_id", Rule::Signed}};
constexpr Field PaymentMethodFields[] = {{"payment_method_id", Rule::Required},
                                         {"payment_type_id", Rule::Optional}};
constexpr Field WalkFields[] = {{"article_walk_id", Rule::Required}};
constexpr Field CustomerFields[] = {{"customer_id", Rule::Required}};
constexpr Field PlaceFields[] = {{"place_id", Rule::Required}};
constexpr Field GraphicalTableFields[] = {{"id", Rule::Required}};
constexpr Field TableOnPlanFields[] = {{"position_id", Rule::Required}};
constexpr Field CommentFields[] = {{"article_id", Rule::Optional}, {"article_group_id", Rule::Signed}};
constexpr Field PermissionFields[] = {{"user_id", Rule::Required}};
constexpr Field PositionFields[] = {{"position_id", Rule::Optional}, {"place_id", Rule::Optional},
                                    {"invoice_id", Rule::Optional},  {"customer_id", Rule::Optional},
                                    {"user_id", Rule::Optional},     {"cinvoice_id", Rule::Optional}};

// Null counts as no id, which Required alone refuses. Anything else must convert exactly to a
// whole number, even under Signed.
bool isKept(const Value &value, Rule rule)
{
    if (value.isNothing())
        return rule != Rule::Required;
    const std::optional<Id> id = value.exactId();
    if (!id)
        return false;
    // An id of 0 fails Required and passes the other two rules; -1 passes only Signed.
    switch (rule) {
    case Rule::Required:
        return *id > 0;
    case Rule::Optional:
        return *id >= 0;
    case Rule::Signed:
        return true;
    }
    return false;
}

} // namespace

// These are views of the arrays above, which last as long as the program. SynchronizationChain's
// table of steps stores the addresses of some of these views.
const Fields Users = UserFields;
const Fields Articles = ArticleFields;
const Fields Groups = GroupFields;
const Fields PaymentMethods = PaymentMethodFields;
const Fields Walks = WalkFields;
const Fields Customers = CustomerFields;
const Fields Places = PlaceFields;
const Fields GraphicalTables = GraphicalTableFields;
const Fields TablesOnPlan = TableOnPlanFields;
const Fields Comments = CommentFields;
const Fields AddonLinks = AddonLinkFields;
const Fields Permissions = PermissionFields;
const Fields Positions = PositionFields;
const Fields Lines = LineFields;

std::optional<QString> looseIdIn(const Value &record, Fields fields)
{
    // The search stops at the first loose field, so when several fail, the table's order decides
    // which key is named.
    const auto loose = std::ranges::find_if(
        fields, [&](const Field &field) { return !isKept(record[field.key], field.rule); });
    return loose != fields.end() ? std::optional<QString>(loose->key) : std::nullopt;
}

bool keepsIds(const Value &record, Fields fields, const QString &list)
{
    // All three texts go into the message in one arg call, so a "%1" inside the dumped record is
    // not taken for a placeholder.
    const std::optional<QString> key = looseIdIn(record, fields);
    if (key)
        AppMobileMaster::LogToFile(QString("WARNING: %1: refused a record whose %2 is no id: %3")
                                       .arg(list, *key, dump(record, AppMobileMaster::QuotedLength)));
    return !key;
}

Values withIds(const Values &records, Fields fields, const QString &list)
{
    // The records that pass keep their order, and the input list is left as it was.
    Values kept;
    kept.reserve(records.size());
    std::ranges::copy_if(records, std::back_inserter(kept),
                         [&](const Value &record) { return keepsIds(record, fields, list); });
    return kept;
}

} // namespace qor::ids
