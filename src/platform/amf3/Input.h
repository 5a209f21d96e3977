#pragma once

#include <QByteArrayView>

namespace qor::amf3 {

/// A place in the bytes that have arrived. Each read is false when its bytes are not all there yet.
class Input {
public:
    explicit Input(QByteArrayView bytes)
        : m_next(bytes.begin())
        , m_end(bytes.end())
    {
    }

    QByteArrayView rest() const { return {m_next, m_end}; }

    bool readByte(quint8 &byte)
    {
        if (m_next == m_end)
            return false;
        byte = *m_next++;
        return true;
    }

    /// Up to three bytes of seven bits, each flagged to go on, and a fourth of eight.
    bool readU29(quint32 &number)
    {
        number = 0;
        quint8 byte = 0;
        for (int i = 0; i < 3; ++i) {
            if (!readByte(byte))
                return false;
            number = number << 7 | (byte & 0x7f);
            if (byte < 0x80)
                return true;
        }
        if (!readByte(byte))
            return false;
        number = number << 8 | byte;
        return true;
    }

    bool readBytes(qsizetype count, QByteArrayView &bytes)
    {
        if (m_end - m_next < count)
            return false;
        bytes = {m_next, count};
        m_next += count;
        return true;
    }

private:
    const char *m_next;
    const char *m_end;
};

} // namespace qor::amf3
