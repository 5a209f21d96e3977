#include "tabbed/orders/OrdersView.h"

namespace qor {

OrdersView::OrdersView(QORRodod &app)
    : View(app)
{
}

} // namespace qor
