#pragma once

#include "platform/events/Signal.h"
#include "standin/Console.h"
#include "standin/register/Books.h"
#include "standin/venue/Venue.h"

namespace qor::standin {

/// The register's business without its sockets: it carries requests out and keeps the books.
class Till {
public:
    static constexpr auto DeviceName = "Main register"; ///< The invoice_device of every invoicing result.

    explicit Till(Venue venue);

    /// Carries a request envelope out and gives the data of its reply.
    Record carryOut(const Value &request);
    /// The data of a reply that turns a request of this type down.
    static Record refusal(const QString &type, int code);

    Venue &venue() { return m_venue; }
    std::vector<StoredOrder> &orders() { return m_venue.orders; }
    std::vector<Invoice> &invoices() { return m_invoices; }
    std::vector<Ticket> &tickets() { return m_tickets; }
    /// How many of an article the kitchen has been told to make, less those cancelled.
    double kitchenQuantity(Id articleId) const;

    void setConsole(Console console) { m_console = std::move(console); }
    /// Without history no requests, tickets or invoices pile up, which a memory measurement needs.
    void setKeepsHistory(bool keeps) { m_keepsHistory = keeps; }

    Signal<const SavedOrder &> orderSaved;

protected:
    bool keepsHistory() const { return m_keepsHistory; }
    void show(const QString &text) const;

private:
    Record login(const Value &data);
    Record testPrinter(const Value &data);
    Record insertCustomer(const Value &data);
    Record saveCustomer(const Value &data);
    Record listTables(const Value &data);
    Record listOrders(const Value &data);
    Record listRows(const Value &data);
    Record open(const Value &data);
    Record save(const Value &data);
    Record cancel(const Value &data);
    Record pay(const Value &data);

    Record positionRecord(const StoredOrder &order) const;
    Ticket sendToKitchen(const QString &table, const Value &data);
    Invoice writeInvoice(Id orderId, const Value &data);

    Venue m_venue;
    std::vector<Invoice> m_invoices;
    std::vector<Ticket> m_tickets;
    Console m_console;
    int m_invoiceCount = 0;
    bool m_keepsHistory = true;
};

} // namespace qor::standin
