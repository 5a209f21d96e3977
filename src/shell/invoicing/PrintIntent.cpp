#include "shell/invoicing/PrintIntent.h"

#include "model/functions/Encodings.h"
#include "platform/device/Device.h"
#include "services/dialogs/MessageBox.h"
#include "services/language/Lang.h"
#include "services/store/AppMobileMaster.h"

#include <QRegularExpression>

namespace qor {
namespace {

constexpr auto PrinterActivity = "ded.ezozid.oziruvi/zed.uzerar.presentation.printer.view.PrinterActivity";
constexpr auto PaymentActivity = "ded.ezozid.oziruvi/zed.uzerar.presentation.pos.view.PosActivity";

/// Without the register's left margin, and with the place of the QR code and the closing line.
QString forNarrowPaper(QString receipt)
{
    static const QRegularExpression margin("(*ANYCRLF)^ {4}", QRegularExpression::MultilineOption);
    return receipt.remove(margin) + QStringLiteral("##QR_CODE##======== КРАЈ ФИСКАЛНОГ РАЧУНА =========\n");
}

QString extra(const QString &name, const QString &value)
{
    return "S." + name + "=" + AppFunctions::Base64url_encode(value) + ";";
}

QString intent(const QString &action, const QString &category, const QString &receipt, const QString &qr,
               const QString &amount)
{
    const bool charges = !amount.isEmpty();
    return "intent:#Intent;action=android.intent.action." + action + ";category=android.intent.category."
           + category + ";" + extra("InvoiceText", forNarrowPaper(receipt))
           + (charges ? extra("Amount", amount) : QString()) + extra("QRCode", qr)
           + "launchFlags=0x10000000;component=" + (charges ? PaymentActivity : PrinterActivity) + ";end";
}

} // namespace

QString sunmiIntent(const QString &receipt, const QString &qr)
{
    return intent("MAIN", "LAUNCHER", receipt, qr, {});
}

QString cardTerminalIntent(const QString &receipt, const QString &qr, const QString &amount)
{
    return intent("VIEW", "DEFAULT", receipt, qr, amount);
}

void sendPrintIntent(const QString &uri, const PrintJob &job)
{
    const auto reportFailure = [job](const Status &handedOver) {
        if (!handedOver)
            reportNotPrinted(handedOver.error(), job);
    };
    // The waiter must hear of a failure whichever screen is showing by then.
    Device::current().sendIntent(uri, reportFailure).detach();
}

void reportNotPrinted(const QString &reason, const PrintJob &job)
{
    AppMobileMaster::LogToFile("ERROR: Not printed on this device: " + reason);
    if (job.kind == PrintJob::Kind::Test)
        return void(MessageBox::alert("test_print_failed"));
    const QString text = Lang::alerts("invoice_not_printed.text");
    MessageBox::show(MessageBox::MB_OK, Lang::alerts("invoice_not_printed.title"),
                     QString(text).replace("##ORDER##", job.order).replace("##TOTAL##", job.total), {},
                     MessageBox::MB_CRIT);
}

} // namespace qor
