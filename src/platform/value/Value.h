#pragma once

#include "platform/events/Subscription.h"
#include "platform/value/Numbers.h"
#include "platform/value/Text.h"

#include <QByteArray>
#include <QStringList>

#include <concepts>
#include <memory>
#include <variant>
#include <vector>

// The values that the register, the store and the peer group exchange. They are declared together because
// each holds the others. Record, Array and List are handles: a copy names the same object, and == asks
// whether two handles do.
namespace qor {

class Value;
class Keys;
using Values = std::vector<Value>;

/// A point in time: milliseconds since 1970-01-01 UTC.
struct Date {
    double ms = 0;

    /// Within 100 million days of 1970, and not NaN.
    bool isValid() const { return ms >= -8.64e15 && ms <= 8.64e15; }
    bool operator==(const Date &) const = default;
};

/// Named fields, in the order in which they were first set.
class Record {
public:
    using Field = std::pair<QString, Value>;

    Record();
    Record(std::initializer_list<Field> fields);
    /// One value for each key. Records of one kind share their keys, which keeps long lists small.
    Record(std::shared_ptr<Keys> keys, Values values);

    /// Absent when there is no such field. The reference lasts until the record changes.
    const Value &operator[](QAnyStringView key) const;
    bool has(QAnyStringView key) const;
    void set(const QString &key, Value value);
    void remove(QAnyStringView key);
    /// Replaces every field, keeping the record's identity.
    void assign(std::shared_ptr<Keys> keys, Values values);

    const QStringList &keys() const;
    const std::shared_ptr<Keys> &sharedKeys() const;
    const Values &values() const;
    qsizetype size() const;

    const void *identity() const { return d.get(); }
    /// A handle that does not keep the record, and expires with its last handle.
    std::weak_ptr<const void> weak() const { return d; }
    bool operator==(const Record &) const = default;

private:
    struct Data;
    std::shared_ptr<Data> d;
};

/// A plain ordered list.
class Array {
public:
    Array();
    Array(std::initializer_list<Value> items);
    explicit Array(Values items);

    Values &items();
    const Values &items() const;
    /// Absent outside the array.
    const Value &at(qsizetype index) const;
    void append(Value value);
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    Values::const_iterator begin() const;
    Values::const_iterator end() const;

    /// The named members that an array may carry beside its elements.
    Record members() const;
    bool hasMembers() const;

    const void *identity() const { return d.get(); }
    bool operator==(const Array &) const = default;

private:
    struct Data;
    std::shared_ptr<Data> d;
};

/// An observable list collection. It presents its stored items through an optional filter and sort;
/// indexes, size and iteration are those of the presented items.
class List {
public:
    using Filter = std::function<bool(const Value &)>;
    using Less = std::function<bool(const Value &, const Value &)>;

    List();
    List(std::initializer_list<Value> items);
    explicit List(Values items);

    const Values &items() const;
    /// Every item in stored order, whatever the filter and sort.
    const Values &source() const;
    /// Absent outside the list.
    const Value &at(qsizetype index) const;
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    Values::const_iterator begin() const;
    Values::const_iterator end() const;

    void addItem(Value item);
    void removeItemAt(qsizetype index);
    void removeAll();
    /// Replaces the whole contents with one notice; the list, its filter and its sort stay.
    void assign(Values items);
    /// Empties the list as removeAll() does, and hands over what it stored.
    Values takeAll();

    /// An empty function takes the filter or the sort off.
    void setFilter(Filter filter);
    void setSort(Less less);

    /// Called after every change.
    Subscription onChanged(std::function<void()> handler) const;

    const void *identity() const { return d.get(); }
    bool operator==(const List &) const = default;

private:
    struct Data;
    std::shared_ptr<Data> d;
};

/// One dynamic value, with the loose conversions by which the register's records are read.
class Value {
public:
    enum class Kind { Absent, Null, Boolean, Number, Text, Date, Bytes, Record, Array, List };

    Value() = default;
    Value(std::nullptr_t);
    Value(bool value);
    Value(double value);
    template <std::integral Whole>
    requires(!std::same_as<Whole, bool>) Value(Whole value)
        : Value(static_cast<double>(value))
    {
    }
    Value(QString text);
    Value(const char *text);
    /// An absent text gives null.
    Value(const Text &text);
    Value(Date date);
    Value(QByteArray bytes);
    Value(Record record);
    Value(Array array);
    Value(List list);

    // Out of line, so that the variant's machinery is compiled once and not into every caller.
    Value(const Value &);
    Value(Value &&) noexcept;
    Value &operator=(const Value &);
    Value &operator=(Value &&) noexcept;
    ~Value();

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isAbsent() const { return kind() == Kind::Absent; }
    bool isNull() const { return kind() == Kind::Null; }
    /// Absent or null.
    bool isNothing() const { return isAbsent() || isNull(); }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isBytes() const { return kind() == Kind::Bytes; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isList() const { return kind() == Kind::List; }
    /// An array or a list collection.
    bool isSequence() const { return isArray() || isList(); }

    /// Absent gives NaN, null 0, a text the number that it reads as.
    double toNumber() const;
    /// Cut toward zero and wrapped at 32 bits; what is no number gives 0.
    int toInt() const;
    unsigned toUint() const;
    /// An id: cut toward zero and kept whole to 64 bits; what is no number gives 0.
    Id toId() const;
    /// The id that a number or a text is exactly (see numbers::exactId); none for anything else, absent and
    /// null included.
    std::optional<Id> exactId() const;
    /// False for absent, null, false, 0, NaN and the empty text.
    bool toBoolean() const;
    /// The text form; absent and null give the empty text.
    QString toString() const;
    /// The text form; absent and null give an absent text.
    Text toText() const;

    /// Each gives the value itself where it is of that kind, and else a new, empty one.
    Date asDate() const;
    QByteArray asBytes() const;
    Record asRecord() const;
    Array asArray() const;
    List asList() const;

    /// A field of a record; absent for anything else, so reading a misshapen reply is safe at any depth.
    const Value &operator[](QAnyStringView key) const;
    bool has(QAnyStringView key) const;
    /// The elements of an array or the presented items of a list; none for anything else.
    const Values &items() const;

    /// The address of a record, array or list; null for anything else.
    const void *identity() const;

    /// Strict equality: the same kind and the same value, or the same object.
    bool operator==(const Value &other) const;

    static const Value &absent();

private:
    template <typename T>
    T as() const;

    std::variant<std::monostate, std::nullptr_t, bool, double, QString, Date, QByteArray, Record, Array, List>
        m_value;
};

/// Absent and null equal each other only; a number equals a text that reads as it; objects equal themselves.
bool looseEquals(const Value &a, const Value &b);

} // namespace qor
