#include "platform/value/Json.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace qor::json {
namespace {

// JSON has no references: a cycle runs into the first limit, and what is shared, being written out each
// time, into the second.
constexpr int maxDepth = 256;
constexpr qsizetype maxLength = 32 << 20;

QString dateText(Date date)
{
    if (!date.isValid())
        return "null";
    return quoted(
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date.ms), Qt::UTC).toString(Qt::ISODateWithMs));
}

QString plainText(const Value &value)
{
    if (value.isText())
        return quoted(value.toString());
    if (value.isDate())
        return dateText(value.asDate());
    if (value.isBytes())
        return quoted(value.asBytes().toBase64());
    return value.isNothing() || !std::isfinite(value.toNumber()) ? "null" : value.toString();
}

/// Each write is false once a limit has been passed.
class Writer {
public:
    bool write(const Value &value, int depth)
    {
        if (!value.identity())
            return append(plainText(value));
        if (depth == maxDepth)
            return false;
        return value.isRecord() ? writeRecord(value.asRecord(), depth + 1)
                                : writeItems(value.items(), depth + 1);
    }

    QString text;

private:
    bool writeRecord(const Record &record, int depth)
    {
        text += u'{';
        for (qsizetype i = 0; i < record.size(); ++i) {
            const Value &value = record.values()[i];
            if (value.isAbsent())
                ++m_skipped;
            else if (!separate(u'{') || !append(quoted(record.keys()[i]) + u':') || !write(value, depth))
                return false;
        }
        return append(u"}");
    }

    bool writeItems(const Values &items, int depth)
    {
        text += u'[';
        for (const Value &item : items) {
            if (!separate(u'[') || !write(item, depth))
                return false;
        }
        return append(u"]");
    }

    bool separate(QChar opening) { return text.back() == opening || append(u","); }

    bool append(QStringView piece)
    {
        text += piece;
        return text.size() + m_skipped <= maxLength;
    }

    qsizetype m_skipped = 0; ///< Absent fields add no text, but take time all the same.
};

Value toValue(const QJsonValue &json);

Record toRecord(const QJsonObject &object)
{
    Record record;
    for (auto field = object.begin(); field != object.end(); ++field)
        record.set(field.key(), toValue(field.value()));
    return record;
}

Array toArray(const QJsonArray &items)
{
    Array array;
    for (const auto &item : items)
        array.append(toValue(item));
    return array;
}

Value toValue(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        return json.toDouble();
    case QJsonValue::String:
        return json.toString();
    case QJsonValue::Array:
        return toArray(json.toArray());
    case QJsonValue::Object:
        return toRecord(json.toObject());
    default:
        return nullptr;
    }
}

QString escaped(QChar c)
{
    const qsizetype index = QStringView(u"\"\\\b\f\n\r\t").indexOf(c);
    if (index >= 0)
        return QString(u'\\') + QStringView(u"\"\\bfnrt")[index];
    return QString("\\u%1").arg(static_cast<int>(c.unicode()), 4, 16, QChar(u'0'));
}

} // namespace

Result<QString> encode(const Value &value)
{
    Writer writer;
    if (!writer.write(value, 0))
        return Failure{"the value contains itself, or is too deep or too long for JSON"};
    return std::move(writer.text);
}

Result<Value> decode(const QString &text)
{
    // Qt reads only an array or an object at the top. It limits the nesting itself.
    QJsonParseError error{};
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error).array();
    if (error.error != QJsonParseError::NoError)
        return Failure{"invalid JSON: " + error.errorString()};
    if (wrapper.size() != 1)
        return Failure{"invalid JSON: not one value"};
    return toValue(wrapper.first());
}

QString quoted(const QString &text)
{
    QString result(u'"');
    result.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c < u' ' || c == u'"' || c == u'\\')
            result += escaped(c);
        else
            result += c;
    }
    return result += u'"';
}

} // namespace qor::json
