/*
 * Shows the current order and leads on from it to editing, discount, customer, saving, splitting
 * and payment. Each change of the order runs through showOrder(), which calculates the totals and
 * sets the rows, while the heading is refreshed apart. While m_bill holds a split, the two sides
 * work on that bill, and CheckOut() pays one side of it instead of the whole order. Payment and
 * discarding both end in a pop.
 */
#include "tabbed/order/OrderDetailView.h"

#include "components/modal/MenuItem.h"
#include "model/formats/Localization.h"
#include "model/formats/TypedNumber.h"
#include "model/order/ShownAmounts.h"
#include "ordering/flows/Pay.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/LineActions.h"
#include "ordering/order/Rights.h"
#include "ordering/order/Totals.h"
#include "platform/time/Clock.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"
#include "tabbed/customers/ClientsView.h"
#include "tabbed/editor/ListItem_ArticleDetails.h"
#include "tabbed/order/NumberPrompt.h"
#include "tabbed/positions/PositionSelectView.h"
#include "tabbed/shared/TapZone.h"

#include <cmath>

namespace qor {

OrderDetailView::OrderDetailView(QORRodod &app)
    : View(app)
    , m_payments(app)
{
    // A transfer changes both sides, so one from either side refreshes the two.
    for (const SplitSide *side : {&m_left, &m_right}) {
        connect(side, &SplitSide::transferred, &m_left, &SplitSide::refresh);
        connect(side, &SplitSide::transferred, &m_right, &SplitSide::refresh);
    }
    // The left payment title depends on the order, on whether it is split and on the left side, so
    // a change of any of these announces it.
    for (auto change : {&OrderDetailView::orderChanged, &OrderDetailView::splitChanged})
        connect(this, change, this, &OrderDetailView::paymentTitleChanged);
    connect(&m_left, &SplitSide::changed, this, &OrderDetailView::paymentTitleChanged);
}

void OrderDetailView::activate()
{
    logShown();
    m_app.ToggleTabs(this, false);
    keep(ordering::onOrderChanged(m_app, [this] { showOrder(); }));
    // Lines that were added meanwhile come back after the reset, so the order is looked at a frame later.
    keep(m_app.on(QORRodod::POS_RESET, [this](const Event &) {
        showHeading();
        keep(Clock::nextFrame([this] { leaveIfEmptied(); }));
    }));
    showHeading();
    showOrder();
    // Covers an order that has no lines by the time the view is shown, when no change or reset
    // would follow to close it.
    leaveIfEmptied();
}

void OrderDetailView::showOrder()
{
    ordering::CalculateTotal(m_app);
    // Set before orderChanged() goes out, as ArticleTotal() sums the rows of this model and not
    // the order itself.
    m_lines.setRows(m_app.OrderArticles);
    // Only a late reply changes the order during a split, and the sides may hold lines that it has taken.
    if (isSplit())
        setBill(ordering::SplitBill(m_app.OrderArticles));
    emit orderChanged();
}

void OrderDetailView::showHeading()
{
    m_heading = OrderHeading::of(m_app.OrderDetails);
    emit headingChanged();
}

void OrderDetailView::leaveIfEmptied()
{
    if (m_app.OrderArticles.empty())
        pop();
}

QString OrderDetailView::ArticleTotal() const
{
    return shown::price(ordering::totalOf(m_lines.rows()));
}

QString OrderDetailView::leftPaymentTitle() const
{
    return isSplit() ? m_left.paymentTitle() : PaymentMenu::title(ArticleTotal());
}

void OrderDetailView::tapLine(int row, double fromRight)
{
    const Line line = m_lines.line(row);
    if (stepByTap(m_app, line, fromRight)) {
        // The step may have taken the last line away. leaveAfter() then closes the screen once the
        // emptied order has been dropped.
        keep(ordering::dropEmptiedOrder(m_app, ordering::Header::Renew,
                                        std::bind_front(&OrderDetailView::leaveAfter, this)));
    } else if (line) {
        push<ListItem_ArticleDetails>(draftOf(m_app, line, OpenedFrom::OrderScreen));
    }
}

bool OrderDetailView::mayDiscount()
{
    return ordering::maxDiscount() > 0;
}

QString OrderDetailView::discountLabel() const
{
    // Without a discount the label is the dialog's title, less its colon. A discount of 10 shows
    // as "-10%".
    if (m_givenDiscount == 0)
        return Lang::alerts("discount.title").remove(u':');
    return "-" + Localization::LocalDecimal(m_givenDiscount, 0) + "%";
}

void OrderDetailView::askForDiscount()
{
    const double present = m_app.OrderDetails.discount;
    // A present discount that is not a number is offered as 0.
    keep(askForNumber({MessageBox::MB_OK, Lang::alerts("discount.title"), Lang::alerts("discount.text"),
                       Localization::LocalDecimal(std::isnan(present) ? 0 : present, 0)},
                      std::bind_front(&OrderDetailView::setDiscountOnArticles, this)));
}

void OrderDetailView::setDiscountOnArticles(const QString &typed)
{
    // Text that cannot be read as a number counts as a discount of 0.
    ordering::discountOrder(m_app, TypedNumber::read(typed, 0).value_or(0));
    // Read back from the order, not from the typed text, so the label shows what discountOrder()
    // has left there.
    m_givenDiscount = m_app.OrderDetails.discount;
    emit discountChanged();
}

void OrderDetailView::save()
{
    push<PositionSelectView>();
}

QVariantList OrderDetailView::orderMenu()
{
    // The first text of each entry is what choose() compares with. An entry without a branch there
    // would do nothing.
    return {menuItem("customer", Lang::buttons("customer.label"), "CLIENTButton"),
            menuItem("split", "SPLIT", "YESButton"),
            menuItem("cancel", Lang::buttons("discard.label"), "NOButton")};
}

void OrderDetailView::choose(const QString &orderMenuItem)
{
    if (orderMenuItem == "customer")
        push<ClientsView>();
    else if (orderMenuItem == "split")
        setBill(ordering::SplitBill(m_app.OrderArticles));
    else if (orderMenuItem == "cancel")
        keep(ordering::discardOrder(m_app, std::bind_front(&OrderDetailView::leaveAfter, this)));
}

void OrderDetailView::leaveAfter(ordering::CancelResult result)
{
    // Every result closes the screen, but only a cancel on the register is also felt as a
    // vibration.
    if (result == ordering::CancelResult::CancelledOnRegister)
        m_app.Vibrate(AppVars::SIGNAL_OK);
    pop();
}

void OrderDetailView::setBill(std::optional<ordering::SplitBill> bill)
{
    // Stored before the sides are told, because they get the address of the bill inside m_bill;
    // the argument itself ends with this call. An empty optional ends the split, and the sides
    // then get null. Assigning m_bill elsewhere would leave them unaware of the change.
    m_bill = std::move(bill);
    for (SplitSide *side : {&m_left, &m_right})
        side->setBill(m_bill ? &*m_bill : nullptr);
    emit splitChanged();
}

void OrderDetailView::CheckOut(ordering::Side side, int menuIndex)
{
    const ordering::PaymentMethod *method = m_payments.method(menuIndex);
    // The side counts only during a split. Otherwise the lines are those of the whole order.
    const Lines &lines = m_bill ? m_bill->lines(side) : m_app.OrderArticles;
    // The order of the tests matters: the method is dereferenced for the last one, which is asked
    // only if there is a method and something to pay.
    if (!method || lines.empty()
        || !ordering::checkReadyToPay(m_app, *method, m_app.OrderDetails.customer_id))
        return;

    AppMobileMaster::LogToFile("START: OrderDetailView, isLocalOrder:"
                               + Value(m_app.OrderDetails.isLocalOrder).toString());
    AppMobileMaster::LogToFile("START: class OrderDetailView, function CheckOut");
    // The result is ignored, so the screen closes whichever one is reported.
    const auto leave = [this](ordering::PayResult) { pop(); };
    keep(m_bill ? ordering::paySide(m_app, *m_bill, side, *method, leave)
                : ordering::pay(m_app, *method, leave));
}

} // namespace qor
