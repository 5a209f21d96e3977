/*
 * Runs a chain of steps in which each one starts the next through a timer or a reply: check the
 * number, search the refreshed register list, ask the vendor, insert the vendor's customer,
 * attach. The popup is locked when the chain starts, and back() then does nothing until a step
 * fails or the insertion succeeds. Each step adds its lines to one report, whose single colour is
 * that of the latest tone.
 */
#include "single/customer/CustomerPopup.h"

#include "model/functions/Shown.h"
#include "model/functions/Texts.h"
#include "ordering/customers/Customers.h"
#include "ordering/order/LineActions.h"
#include "platform/value/Numbers.h"
#include "shell/QORRodod.h"

namespace qor {
namespace {

constexpr int TaxNumberLength = 9;

// The pauses let the waiter read the report.
constexpr Milliseconds StepPause{1200};
constexpr Milliseconds FoundPause{1400};

const QString Accepted = QStringLiteral("OK, uvažen je PIB :)");
const QString TryAgain = QStringLiteral("Pokušaj ponovo...");
const QString Unreachable = QStringLiteral("POS Server je nedostupan!");
/// The register may have inserted the customer: tapped again at once, it could hold them twice.
const QStringList InDoubt = {
    QStringLiteral("POS Server nije odgovorio, prekinuo je vezu ili odgovorio nečim neupotrebljivim."),
    QStringLiteral(
        "PIB je možda unesen, a možda i nije: proveri u POS blagajni pre nego što pokušaš ponovo.")};

} // namespace

CustomerPopup::CustomerPopup(QORRodod &app)
    : Popup(app)
{
    // An id of 0 means that the order has no customer. If the id is not found as a record,
    // hasCustomer() is false as well and the popup asks for a number.
    if (const Id id = app.OrderDetails.customer_id; id != 0)
        m_attached = ordering::lastCustomerWith(app, "customer_id", id);
    if (hasCustomer())
        m_report = {
            "Možete da odklonite stranku sa porudžbine. Modifikacije artikala če ostati nepromenjene."};
}

void CustomerPopup::activate()
{
    // A late reply may end the order; its customer must not go to the next one.
    keep(m_app.on(QORRodod::POS_RESET, [this](const Event &) { close(); }));
}

QString CustomerPopup::title() const
{
    return hasCustomer() ? shown::text(m_attached["customer_name"].toString()) : QStringLiteral("Unesi PIB");
}

QColor CustomerPopup::reportColor() const
{
    // The tones are plain RGB numbers without alpha; fromRgb() ignores the alpha part and gives an
    // opaque colour.
    return QColor::fromRgb(QRgb(m_tone));
}

void CustomerPopup::apply(const QString &typed)
{
    // Trimming comes first, so " 123456789 " counts as 9 characters. A refusal returns before the
    // lock is set, and the waiter can correct the number at once.
    m_taxNumber = AppFunctions::Trim(typed);
    m_report.clear();
    if (m_taxNumber.size() != TaxNumberLength)
        return tell(Tone::Error, {"Upiši PIB u važečem formatu"});

    dropFocus();
    setLocked(true);
    tell(Tone::Neutral, {"Procesiram PIB, molim sačekajte..."});
    after(StepPause, &CustomerPopup::searchRegister);
}

void CustomerPopup::remove()
{
    ordering::detachCustomer(m_app);
    close();
}

void CustomerPopup::back()
{
    if (!m_locked)
        close();
}

void CustomerPopup::searchRegister()
{
    tell(Tone::Neutral, {"Tražim PIB lokalno..."});
    keep(ordering::refreshCustomers(m_app, [this](bool reached) {
        if (reached)
            takeRegisterList();
        else
            fail({Unreachable, TryAgain});
    }));
}

void CustomerPopup::takeRegisterList()
{
    // The search runs on the list that was just refreshed, so a customer added at the register in
    // the meantime is found here and not inserted again.
    const Value customer = ordering::lastCustomerWith(m_app, "customer_taxnum", m_taxNumber);
    if (customer.isNothing()) {
        tell(Tone::Neutral, {"PIB nije pronadžen lokalno."});
        return after(StepPause, &CustomerPopup::searchVendor);
    }
    tell(Tone::Success, {"PIB je pronadžen lokalno...", Accepted});
    // The order has its customer from here on; the pause that follows just leaves the report on
    // screen.
    attach(customer);
    after(FoundPause, &CustomerPopup::close);
}

void CustomerPopup::searchVendor()
{
    tell(Tone::Neutral, {"Tražim PIB na API..."});
    keep(lookUpCustomerAtVendor(m_taxNumber, std::bind_front(&CustomerPopup::takeVendorCustomers, this)));
}

void CustomerPopup::takeVendorCustomers(const VendorCustomers &customers)
{
    // Two negative answers are kept apart: no value means that the lookup failed, an empty list
    // that the vendor answered and knows no such customer.
    if (!customers) {
        return fail({"PIB nije validan ili je API Server nedostupan.",
                     "Možda možeš uneti PIB direktno u POS blagajnu,", "ili pokušaj ponovo..."});
    }
    if (customers->empty())
        return fail({"Nije pronadžen PIB!"});

    tell(Tone::Success, {"PIB je pronadžen preko API Servera...", "Unosim nov PIB stranku lokalno..."});
    // The check for an empty list above makes front() valid. Of several customers the first is
    // taken.
    keep(ordering::insertCustomer(m_app, customers->front(),
                                  std::bind_front(&CustomerPopup::takeInserted, this)));
}

void CustomerPopup::takeInserted(const ordering::StoredCustomer &stored)
{
    // Doubt must be tested before the missing record: otherwise an insertion without a clear
    // answer would be reported as not done, with the advice to try again.
    if (stored.inDoubt)
        return fail(InDoubt);
    if (!stored.record)
        return fail({stored.reached ? "PIB NIJE unesen lokalno..." : Unreachable, TryAgain});

    tell(Tone::Success, {"PIB je unesen lokalno...", Accepted});
    attach(*stored.record);
    // Unlocked before the pause, so back() can close the popup without waiting for the timer.
    setLocked(false);
    after(StepPause, &CustomerPopup::close);
}

void CustomerPopup::attach(const Value &customer)
{
    const double discount = ordering::attachCustomer(m_app, customer);
    if (discount == 0)
        return;
    const QString note = "Dodat je predefinisan popust [-%1%] stranke na artikle koji dozvoljavaju popust.";
    // A discount of 10 reads "[-10%]". The empty first entry puts a blank line between this note
    // and the lines before it.
    tell(Tone::Success, {"", note.arg(numbers::toText(discount))});
}

void CustomerPopup::tell(Tone tone, const QStringList &lines)
{
    m_tone = tone;
    // Lines are appended, and the new tone recolours the earlier ones too. apply() empties the
    // report before a new attempt.
    m_report += lines;
    emit changed();
}

void CustomerPopup::fail(const QStringList &lines)
{
    tell(Tone::Error, lines);
    setLocked(false);
    m_app.Vibrate(AppVars::SIGNAL_ALERT);
}

void CustomerPopup::setLocked(bool locked)
{
    m_locked = locked;
    emit changed();
}

void CustomerPopup::after(Milliseconds pause, void (CustomerPopup::*step)())
{
    // The bound step holds a plain pointer to this popup, so the wait must not outlive it; its
    // subscription is therefore handed to keep().
    keep(Clock::current().after(pause, std::bind_front(step, this)));
}

} // namespace qor
