#pragma once

#include "platform/value/Value.h"

#include <optional>
#include <span>

/// The ids in the register's records. A record whose id the terminal cannot keep exactly would fall onto
/// another record's id, so that the kitchen and the register would be told another article; it is left out
/// where its list is read, and the log names it.
namespace qor::ids {

enum class Rule {
    Required, ///< Above 0.
    Optional, ///< Above 0, or 0, null or absent for none.
    Signed, ///< Any whole number, or null or absent for none: the register's own groups may lie below 0.
};

struct Field {
    const char *key;
    Rule rule;
};
using Fields = std::span<const Field>;

extern const Fields Users;
extern const Fields Articles; ///< Also the rows of a stored order, and the links to add-ons.
extern const Fields Groups;
extern const Fields PaymentMethods;
extern const Fields Walks;
extern const Fields Customers;
extern const Fields Places;
extern const Fields GraphicalTables;
extern const Fields TablesOnPlan; ///< The tables drawn on a floor plan.
extern const Fields Comments;
extern const Fields AddonLinks;
extern const Fields Permissions;
extern const Fields Positions;
extern const Fields Lines;

/// The key of the first field whose id cannot be kept; none when every one can.
std::optional<QString> looseIdIn(const Value &record, Fields fields);

/// Whether the record's ids can all be kept; if not, the log names the record, the list and the field.
bool keepsIds(const Value &record, Fields fields, const QString &list);

/// The records among the values whose ids can all be kept.
Values withIds(const Values &records, Fields fields, const QString &list);

} // namespace qor::ids
