#include "shell/invoicing/Invoicing.h"

#include "model/formats/Localization.h"
#include "model/order/PriceIng.h"
#include "services/dialogs/MessageBox.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"
#include "shell/invoicing/OnDevicePrinters.h"
#include "shell/invoicing/PrintIntent.h"
#include "shell/link/RequestedOrder.h"

namespace qor {
namespace {

constexpr int AlreadyPrinted = 1;
/// Stands for an answer that is no result, or whose error is no code.
constexpr int UnreadableResult = -1;

Record asResult(const Value &payload)
{
    Record result = payload.asRecord();
    const Value &error = payload["invoice_error"];
    const bool isInvoiced = payload.isRecord() && (error.isNothing() || looseEquals(error, 0));
    if (!isInvoiced && error.toInt() == 0)
        result.set("invoice_error", UnreadableResult);
    return result;
}

/// The amount in hundredths. It comes from price_f, since price may be a text in the country's format.
std::optional<QString> cardAmount(const Value &request)
{
    const Value &price = request["price_f"];
    if (price.toString().isEmpty() || !PriceIng::fitsInCents(price.toNumber()))
        return std::nullopt;
    return Localization::PrinterPrice(price.toNumber(), 2, /*withSymbol=*/false).remove('.').remove(',');
}

PrintJob receiptOf(const QORRodod &app, const Value &request)
{
    const RequestedOrder order = requestedOrder(app, request);
    return PrintJob::receipt(order.name, order.total);
}

void printOnCardTerminal(const QORRodod &app, const QString &receipt, const QString &qr, const PrintJob &job)
{
    const Value request = app.POSClient->lastRequest["data"];
    const Value method = app.PaymentMethodData(request["payment_id"].toId());
    const bool isByCard = method["name"].toString() == OnDevicePrinter::CARD_PAYMENT;
    if (const auto amount = isByCard ? cardAmount(request) : QString())
        sendPrintIntent(cardTerminalIntent(receipt, qr, *amount), job);
    else
        reportNotPrinted("the request names no amount to charge", job);
}

void printOnDevice(const QORRodod &app, const QString &printer, const Value &invoice)
{
    const QString receipt = invoice["invoice_str"].toString();
    const QString qr = invoice["invoice_qr"].toString();
    const PrintJob job = receiptOf(app, app.POSClient->lastRequest["data"]);
    if (receipt.isEmpty())
        reportNotPrinted("the register sent no receipt", job);
    else if (printer == OnDevicePrinter::SUNMI)
        sendPrintIntent(sunmiIntent(receipt, qr), job);
    else
        printOnCardTerminal(app, receipt, qr, job);
}

void sayPrintedByRegister(const QString &device, const QString &printer)
{
    QString text = Lang::labels("invoicing_success");
    if (MessageOverlay::IsVisible())
        MessageOverlay::message(text.replace("##DEVICE##", device).replace("##PRINTER##", printer));
}

void deliverReceipt(const QORRodod &app, const Record &result)
{
    using namespace OnDevicePrinter;
    app.Vibrate(AppVars::SIGNAL_OK);
    const QString printer =
        app.printerSelected ? (*app.printerSelected)["queue_name"].toString() : "NO PRINTER SELECTED!";
    if (printer == SUNMI || printer == PAXA920 || printer == SATURN1000)
        printOnDevice(app, printer, result["invoice_obj"]["invoice_obj"]);
    else
        sayPrintedByRegister(result["invoice_device"].toString(), printer);
}

void showFailure(const QORRodod &app, const Record &result)
{
    app.Vibrate(AppVars::SIGNAL_ALERT);
    const auto show = [&](const QString &title, const QString &text) {
        const QString device = " '" + result["invoice_device"].toString() + "'";
        MessageBox::show(MessageBox::MB_OK, title, text + device, {}, MessageBox::MB_CRIT);
    };
    if (result["invoice_error"].toInt() == AlreadyPrinted)
        show(Lang::alerts("invoice_already_printed.title"), Lang::alerts("invoice_already_printed.text"));
    else
        show(Lang::labels("invoicing_error"), Lang::labels("invoicing_error"));
}

} // namespace

Value takeInvoicingResult(const QORRodod &app, const Value &payload)
{
    const Record result = asResult(payload);
    if (result["invoice_error"].toInt() == 0)
        deliverReceipt(app, result);
    else
        showFailure(app, result);
    return result;
}

} // namespace qor
