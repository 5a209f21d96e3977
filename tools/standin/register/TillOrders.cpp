// The Till's requests about orders: listing, opening, saving, cancelling and paying them.

#include "standin/register/Till.h"

#include "model/QORProtocol.h"
#include "platform/time/Clock.h"
#include "platform/value/Numbers.h"
#include "standin/register/Paper.h"
#include "standin/venue/Rows.h"

#include <algorithm>
#include <optional>

namespace qor::standin {
namespace {

constexpr int ChangedMeanwhile = 1;
constexpr int AlreadyInvoiced = 1;

Record done()
{
    return {{"error", 0}};
}

/// A waiter's id asks for that waiter's orders; -1 and null ask for all.
bool isVisibleTo(const StoredOrder &order, const Value &userId)
{
    return userId.toId() <= 0 || userId.toId() == order.userId;
}

/// The stored order that a request's lines come from; 0 for none. The lines know best, because picking
/// another table on the terminal overwrites the id in the header.
Id sourceOf(const Value &data)
{
    for (const Value &line : data["articles"].items()) {
        if (line["invoice_id"].toId() > 0)
            return line["invoice_id"].toId();
    }
    return data["position"]["isLocalOrder"].toBoolean() ? 0 : data["position"]["invoice_id"].toId();
}

/// Whether the request brings lines of an order that has been paid or cancelled since. Add-ons do not count:
/// they are what may be left of a split bill after the order itself has closed.
bool isStale(Venue &venue, const Value &data)
{
    return !venue.order(sourceOf(data))
           && std::ranges::any_of(data["articles"].items(), [](const Value &line) {
                  return line["invoice_article_id"].toId() > 0 && !isSubLine(line);
              });
}

/// Where a save goes: the chosen order, the chosen position, whatever bears the typed name, or a new
/// position.
Id destinationOf(Venue &venue, const Value &data, const StoredOrder *source)
{
    const QString name = data["position"]["name"].toString();
    const StoredOrder *chosen = venue.order(data["position"]["selected_invoice_id"].toId());
    if (chosen && chosen != source)
        return chosen->positionId;
    if (data["position_id"].toId() > 0)
        return data["position_id"].toId();
    if (source && source->name == name)
        return source->positionId;

    const auto table = std::ranges::find(venue.tables, name, &Table::name);
    return table != venue.tables.end() ? table->positionId : venue.nextPositionId++;
}

/// The order as it will stand on the position: the one that is there, or the source without its rows, or a
/// new one.
StoredOrder orderFor(Venue &venue, Id positionId, const StoredOrder *source, const Value &data)
{
    if (const StoredOrder *standing = venue.orderOn(positionId); standing && standing != source)
        return *standing;

    const Table *table = venue.table(positionId);
    return {.invoiceId = source ? source->invoiceId : venue.nextInvoiceId++,
            .positionId = positionId,
            .name = table ? table->name : data["position"]["name"].toString(),
            .userId = data["user_id"].toId(),
            .timestamp = source ? source->timestamp : timestampOf(Clock::current().now()),
            .localName = data["position"]["loc_name"].toString(),
            .localTimestamp = data["position"]["loc_timestamp"].toString()};
}

void store(Venue &venue, const StoredOrder &order)
{
    if (order.rows.empty())
        venue.removeOrder(order.invoiceId);
    else if (StoredOrder *stored = venue.order(order.invoiceId))
        *stored = order;
    else
        venue.orders.push_back(order);
}

/// A payment does not say whether it is for the whole bill, so the order keeps whatever was ordered and not
/// paid. None where a paid line's row is no longer there to take it.
std::optional<StoredOrder> settled(Venue &venue, const StoredOrder &order, const Value &data)
{
    StoredOrder left = copyOf(order);
    applyChanges(venue, left, data["articles_changed"].items());
    if (!takePaidLines(left, data["articles"].items()))
        return std::nullopt;
    return left;
}

} // namespace

Record Till::positionRecord(const StoredOrder &order) const
{
    const Table *table = m_venue.table(order.positionId);
    const double total = order.total();
    return {{"position_id", order.positionId},
            {"place_id", table ? table->placeId : 0},
            {"name", order.name},
            {"invoice_id", order.invoiceId},
            {"invoice_status", order.invoiceId > 0 ? 1 : 0},
            {"price", total},
            {"price_f", total},
            {"customer_id", order.customerId},
            {"customer_name",
             order.customerId > 0 ? m_venue.customer(order.customerId)["customer_name"].toString() : ""},
            {"user_id", order.userId},
            {"user_name", m_venue.user(order.userId)["name"].toString()},
            {"registration_app_uid", m_venue.registerId},
            {"timestamp", order.timestamp},
            {"loc_name", order.localName},
            {"loc_timestamp", order.localTimestamp},
            {"app_name", DeviceName},
            {"cinvoice_id", order.invoiceId},
            {"isLocalOrder", false}};
}

Record Till::listTables(const Value &)
{
    List rows;
    for (const Table &table : m_venue.tables) {
        const StoredOrder *order = m_venue.orderOn(table.positionId);
        rows.addItem(
            positionRecord(order ? *order : StoredOrder{.positionId = table.positionId, .name = table.name}));
    }
    return {{"payload", rows}};
}

Record Till::listOrders(const Value &data)
{
    List rows;
    for (const StoredOrder &order : m_venue.orders) {
        if (isVisibleTo(order, data.isRecord() ? data["user_id"] : data))
            rows.addItem(positionRecord(order));
    }
    return {{"payload", rows}};
}

Record Till::listRows(const Value &data)
{
    const StoredOrder *order = m_venue.order(data["invoice_id"].toId());
    return {{"payload", order ? List(order->rows) : List()}};
}

Record Till::open(const Value &data)
{
    const StoredOrder *order = m_venue.order(data["invoice_id"].toId());
    return order && isVisibleTo(*order, data["user_id"])
               ? done()
               : refusal(QORProtocol::OpenPosition, ChangedMeanwhile);
}

Record Till::save(const Value &data)
{
    if (isStale(m_venue, data))
        return refusal(QORProtocol::SavePosition, ChangedMeanwhile);

    const StoredOrder *source = m_venue.order(sourceOf(data));
    StoredOrder order = orderFor(m_venue, destinationOf(m_venue, data, source), source, data);
    if (data["customer_id"].toId() > 0)
        order.customerId = data["customer_id"].toId();
    appendLines(m_venue, order, data["articles"].items());
    if (source && source->invoiceId != order.invoiceId)
        m_venue.removeOrder(source->invoiceId);
    store(m_venue, order);

    const Ticket ticket = sendToKitchen(order.title(), data);
    orderSaved.raise({.invoiceId = order.invoiceId,
                      .table = ticket.table,
                      .deviceId = data["IUID"].toString(),
                      .userId = ticket.userId,
                      .userName = m_venue.user(ticket.userId)["name"].toString(),
                      .lines = ticket.lines});
    return done();
}

Record Till::cancel(const Value &data)
{
    const Id invoiceId = data["invoice_id"].toId();
    if (invoiceId > 0 && !m_venue.order(invoiceId))
        return refusal(QORProtocol::CancelPosition, ChangedMeanwhile);

    m_venue.removeOrder(invoiceId);
    sendToKitchen(data["position"]["name"].toString(), data);
    return done();
}

Record Till::pay(const Value &data)
{
    if (isStale(m_venue, data))
        return refusal(QORProtocol::InvoicePosition, AlreadyInvoiced);

    StoredOrder *order = m_venue.order(sourceOf(data));
    const std::optional<StoredOrder> left = order ? settled(m_venue, *order, data) : std::nullopt;
    if (order && !left)
        return refusal(QORProtocol::InvoicePosition, AlreadyInvoiced);

    sendToKitchen(order ? order->title() : data["position"]["loc_name"].toString(), data);
    const Invoice invoice = writeInvoice(order ? order->invoiceId : 0, data);
    if (left && std::ranges::all_of(left->rows, isSubLine))
        m_venue.removeOrder(left->invoiceId);
    else if (left)
        *order = *left;

    const Record paper{{"invoice_str", invoice.receipt}, {"invoice_qr", invoice.qrCode}};
    return {{"payload", Record{{"invoice_error", 0},
                               {"invoice_device", DeviceName},
                               {"invoice_obj", Record{{"invoice_obj", paper}}}}}};
}

Ticket Till::sendToKitchen(const QString &table, const Value &data)
{
    Ticket ticket{table, data["user_id"].toId(), data["articles_changed"].items()};
    std::erase_if(ticket.lines, [](const Value &line) { return amountIn(line["qty"]) == 0; });
    if (ticket.lines.empty())
        return ticket;

    show(ticketText(m_venue, ticket));
    if (m_keepsHistory)
        m_tickets.push_back(ticket);
    return ticket;
}

Invoice Till::writeInvoice(Id orderId, const Value &data)
{
    Invoice invoice{.number = ++m_invoiceCount,
                    .orderId = orderId,
                    .userId = data["user_id"].toId(),
                    .customerId = data["customer_id"].toId(),
                    .paymentId = data["payment_id"].toId(),
                    .amount = numbers::roundFixed(amountIn(data["price_f"]), 2),
                    .lines = data["articles"].items()};
    invoice.receipt = receiptText(m_venue, invoice);
    invoice.qrCode =
        QString("%1/%2/%3")
            .arg(m_venue.registerId, QString::number(invoice.number), numbers::toFixed(invoice.amount, 2));

    show(invoice.receipt);
    if (m_keepsHistory)
        m_invoices.push_back(invoice);
    return invoice;
}

} // namespace qor::standin
