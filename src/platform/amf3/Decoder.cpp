/*
 * Feeds pieces of bytes to a parser that stops in front of a token whose end is missing. Those
 * last bytes are kept and put before the next piece, while the parser itself remembers all that it
 * has read up to there.
 */
#include "platform/amf3/Decoder.h"

#include "platform/amf3/Parser.h"

namespace qor::amf3 {

Decoder::Decoder(Cycles cycles)
    : m_cycles(cycles)
    , m_budget(std::numeric_limits<qsizetype>::max())
    , m_parser(std::make_unique<Parser>(cycles))
{
}

Decoder::Decoder(Decoder &&) noexcept = default;
Decoder &Decoder::operator=(Decoder &&) noexcept = default;
Decoder::~Decoder() = default;

Decoder::State Decoder::feed(QByteArrayView bytes)
{
    m_fed += bytes.size();
    // A piece that comes after completion lies wholly behind the value. If the completing piece
    // left 3 bytes over and 5 more follow, the count is 8.
    if (state() == State::Complete)
        m_behind += bytes.size();
    if (state() != State::Incomplete)
        return state();

    // From here the bytes are a view of m_unread, which must not change until the parser has
    // returned.
    if (!m_unread.isEmpty())
        bytes = m_unread.append(bytes);
    const QByteArrayView rest = m_parser->parse(bytes);
    if (state() == State::Complete)
        m_behind = rest.size();
    // The rest may be a view into m_unread, so it is copied out before the assignment lets the old
    // buffer go.
    if (state() != State::Incomplete)
        m_unread.clear();
    else if (rest.data() != m_unread.constData()) // A long token just grows, and is not copied again.
        m_unread = rest.toByteArray();
    return state();
}

Decoder::State Decoder::state() const
{
    return m_parser->state();
}

QString Decoder::error() const
{
    return m_parser->error();
}

qsizetype Decoder::weight() const
{
    return m_parser->weight();
}

void Decoder::setBudget(qsizetype weight)
{
    m_budget = weight;
    m_parser->setBudget(weight);
}

void Decoder::trustReferences()
{
    m_trusted = true;
    m_parser->trustReferences();
}

bool Decoder::sawCycle() const
{
    return m_parser->sawCycle();
}

Value Decoder::take()
{
    // An incomplete value comes out as absent, and the reset then drops what was fed of it.
    Value value = m_parser->take();
    reset();
    return value;
}

void Decoder::reset()
{
    // Both settings are saved first, because the assignment replaces every field, and the parser
    // too, with those of a new decoder.
    const qsizetype budget = m_budget;
    const bool trusted = m_trusted;
    *this = Decoder(m_cycles);
    setBudget(budget);
    if (trusted)
        trustReferences();
}

std::optional<Value> decode(QByteArrayView bytes, Cycles cycles)
{
    Parser parser(cycles);
    parser.parse(bytes);
    if (parser.state() != Decoder::State::Complete)
        return std::nullopt;
    return parser.take();
}

} // namespace qor::amf3
