#include "shell/link/RequestedOrder.h"

#include "model/order/PositionName.h"
#include "model/order/ShownAmounts.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor {
namespace {

/// An invoice sends its total as price_f, a save and a cancel as price if at all.
QString totalIn(const Value &request)
{
    for (const char *key : {"price_f", "price"}) {
        if (!request[key].isNothing())
            return shown::price(request[key].toNumber());
    }
    return {};
}

} // namespace

RequestedOrder requestedOrder(const QORRodod &app, const Value &request)
{
    const Value &position = request["position"];
    const bool namesItself = position["takeOver"].toBoolean() || hasOwnName(position);
    QString name = namesItself ? shownName(position) : shownName(app.OrderDetails);
    if (name.isEmpty())
        name = Lang::inputBoxes("inp_new_order");
    return {name, totalIn(request)};
}

} // namespace qor
