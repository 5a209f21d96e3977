/*
 * Turns a command line text into a Misbehaviour by one regular expression and a table of fault
 * names, which also supplies the list of known names.
 */
#include "standin/register/Misbehaviour.h"

#include <QMap>
#include <QRegularExpression>

namespace qor::standin {
namespace {

const QMap<QString, Fault> &faultsByName()
{
    // Hold and Substitute have no name here, so the text form cannot ask for them.
    static const QMap<QString, Fault> faults{
        {"refuse", Fault::Refuse},
        {"never-answer", Fault::NeverAnswer},
        {"close-early", Fault::CloseEarly},
        {"cut-short", Fault::CutShort},
        {"reset", Fault::Reset},
        {"byte-by-byte", Fault::ByteByByte},
        {"garbage", Fault::Garbage},
        {"error-name", Fault::ErrorName},
        {"error-code", Fault::ErrorCode},
        {"unreadable-prices", Fault::UnreadablePrices},
        {"overflowing-sums", Fault::OverflowingSums},
        {"loose-ids", Fault::LooseIds},
        {"repeat", Fault::Repeat},
        {"other-type", Fault::OtherType},
        {"swollen-text", Fault::SwollenText},
        {"stray-value", Fault::StrayValue},
        {"swelling-list", Fault::SwellingList},
        {"no-payload", Fault::NoPayload},
        {"vague-reply", Fault::VagueReply},
        {"spelled-out", Fault::SpelledOut},
    };
    return faults;
}

} // namespace

std::optional<Misbehaviour> parseMisbehaviour(const QString &text)
{
    // "error-code=7:SavePosition:always" gives the code 7 for every SavePosition, and "reset::3"
    // resets the next three requests of any type. Nine digits at most keep toInt() within an int.
    static const QRegularExpression form(R"(^([a-z-]+)(?:=(\d{1,9}))?(?::(\w*)(?::(\d{1,9}|always))?)?$)");
    const QRegularExpressionMatch match = form.match(text);
    // A failed match captures an empty name, which is not in the table, so this one test turns
    // down both bad form and unknown names.
    if (!faultsByName().contains(match.captured(1)))
        return std::nullopt;

    Misbehaviour misbehaviour{faultsByName()[match.captured(1)], match.captured(3)};
    if (match.hasCaptured(2))
        misbehaviour.code = match.captured(2).toInt();
    if (match.hasCaptured(4))
        misbehaviour.times = match.captured(4) == "always" ? Always : match.captured(4).toInt();
    return misbehaviour;
}

QStringList misbehaviourNames()
{
    return faultsByName().keys();
}

} // namespace qor::standin
