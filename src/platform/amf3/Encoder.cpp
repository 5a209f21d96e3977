#include "platform/amf3/Amf3.h"
#include "platform/amf3/Wire.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace qor::amf3 {
namespace {

/// The class name by which the register knows a list collection.
const QString listAlias = QStringLiteral("flex.messaging.io.ArrayCollection");

/// From this length on a text is first looked up by its address, since hashing it at every use adds up.
constexpr qsizetype longText = 256;

/// The size of a copy's table of texts below which it keeps every text, held or not.
constexpr qsizetype minPruned = qsizetype(1) << 12;

bool fitsInteger(double number)
{
    const bool negativeZero = number == 0 && std::signbit(number);
    return number >= -integerLimit && number < integerLimit && number == std::trunc(number) && !negativeZero;
}

} // namespace

/// Keeps its own stack, because references can chain values deeper than the call stack goes.
class Encoder {
public:
    explicit Encoder(Texts texts = Texts::Referred)
        : m_texts(texts)
    {
    }

    QByteArray encode(const Value &value)
    {
        write(value);
        return std::move(m_bytes);
    }

    void write(const Value &value)
    {
        writeValue(value);
        while (!m_pending.empty())
            writeNext();
    }

    /// What is written next refers to nothing written before: the values written so far may be let go of,
    /// and their addresses taken by others.
    void forgetObjects() { m_objects.clear(); }

    /// Lets go of the texts that nothing but the table holds any more, now and then as the table grows: what
    /// is still to be written can only share a text that something else holds. An equal text that comes
    /// later in a buffer of its own is written out again, as it was held apart.
    void forgetUnheldTexts()
    {
        if (m_strings.size() < 2 * std::max(m_heldTexts, minPruned))
            return;
        m_strings.removeIf([](const auto &entry) { return entry.key().isDetached(); });
        m_longStrings.clear();
        for (auto entry = m_strings.cbegin(); entry != m_strings.cend(); ++entry) {
            if (entry.key().size() >= longText)
                m_longStrings.insert({entry.key().constData(), entry.key().size()}, entry.value());
        }
        m_heldTexts = m_strings.size();
    }

    /// The head of an array of that many items and no named members, which the next values fill.
    void writeArrayHead(qsizetype count)
    {
        write(Marker::Array);
        ++m_objectCount;
        writeLength(count);
        writeString({});
    }

    QByteArray takeBytes() { return std::exchange(m_bytes, {}); }
    qsizetype untaken() const { return m_bytes.size(); }

private:
    using Address = std::pair<const void *, qsizetype>;

    /// The contents of a container that are still to be written.
    struct Contents {
        const Values *values;
        const QStringList *names = nullptr;
        size_t next = 0;
    };

    void writeNext()
    {
        Contents &contents = m_pending.back();
        if (contents.next == contents.values->size()) {
            if (contents.names)
                writeString({});
            m_pending.pop_back();
            return;
        }
        const size_t index = contents.next++;
        if (contents.names) {
            const QString &name = contents.names->at(index);
            if (name.isEmpty())
                return;
            writeString(name);
        }
        writeValue((*contents.values)[index]);
    }

    void writeValue(const Value &value)
    {
        switch (value.kind()) {
        case Value::Kind::Absent:
            return write(Marker::Undefined);
        case Value::Kind::Null:
            return write(Marker::Null);
        case Value::Kind::Boolean:
            return write(value.toBoolean() ? Marker::True : Marker::False);
        case Value::Kind::Number:
            return writeNumber(value.toNumber());
        case Value::Kind::Text:
            write(Marker::String);
            if (m_texts == Texts::SpelledOut)
                return spellOut(value.toString());
            return writeString(value.toString());
        case Value::Kind::Date:
            return writeDate(value.asDate());
        case Value::Kind::Bytes:
            return writeBytes(value.asBytes());
        case Value::Kind::Record:
            return writeRecord(value.asRecord());
        case Value::Kind::Array:
            return writeArray(value.asArray());
        case Value::Kind::List:
            return writeList(value.asList());
        }
    }

    void writeNumber(double number)
    {
        if (fitsInteger(number)) {
            write(Marker::Integer);
            writeU29(static_cast<qint32>(number) & (2 * integerLimit - 1));
        } else {
            write(Marker::Double);
            writeDouble(number);
        }
    }

    void writeDate(Date date)
    {
        write(Marker::Date);
        ++m_objectCount;
        writeLength(0);
        writeDouble(date.ms);
    }

    void writeBytes(const QByteArray &bytes)
    {
        if (!begin(Marker::ByteArray, {bytes.constData(), bytes.size()}))
            return;
        writeLength(bytes.size());
        m_bytes.append(bytes);
    }

