#pragma once

#include "platform/value/Value.h"

#include <optional>

namespace qor::standin {

enum class Fault {
    /// Lasts until Register::behave(), whatever the type and count: a refused caller is never seen.
    Refuse,
    NeverAnswer,
    CloseEarly, ///< Reads the request and closes without a byte.
    CutShort, ///< Closes after half of the reply.
    Reset,
    ByteByByte, ///< The true reply, one byte for each turn of the event loop.
    Garbage,
    ErrorName, ///< The payload "Error name".
    ErrorCode, ///< `code` as the error or the invoice_error.
    Hold, ///< Answers at Register::release().
    Substitute, ///< `data` as the reply's data, whatever its shape.
    /// The true reply, but every fourth record of its list, from the first, has its prices and quantity
    /// written as a careless database would: the prices in turn "12,50", NaN and infinity, the quantity
    /// "1,5".
    UnreadablePrices,
    /// The true reply, but every fourth record of its list, from the first, is priced so that what the
    /// terminal adds or multiplies overflows: in turn a price of 1e308, a quantity of 1e300 at a price of
    /// 1e10, and a price of 6e13, two of which are more cents than a number holds exactly.
    OverflowingSums,
    /// The true reply, but every fourth record of its list, from the first, has its id written loosely: its
    /// article_id, position_id, user_id or other first id in turn as id + 0.5, "id.5", "0x" and hexadecimal,
    /// "ide0", "9007199254740993", "9223372036854775807", 1e20, NaN, " id" and "".
    LooseIds,
    Repeat, ///< The true reply, and the same again a moment later on the same connection.
    OtherType, ///< The reply to another request: "Users", or "Settings" for "Users".
    /// The true reply with names of a million characters: one row's own, and one text that the names of
    /// `code` more rows reference (see swollen()).
    SwollenText,
    /// Carries the request out and writes, in one piece, a bare value that is no envelope and then the true
    /// reply. The value is the integer 0, null or the empty text for a `code` of 0, 1 or 2 (and so on).
    StrayValue,
    /// The true reply, its list followed by `code` thousand numbers: within every limit of one reply, but
    /// enough in a few replies to take a synchronisation past its budget (see swelling()).
    SwellingList,
    /// Data without the payload that the request is due: `{}` for a `code` of 0, `{payload: null}` for 1,
    /// and the payload 0 for 2, which is neither a list nor a result.
    NoPayload,
    /// Carries the request out and answers with an envelope of its type whose data does not say how it went
    /// (see vagueData()), in turn by `code`; from a `code` of 4 on, the true reply follows in the same piece.
    VagueReply,
    /// The true reply with each text written out in full wherever it recurs, as a register may write it.
    SpelledOut,
};

inline constexpr int Always = -1;

/// For example {Fault::Reset}, or {.fault = Fault::ErrorCode, .type = "SavePosition", .times = Always}.
struct Misbehaviour {
    Fault fault = Fault::NeverAnswer;
    QString type; ///< The request type that it hits; empty for any.
    int times = 1;
    int code = 1;
    /// Whether the request takes effect as it arrives, so that only its reply is lost or late.
    /// ByteByByte, Repeat, UnreadablePrices, OverflowingSums, LooseIds, SwollenText, StrayValue,
    /// SwellingList, VagueReply and SpelledOut always carry it out; ErrorName, ErrorCode and OtherType never
    /// do.
    bool carriedOut = false;
    Value data;
};

/// Reads the command line's form, NAME[=CODE][:TYPE[:TIMES]], where TIMES is a number or "always".
std::optional<Misbehaviour> parseMisbehaviour(const QString &text);

/// The names that parseMisbehaviour knows.
QStringList misbehaviourNames();

} // namespace qor::standin
