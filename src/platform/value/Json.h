#pragma once

#include "platform/Result.h"
#include "platform/value/Value.h"

/// JSON text (RFC 8259) of values.
namespace qor::json {

/// Without white space, fields in their order. Absent fields are left out; other absent values and numbers
/// that are not finite are null; a list is the array of its presented items, a date ISO 8601 text in UTC,
/// bytes Base64 text. Fails for a value that contains itself or whose text would be absurdly deep or long.
Result<QString> encode(const Value &value);

/// Any JSON value, be it a bare number or text. The fields of a record come in the order of their names.
Result<Value> decode(const QString &text);

/// The text between double quotes, with quotes, backslashes and control characters escaped.
QString quoted(const QString &text);

} // namespace qor::json
