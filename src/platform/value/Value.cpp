/*
 * One value is a variant whose active alternative is its kind, and the loose readings are derived
 * from that. The numeric ones rest on toNumber(): toInt(), toUint() and toId() cut its result, and
 * toBoolean() and looseEquals() use it for plain values. A lookup that misses returns a reference
 * to the shared absent value or to an empty vector, so lookups chain without checks between them.
 */
#include "platform/value/Value.h"

#include "platform/value/Numbers.h"

#include <QDateTime>

#include <cmath>

namespace qor {
namespace {

/// A few bytes on the wire can repeat one long text a million times.
constexpr qsizetype longestJoinedText = 65'536;

/// Only the plain elements are written: the nested ones could be endless.
QString joined(const Values &items)
{
    QString text;
    // The length is checked before each element, so the last one may overshoot and left() trims
    // it: a first text of 70,000 characters ends the loop and is cut to 65,536. Null elements
    // leave their place empty, as in "a,,b".
    for (size_t i = 0; i < items.size() && text.size() < longestJoinedText; ++i) {
        text += i > 0 ? "," : "";
        // Only records, arrays and lists have an identity, so this test keeps toString() from
        // coming back here, even for an array that contains itself.
        text += items[i].identity() ? QString("[object Object]") : items[i].toString();
    }
    return text.left(longestJoinedText);
}

QString dateText(Date date)
{
    // Has to precede the cast below, since converting NaN or a double beyond 64 bits to an integer
    // is undefined. The text is in local time.
    if (!date.isValid())
        return "Invalid Date";
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date.ms)).toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

Value::Value(std::nullptr_t)
    : m_value(nullptr)
{
}

Value::Value(bool value)
    : m_value(value)
{
}

Value::Value(double value)
    : m_value(value)
{
}

Value::Value(QString text)
    : m_value(std::move(text))
{
}

Value::Value(const char *text)
    : m_value(QString::fromUtf8(text))
{
}

Value::Value(Date date)
    : m_value(date)
{
}

Value::Value(QByteArray bytes)
    : m_value(std::move(bytes))
{
}

Value::Value(Record record)
    : m_value(std::move(record))
{
}

Value::Value(Array array)
    : m_value(std::move(array))
{
}

Value::Value(List list)
    : m_value(std::move(list))
{
}

// An empty text that is present stays a text; only an absent one becomes null.
Value::Value(const Text &text)
    : Value(text.isAbsent() ? Value(nullptr) : Value(text.str()))
{
}

Value::Value(const Value &) = default;
Value::Value(Value &&) noexcept = default;
Value::~Value() = default;

// Both go through a copy, because the other value may live inside the one that it replaces.
Value &Value::operator=(const Value &other)
{
    return *this = Value(other);
}

Value &Value::operator=(Value &&other) noexcept
{
    // Assigning a value to itself also works, since the contents wait in `taken` while m_value is
    // replaced.
    auto taken = std::move(other.m_value);
    m_value = std::move(taken);
    return *this;
}

// Returns a copy. For a record, array or list that is a handle to the same object, so changes
// through it reach this value; on a mismatch the handle is to a fresh object, and changes to that
// do not.
template <typename T>
T Value::as() const
{
    const T *held = std::get_if<T>(&m_value);
    return held ? *held : T();
}

double Value::toNumber() const
{
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Boolean:
        return as<bool>() ? 1 : 0;
    case Kind::Number:
        return as<double>();
    case Kind::Text:
        return numbers::fromText(std::get<QString>(m_value));
    case Kind::Date:
        return asDate().ms;
    default:
        return numbers::NaN;
    }
}

int Value::toInt() const
{
    return numbers::toInt(toNumber());
}

unsigned Value::toUint() const
{
    return numbers::toUint(toNumber());
}

Id Value::toId() const
{
    return numbers::toId(toNumber());
}

// Stricter than toId(): true gives none here but 1 there, and the text "7.5" gives none here but 7
// there.
std::optional<Id> Value::exactId() const
{
    if (isNumber())
        return numbers::exactId(as<double>());
    if (isText())
        return numbers::exactId(QStringView(std::get<QString>(m_value)));
    return std::nullopt;
}

bool Value::toBoolean() const
{
    if (isText())
        return !std::get<QString>(m_value).isEmpty();
    // Comparing the magnitude with 0 makes NaN false, which a test for "not equal to 0" would not.
    if (isBoolean() || isNumber())
        return std::abs(toNumber()) > 0;
    // Dates, bytes and objects are true even when empty or invalid.
    return !isNothing();
}

QString Value::toString() const
{
    switch (kind()) {
    case Kind::Boolean:
        return as<bool>() ? "true" : "false";
    case Kind::Number:
        return numbers::toText(as<double>());
    case Kind::Text:
        return as<QString>();
    case Kind::Date:
        return dateText(asDate());
    case Kind::Bytes:
        return QString::fromUtf8(asBytes());
    case Kind::Record:
        return "[object Object]";
    // Absent and null land here as well: items() is empty for them, so the result is the empty
    // text.
    default:
        return joined(items());
    }
}

Text Value::toText() const
{
    return isNothing() ? Text() : Text(toString());
}

Date Value::asDate() const
{
    return as<Date>();
}

QByteArray Value::asBytes() const
{
    return as<QByteArray>();
}

Record Value::asRecord() const
{
    return as<Record>();
}

Array Value::asArray() const
{
    return as<Array>();
}

List Value::asList() const
{
    return as<List>();
}

const Value &Value::operator[](QAnyStringView key) const
{
    const auto *record = std::get_if<Record>(&m_value);
    return record ? (*record)[key] : absent();
}

bool Value::has(QAnyStringView key) const
{
    const auto *record = std::get_if<Record>(&m_value);
    return record && record->has(key);
}

const Values &Value::items() const
{
    static const Values none;
    if (const auto *array = std::get_if<Array>(&m_value))
        return array->items();
    if (const auto *list = std::get_if<List>(&m_value))
        return list->items();
    return none;
}

const void *Value::identity() const
{
    if (const auto *record = std::get_if<Record>(&m_value))
        return record->identity();
    if (const auto *array = std::get_if<Array>(&m_value))
        return array->identity();
    const auto *list = std::get_if<List>(&m_value);
    return list ? list->identity() : nullptr;
}

// The variant compares the kind first, then the content. NaN differs even from itself, and two
// separate records with equal fields differ too.
bool Value::operator==(const Value &other) const
{
    return m_value == other.m_value;
}

// A single instance for the whole process, so a reference to it stays valid however deep a chain
// such as value["a"]["b"] misses.
const Value &Value::absent()
{
    static const Value value;
    return value;
}

bool looseEquals(const Value &a, const Value &b)
{
    if (a.isNothing() || b.isNothing())
        return a.isNothing() && b.isNothing();
    // Conversion is only for differing kinds: the texts "1" and "1.0" stay unequal, though each
    // equals the number 1.
    if (a.kind() == b.kind())
        return a == b;

    const auto isPlain = [](const Value &value) {
        return value.isBoolean() || value.isNumber() || value.isText();
    };
    // True equals "1", as both read as 1, and the empty text equals 0 and false. A text that is no
    // number reads as NaN and equals no number. A date never equals a number, since it is not
    // plain.
    return isPlain(a) && isPlain(b) && a.toNumber() == b.toNumber();
}

} // namespace qor