    void writeRecord(const Record &record)
    {
        if (!begin(Marker::Object, {record.identity(), 0}))
            return;
        writeTraits(m_recordTraits, dynamicBit, {});
        m_pending.push_back({&record.values(), &record.keys()});
    }

    void writeArray(const Array &array)
    {
        if (!begin(Marker::Array, {array.identity(), 0}))
            return;
        writeLength(array.size());
        m_pending.push_back({&array.items()});
        if (array.hasMembers())
            m_pending.push_back({&array.members().values(), &array.members().keys()});
        else
            writeString({});
    }

    void writeList(const List &list)
    {
        if (!begin(Marker::Object, {list.identity(), 0}))
            return;
        writeTraits(m_listTraits, externalizableBit, listAlias);
        write(Marker::Array);
        ++m_objectCount;
        writeLength(std::ssize(list.source()));
        writeString({});
        m_pending.push_back({&list.source()});
    }

    /// False when the object has been written before, and a reference was all that it took.
    bool begin(Marker marker, const Address &address)
    {
        write(marker);
        if (const auto known = m_objects.constFind(address); known != m_objects.cend()) {
            writeU29(*known << 1);
            return false;
        }
        m_objects.insert(address, m_objectCount++);
        return true;
    }

    void writeTraits(std::optional<quint32> &index, quint32 kindBit, const QString &className)
    {
        if (index)
            return writeU29(*index << 2 | inlineBit);
        index = m_traitsCount++;
        writeU29(kindBit | inlineTraitsBit | inlineBit);
        writeString(className);
    }

    void writeString(const QString &text)
    {
        if (text.isEmpty())
            return writeLength(0);
        if (text.size() < longText) {
            writeByContents(text);
            return;
        }
        const Address address{text.constData(), text.size()};
        if (const auto known = m_longStrings.constFind(address); known != m_longStrings.cend())
            return writeU29(*known << 1);
        const quint32 place = writeByContents(text);
        // Only while the table holds this very text is its address not free for another to take, as a copy
        // lets go of what it has written.
        if (m_strings.constFind(text).key().constData() == text.constData())
            m_longStrings.insert(address, place);
    }

    /// Gives the text's place among the strings.
    quint32 writeByContents(const QString &text)
    {
        if (const auto known = m_strings.constFind(text); known != m_strings.cend()) {
            writeU29(*known << 1);
            return *known;
        }
        const QByteArray utf8 = text.toUtf8();
        writeLength(utf8.size());
        m_bytes.append(utf8);
        const quint32 place = m_stringCount++;
        m_strings.insert(text, place);
        return place;
    }

    void spellOut(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        writeLength(utf8.size());
        m_bytes.append(utf8);
        m_stringCount += text.isEmpty() ? 0 : 1; // The reader numbers it all the same.
    }

    void write(Marker marker) { m_bytes.append(static_cast<char>(marker)); }

    void writeLength(qsizetype length) { writeU29(static_cast<quint32>(length) << 1 | inlineBit); }

    void writeU29(quint32 number)
    {
        const int lastBits = number < 1 << 21 ? 7 : 8;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (lastBits == 8 || number >> shift)
                m_bytes.append(static_cast<char>(number >> shift | 0x80));
        }
        m_bytes.append(static_cast<char>(number & ((1 << lastBits) - 1)));
    }

    void writeDouble(double number)
    {
        char bytes[sizeof(double)];
        qToBigEndian(number, bytes);
        m_bytes.append(bytes, sizeof(bytes));
    }

    Texts m_texts;
    QByteArray m_bytes;
    std::vector<Contents> m_pending;
    QHash<QString, quint32> m_strings;
    QHash<Address, quint32> m_longStrings;
    QHash<Address, quint32> m_objects;
    quint32 m_stringCount = 0;
    qsizetype m_heldTexts = 0; ///< Those in the table when it last let go of texts.
    quint32 m_objectCount = 0;
    quint32 m_traitsCount = 0;
    std::optional<quint32> m_recordTraits;
    std::optional<quint32> m_listTraits;
};

QByteArray encode(const Value &value, Texts texts)
{
    return Encoder(texts).encode(value);
}

ArrayWriter::ArrayWriter(qsizetype count)
    : m_encoder(std::make_unique<Encoder>())
{
    m_encoder->writeArrayHead(count);
}

ArrayWriter::~ArrayWriter() = default;

void ArrayWriter::write(const Value &item)
{
    m_encoder->write(item);
    m_encoder->forgetObjects();
    m_encoder->forgetUnheldTexts();
}

QByteArray ArrayWriter::takeBytes()
{
    return m_encoder->takeBytes();
}

qsizetype ArrayWriter::untaken() const
{
    return m_encoder->untaken();
}

} // namespace qor::amf3
