#pragma once

#include "components/navigation/View.h"
#include "ordering/customers/CustomerDraft.h"
#include "ordering/customers/CustomerRequests.h"
#include "ordering/customers/ServedOrder.h"
#include "shell/vendor/CustomerLookup.h"

#include <QVariantMap>

namespace qor {

/// The customer form. It finds a customer by tax number, in the terminal's list or else at the vendor, and
/// has the register store one that it does not know. It hands its found customer back to the list.
class ClientAddNew : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(QVariantMap fields READ fields NOTIFY changed)
    Q_PROPERTY(bool taxCommitted READ isTaxCommitted NOTIFY changed)
    Q_PROPERTY(bool foreign READ isForeign NOTIFY changed)
    Q_PROPERTY(bool canSearch MEMBER m_canSearch NOTIFY changed)
    Q_PROPERTY(bool canApply READ canApply NOTIFY changed)
    /// Apply takes the customer: its fields are complete, and no store is under way.
    Q_PROPERTY(bool mayApply READ mayApply NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(bool storing READ isStoring NOTIFY changed)
    Q_PROPERTY(QString status MEMBER m_status NOTIFY changed)
    Q_PROPERTY(QString foundName READ foundName NOTIFY changed)

public:
    ClientAddNew(QORRodod &app, ordering::ServedOrder order);

    /// The text of each field, by its name.
    QVariantMap fields() const;
    bool isTaxCommitted() const { return m_draft.isTaxCommitted(); }
    bool isForeign() const { return m_draft.isForeign(); }
    bool canApply() const { return m_draft.isComplete(); }
    bool mayApply() const { return canApply() && !isStoring(); }
    bool isLoading() const { return m_state == State::Searching || isStoring(); }
    bool isLoaded() const { return m_state == State::Shown; }
    bool isStoring() const { return m_state == State::Storing; }
    QString foundName() const { return m_found["customer_name"].toString(); }

    Q_INVOKABLE void edit(const QString &field, const QString &text);
    /// The waiter has gone on from the field.
    Q_INVOKABLE void leave(const QString &field);
    Q_INVOKABLE void touchTaxNumber();
    Q_INVOKABLE void setTaxCommitted(bool committed);
    Q_INVOKABLE void setForeign(bool foreign);
    Q_INVOKABLE void search();
    Q_INVOKABLE void apply();
    void back() override { pop(Transition::None, m_found); }

signals:
    void changed();

private:
    enum class State { Idle, Searching, Storing, Shown };

    void activate() override;
    void deactivate() override { m_request.cancel(); }

    void takeListed(const Value &customer);
    void askVendor(const QString &taxNumber);
    void takeVendorCustomers(const VendorCustomers &customers);
    void takeStored(const ordering::StoredCustomer &stored);
    void showFound(const Value &customer);
    void enter(State state, const QString &status = {});

    ordering::ServedOrder m_order;
    ordering::CustomerDraft m_draft;
    Value m_found;
    /// The found customer is in the terminal's list, so there is nothing to store.
    bool m_listed = false;
    bool m_canSearch = false;
    State m_state = State::Idle;
    QString m_status;
    Subscription m_request;
};

} // namespace qor
