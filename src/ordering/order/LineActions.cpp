/*
 * Turns a waiter's tap into a change of the order's lines, the matching entry for the kitchen and
 * one announcement. Adding goes through insertLine or, for an equal line, through stepLine, which
 * the plus and minus taps share. The public functions check the line and the waiter's rights
 * first, so a refused tap leaves order and entries as they were. Discounts and customers change
 * the header, and where needed the lines, without a kitchen entry.
 */
#include "ordering/order/LineActions.h"

#include "model/order/ArticleType.h"
#include "model/order/BONProcessor.h"
#include "model/order/PriceIng.h"
#include "model/state/UserFlags.h"
#include "ordering/catalogue/Catalogue.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/Journal.h"
#include "ordering/order/OrderInDoubt.h"
#include "ordering/order/Rights.h"
#include "ordering/order/Totals.h"
#include "ordering/order/TypedAmounts.h"
#include "shell/QORRodod.h"

#include <algorithm>
#include <cmath>

namespace qor::ordering {
namespace {

Line insertLine(QORRodod &app, Article article)
{
    // Has to run while the order is still empty and before the new entry is made: it acts only on
    // an order without lines, and then clears the header and the list of entries.
    startAfterOrderInDoubt(app);
    Line line = std::make_shared<Article>(std::move(article));
    app.OrderArticles.insert(app.OrderArticles.begin(), line);
    app._BONProcessor.AddArticleForBON(*line);
    announceChange(app);
    return line;
}

// The line is taken by value: the caller's may be the very element that is erased.
void removeLine(QORRodod &app, Line line)
{
    journalFor(app._BONProcessor, *line).RemoveArticleForBON(*line);
    std::erase(app.OrderArticles, line);
}

void stepLine(QORRodod &app, const Line &line, double delta)
{
    // The entry gets the step, not the new quantity. A line of 1 stepped by -1 comes to 0, so it
    // is taken out as well, and the listeners hear of both in one announcement.
    line->qty += delta;
    storeLineValue(*line);
    journalFor(app._BONProcessor, *line).ChangeArticleQtyOnPositionForBON(*line, delta);
    if (roundedQuantity(line->qty) <= 0)
        removeLine(app, line);
    announceChange(app);
}

/// A quantity that cannot be read takes no step: the kitchen would be told of one that the line does not
/// show.
bool mayStep(const Article &line)
{
    return hasCountableQuantity(line);
}

/// The newest line of the same form that takes steps takes the new pieces. One that could not count them with
/// its own leaves them to a line of their own, not to an older line of that form.
Line findEqualLine(const Lines &lines, const Article &fresh)
{
    // New lines go in at the front, so the first match is the newest. If its sum with the fresh
    // quantity is not countable, the search ends there and the caller inserts a separate line.
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const Line &line) {
        return mayStep(*line) && line->article_id == fresh.article_id && line->htmlText == fresh.htmlText
               && line->walk_id == fresh.walk_id && line->comment == fresh.comment;
    });
    if (found == lines.end() || !isCountableQuantity((*found)->qty + fresh.qty))
        return nullptr;
    return *found;
}

void discountLines(const Lines &lines, double percent)
{
    for (const Line &line : lines) {
        if (line->allow_rabat != 0)
            line->discount = percent;
    }
}

} // namespace

Value findArticle(const QORRodod &app, const Value &article_id)
{
    return Catalogue::of(app).find(article_id);
}

bool isAddition(const Value &article)
{
    return ArticleType::isSubLine(article["article_type"].toInt());
}

Line addLine(QORRodod &app, const Record &article)
{
    return insertLine(app, Article::makeArticle(Value(article), true));
}

Line addOrMergeLine(QORRodod &app, const Record &article)
{
    Article fresh = Article::makeArticle(Value(article), true);
    Line equal = UserFlags::isOn(UserFlag::articlesMerge) ? findEqualLine(app.OrderArticles, fresh) : nullptr;
    if (!equal)
        return insertLine(app, std::move(fresh));

    // The grown line gives up its discount, for the pieces it already had too: 2 pieces at 10% and
    // one more become 3 at 0%. This comes before stepLine, which stores the line's value.
    equal->discount = 0;
    stepLine(app, equal, fresh.qty);
    return equal;
}

void increaseLine(QORRodod &app, const Line &line)
{
    // The check that can open a box stands last, so a line that has gone or cannot be stepped is
    // passed over silently.
    if (!isInOrder(app, line) || !mayStep(*line) || !checkStepsTo(app, line->qty + 1))
        return;
    app.Vibrate(AppVars::SIGNAL_UP);
    stepLine(app, line, 1);
}

bool decreaseLine(QORRodod &app, const Line &line)
{
    // False also comes back, without a box, for a line that has gone or has no countable quantity.
    // True includes the step that took the line out.
    if (!isInOrder(app, line) || !mayStep(*line) || !checkMayLower(*line))
        return false;
    app.Vibrate(AppVars::SIGNAL_DOWN);
    stepLine(app, line, -1);
    return true;
}

bool deleteLine(QORRodod &app, const Line &line)
{
    if (!isInOrder(app, line))
        return false;
    // The right is asked for only once the order has an invoice id.
    if (app.OrderDetails.invoice_id > 0 && !checkMayLower(*line)) {
        app.Vibrate(AppVars::SIGNAL_ALERT);
        return false;
    }
    app.Vibrate(AppVars::SIGNAL_MINI);
    removeLine(app, line);
    announceChange(app);
    return true;
}

void discountOrder(QORRodod &app, double percent)
{
    // The lines get the held figure, not the typed one: 30 typed under a limit of 20 puts 20 on
    // the header and on the lines.
    app.OrderDetails.discount = heldDiscount(percent);
    discountLines(app.OrderArticles, app.OrderDetails.discount);
    announceChange(app);
}

double attachCustomer(QORRodod &app, const Value &customer)
{
    Order &order = app.OrderDetails;
    order.customer_id = customer["customer_id"].toId();
    order.customer_name = customer["customer_name"].toText();
    // Held as a percentage only, not to the waiter's own limit as in discountOrder.
    order.discount = PriceIng::heldPercent(PriceIng::FixDcm(customer["customer_discount"].toNumber()));

    const double discount = order.discount;
    // A customer without a discount sets the header to 0 but leaves the lines the discounts they
    // have.
    if (discount != 0)
        discountLines(app.OrderArticles, discount);
    announceChange(app);
    return discount;
}

void detachCustomer(QORRodod &app)
{
    app.OrderDetails.customer_id = 0;
    app.OrderDetails.customer_name = "";
    announceChange(app);
}

} // namespace qor::ordering
