#include "components/messages/MessageRows.h"

#include "components/lists/TextRole.h"

namespace qor {
namespace {

constexpr int longestUserName = 12;

QString userOf(const Value &message)
{
    const QString name = message["payload"]["user_name"].toString();
    return name.size() > longestUserName ? name.left(longestUserName) + u'…' : name;
}

} // namespace

MessageRows::MessageRows()
    : RowModel{
        {"time", [](const Value &message) { return message["payload"]["time"].toString(); }},
        {"app", textOf("app")},
        {"descriptionHtml",
         [](const Value &message) { return message["payload"]["description"].toString(); }},
        {"user", userOf},
    }
{
}

} // namespace qor
