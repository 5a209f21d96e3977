/*
 * Compares two records by one field and returns 1, 0 or -1. The date and price orders pick the
 * first field both records have, whereas ColumnSortNumber makes an order for a field named in
 * advance.
 */
#include "model/library/collections/ColumnSorts.h"

#include "model/formats/Localization.h"

namespace qor::AppFunctions {
namespace {

template <typename T>
int compare(const T &a, const T &b)
{
    if (a == b)
        return 0;
    // Values that are neither equal nor greater, NaN among them, end up as -1.
    return a > b ? 1 : -1;
}

int compareValues(const Value &a, const Value &b)
{
    // Two texts compare by character, so "10" comes before "9"; if either is no text, both compare
    // as numbers.
    return a.isText() && b.isText() ? compare(a.toString(), b.toString())
                                    : compare(a.toNumber(), b.toNumber());
}

int byFirstShared(const Record &a, const Record &b, const QStringList &fields)
{
    for (const QString &field : fields) {
        // The first shared field decides alone; when it is equal the result is 0 and later fields
        // break no tie.
        if (a.has(field) && b.has(field))
            return compareValues(a[field], b[field]);
    }
    return -1;
}

} // namespace

int ColumnSortDate(const Record &a, const Record &b)
{
    return byFirstShared(a, b,
                         {"time_timestamp", "document_date_timestamp", "time_uf", "document_date_time"});
}

int ColumnSortPrice(const Record &a, const Record &b)
{
    return byFirstShared(a, b, {"price_bruto_uf", "price_neto_uf"});
}

ColumnSort ColumnSortNumber(const QString &fieldName)
{
    // The name is captured by copy, so the order can outlive the argument.
    return [fieldName](const Record &a, const Record &b) {
        return compare(Localization::DatabasePrice(a[fieldName], 2, true),
                       Localization::DatabasePrice(b[fieldName], 2, true));
    };
}

} // namespace qor::AppFunctions
