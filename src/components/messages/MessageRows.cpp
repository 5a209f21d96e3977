/*
 * Pairs each role name with a function that computes its text from a message: "app" is read from
 * the message itself, the other roles from its payload.
 */
#include "components/messages/MessageRows.h"

#include "components/lists/TextRole.h"
#include "components/text/Markup.h"

namespace qor {
namespace {

constexpr int longestUserName = 12;

QString timeOf(const Value &message)
{
    return message["payload"]["time"].toString();
}

QString descriptionOf(const Value &message)
{
    return message["payload"]["description"].toString();
}

/// The row as a screen reader says it: when, and what is ready.
QString spokenOf(const Value &message)
{
    return timeOf(message) + u' ' + Markup::plain(descriptionOf(message));
}

QString userOf(const Value &message)
{
    // Up to 12 characters stay whole; 13 or more become the first 12 and an ellipsis, so the
    // result never exceeds 13.
    const QString name = message["payload"]["user_name"].toString();
    return name.size() > longestUserName ? name.left(longestUserName) + u'…' : name;
}

} // namespace

MessageRows::MessageRows()
    : RowModel{
        {"time", timeOf}, {"app", textOf("app")}, {"descriptionHtml", descriptionOf},
        {"user", userOf}, {"spoken", spokenOf},
    }
{
}

} // namespace qor
