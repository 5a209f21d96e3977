/*
 * Turns the program's values into text for GoogleTest's failure messages. Text and Record are
 * wrapped in a Value, so that all three go through describe(), which calls itself for the contents
 * of records, arrays and lists.
 */
#include "support/Testing.h"

// Each PrintTo stands in the namespace of its type, where GoogleTest finds it by
// argument-dependent lookup.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace qor {

void PrintTo(const Text &text, std::ostream *out)
{
    PrintTo(Value(text), out);
}

void PrintTo(const Value &value, std::ostream *out)
{
    *out << test::describe(value).toStdString();
}

void PrintTo(const Record &record, std::ostream *out)
{
    PrintTo(Value(record), out);
}

} // namespace qor

namespace qor::test {
namespace {

QString describeRecord(const Record &record)
{
    QStringList fields = record.keys();
    // Sorted keys give records with equal fields the same text, whatever order their keys come in.
    fields.sort();
    for (QString &field : fields)
        field += ": " + describe(record[field]);
    return u'{' + fields.join(", ") + u'}';
}

QString describeItems(const Values &items)
{
    QStringList texts;
    for (const Value &item : items)
        texts.append(describe(item));
    return u'[' + texts.join(", ") + u']';
}

} // namespace

QString describe(const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Absent:
        return "absent";
    case Value::Kind::Null:
        return "null";
    case Value::Kind::Text:
        return u'"' + value.toString() + u'"';
    case Value::Kind::Date:
        // Written as its number inside date(...), so that a date can't pass for a plain number in
        // a comparison.
        return "date(" + Value(value.toNumber()).toString() + u')';
    case Value::Kind::Bytes:
        return "bytes(" + QString::fromLatin1(value.asBytes().toHex()) + u')';
    case Value::Kind::Record:
        return describeRecord(value.asRecord());
    case Value::Kind::Array:
        return describeItems(value.items());
    case Value::Kind::List:
        return "list" + describeItems(value.items());
    default:
        return value.toString();
    }
}

} // namespace qor::test
