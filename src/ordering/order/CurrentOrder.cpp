/*
 * Ties a change of the current order to its listeners: the total is computed anew, then one event
 * goes out through the app to each handler subscribed here.
 */
#include "ordering/order/CurrentOrder.h"

#include "model/order/ShownAmounts.h"
#include "ordering/order/Totals.h"
#include "shell/QORRodod.h"

#include <QRegularExpression>

#include <algorithm>

namespace qor::ordering {
namespace {

const QString orderChanged = QStringLiteral("Order.CHANGED");

} // namespace

Subscription onOrderChanged(QORRodod &app, std::function<void()> handler)
{
    return app.on(orderChanged, [handler = std::move(handler)](const Event &) { handler(); });
}

void announceChange(QORRodod &app)
{
    // Comes before the event, so that a handler finds the new total in the header.
    CalculateTotal(app);
    app.dispatchEvent(Event(orderChanged));
}

bool isInOrder(const QORRodod &app, const Line &line)
{
    // Compares the pointers: a copy from copiesOf is not in the order, however equal its contents.
    return std::find(app.OrderArticles.begin(), app.OrderArticles.end(), line) != app.OrderArticles.end();
}

Lines copiesOf(const Lines &lines)
{
    Lines copies;
    for (const Line &line : lines)
        copies.push_back(std::make_shared<Article>(*line));
    return copies;
}

QString hitsBadge(const QString &count)
{
    // The whole part is read as far as the digits go: " +3" counts 3, "1.5" counts 1.
    static const QRegularExpression wholePart(QStringLiteral(R"(^\s*([+-]?\d+))"));
    if (count == shown::UnreadableMark)
        return count + u'×';
    const QRegularExpressionMatch match = wholePart.match(count);
    // "0.5" captures 0 and gives no badge; digits too many for 64 bits convert to 0 and give none
    // either.
    return match.hasMatch() && match.captured(1).toLongLong() > 0 ? count + u'×' : QString();
}

} // namespace qor::ordering
