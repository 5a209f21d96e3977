#pragma once

#include "components/navigation/Popup.h"
#include "ordering/customers/CustomerRequests.h"
#include "platform/time/Clock.h"
#include "shell/vendor/CustomerLookup.h"

#include <QColor>

namespace qor {

/// Attaches a customer to the current order by tax number, or removes the one who is attached.
/// It asks the register first and then the vendor, whose customer it enters into the register.
class CustomerPopup : public qor::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main screen opens it.")
    Q_PROPERTY(bool hasCustomer READ hasCustomer CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString attachedTaxNumber READ attachedTaxNumber CONSTANT)
    Q_PROPERTY(QString report READ report NOTIFY changed)
    Q_PROPERTY(QColor reportColor READ reportColor NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER m_locked NOTIFY changed)

public:
    explicit CustomerPopup(QORRodod &app);

    /// As the order was when the popup opened.
    bool hasCustomer() const { return m_attached.isRecord(); }
    QString title() const;
    QString attachedTaxNumber() const { return m_attached["customer_taxnum"].toString(); }

    /// The steps so far, one on each line.
    QString report() const { return m_report.join(u'\n'); }
    QColor reportColor() const;

    Q_INVOKABLE void apply(const QString &typed);
    Q_INVOKABLE void remove();
    void back() override;

signals:
    void changed();

private:
    enum class Tone : QRgb { Neutral = 0xBABABA, Error = 0xE53935, Success = 0x00BB00 };

    void activate() override;

    void searchRegister();
    void takeRegisterList();
    void searchVendor();
    void takeVendorCustomers(const VendorCustomers &customers);
    void takeInserted(const ordering::StoredCustomer &stored);
    void attach(const Value &customer);

    void tell(Tone tone, const QStringList &lines);
    void fail(const QStringList &lines);
    void setLocked(bool locked);
    void after(Milliseconds pause, void (CustomerPopup::*step)());

    Value m_attached;
    QString m_taxNumber;
    QStringList m_report;
    Tone m_tone = Tone::Neutral;
    bool m_locked = false;
};

} // namespace qor
