#pragma once

#include <QString>

namespace qor {

/// The intent URIs that hand a receipt to the printing app of a payment terminal.
QString sunmiIntent(const QString &receipt, const QString &qr);
/// For the PAX A920 and the CASTLES SATURN1000. An amount, in hundredths, has the guest's card charged.
QString cardTerminalIntent(const QString &receipt, const QString &qr, const QString &amount);

/// What the printing app is handed: a printer test, or the receipt of an order. A failure may be heard long
/// after the receipt went, with the next order on the screen, so it names the order that it is about.
struct PrintJob {
    enum class Kind { Test, Receipt };

    static PrintJob test() { return {}; }
    static PrintJob receipt(const QString &order, const QString &total)
    {
        return {Kind::Receipt, order, total};
    }

    Kind kind = Kind::Test;
    QString order; ///< Its table or name.
    QString total; ///< As printed.
};

/// Hands the intent to the device, and reports it if that turns out not to have worked.
void sendPrintIntent(const QString &uri, const PrintJob &job);
/// Logs the reason, and tells the waiter that nothing was printed or charged here.
void reportNotPrinted(const QString &reason, const PrintJob &job);

} // namespace qor
