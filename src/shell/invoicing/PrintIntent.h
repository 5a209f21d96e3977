#pragma once

#include <QString>

namespace qor {

/// The intent URIs that hand a receipt to the printing app of a payment terminal.
QString sunmiIntent(const QString &receipt, const QString &qr);
/// For the PAX A920 and the CASTLES SATURN1000. An amount, in hundredths, has the guest's card charged.
QString cardTerminalIntent(const QString &receipt, const QString &qr, const QString &amount);

enum class PrintJob { Invoice, Test };

/// Hands the intent to the device, and reports it if that turns out not to have worked.
void sendPrintIntent(const QString &uri, PrintJob job);
/// Logs the reason, and tells the waiter that nothing was printed or charged here.
void reportNotPrinted(const QString &reason, PrintJob job);

} // namespace qor
