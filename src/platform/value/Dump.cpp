#include "platform/value/Dump.h"

#include "platform/value/Json.h"

#include <algorithm>

namespace qor {
namespace {

constexpr size_t maxDepth = 32;
constexpr QChar ellipsis = u'…';

class Dumper {
public:
    explicit Dumper(qsizetype maxLength)
        : m_maxLength(maxLength)
    {
    }

    QString run(const Value &value)
    {
        write(value);
        return isFull() ? m_text.left(m_maxLength) + ellipsis : m_text;
    }

private:
    bool isFull() const { return m_text.size() > m_maxLength; }

    void write(const Value &value)
    {
        if (!value.identity())
            m_text += plainText(value);
        else if (m_path.size() == maxDepth || std::ranges::count(m_path, value.identity()) > 0)
            m_text += ellipsis;
        else
            writeContainer(value);
    }

    QString plainText(const Value &value) const
    {
        if (value.isNothing())
            return value.isNull() ? "null" : "undefined";
        if (value.isBytes())
            return QString("<%1 bytes>").arg(value.asBytes().size());
        return value.isText() ? json::quoted(value.toString().left(m_maxLength)) : value.toString();
    }

    void writeContainer(const Value &container)
    {
        m_path.push_back(container.identity());
        if (container.isRecord())
            writeRecord(container.asRecord());
        else
            writeItems(container.items());
        m_path.pop_back();
    }

    void writeRecord(const Record &record)
    {
        m_text += u'{';
        for (qsizetype i = 0; i < record.size() && !isFull(); ++i) {
            m_text += (i > 0 ? ", " : "") + record.keys()[i].simplified() + ": ";
            write(record.values()[i]);
        }
        m_text += u'}';
    }

    void writeItems(const Values &items)
    {
        m_text += u'[';
        for (size_t i = 0; i < items.size() && !isFull(); ++i) {
            m_text += i > 0 ? ", " : "";
            write(items[i]);
        }
        m_text += u']';
    }

    qsizetype m_maxLength;
    QString m_text;
    std::vector<const void *> m_path;
};

} // namespace

QString dump(const Value &value, qsizetype maxLength)
{
    return Dumper(maxLength).run(value);
}

} // namespace qor
