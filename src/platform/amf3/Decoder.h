#pragma once

#include "platform/amf3/Amf3.h"

#include <limits>

namespace qor::amf3 {

class Parser;

/// Decodes one value from bytes that arrive in pieces, going on where the last piece ended.
class Decoder {
public:
    enum class State { Incomplete, Complete, Malformed };

    explicit Decoder(Cycles cycles = Cycles::Cut);
    Decoder(Decoder &&) noexcept;
    Decoder &operator=(Decoder &&) noexcept;
    ~Decoder();

    /// Bytes behind the end of the value, or behind a fault, are dropped.
    State feed(QByteArrayView bytes);
    State state() const;

    /// The bytes fed since the last reset, for callers that limit the size of a value.
    qsizetype bytesFed() const { return m_fed; }
    /// The bytes fed behind the end of a complete value, which feed() has dropped.
    qsizetype bytesBehind() const { return m_behind; }
    /// What is wrong with malformed bytes.
    QString error() const;
    /// Roughly the bytes that the value decoded so far holds in memory: each of its values and characters,
    /// counted every time that it is used.
    qsizetype weight() const;
    /// Refuses a value as malformed once its weight would pass this, here and after each reset.
    void setBudget(qsizetype weight);
    /// Lets references repeat values and text beyond the limits that keep a few bytes from claiming endless
    /// memory, here and after each reset: for bytes that this program wrote from a value that it took, which
    /// unfold to no more than that value counted as it was taken (see ArrayWriter). Nesting stays limited, as
    /// it was when the value was taken.
    void trustReferences();
    /// Whether the value as sent contains itself, be the cycle cut or kept. Ask before taking the value.
    bool sawCycle() const;

    /// Hands over the complete value (else an absent one) and resets.
    Value take();
    /// Makes ready for the first byte of another value.
    void reset();

private:
    Cycles m_cycles;
    qsizetype m_budget;
    bool m_trusted = false;
    std::unique_ptr<Parser> m_parser;
    QByteArray m_unread; ///< The start of a token whose end has not arrived.
    qsizetype m_fed = 0;
    qsizetype m_behind = 0;
};

} // namespace qor::amf3
