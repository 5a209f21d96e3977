#pragma once

#include "platform/value/Value.h"

/// Orders for the columns of a table: 1 when the first record is greater, 0 when equal, else -1.
namespace qor::AppFunctions {

using ColumnSort = std::function<int(const Record &, const Record &)>;

/// By the first time field that both records carry; -1 when they share none.
int ColumnSortDate(const Record &a, const Record &b);
/// By the gross price, else the net price; -1 when they share neither.
int ColumnSortPrice(const Record &a, const Record &b);
/// By a field that holds a price in the country's notation.
ColumnSort ColumnSortNumber(const QString &fieldName);

} // namespace qor::AppFunctions
