#pragma once

#include <QString>

/// The queue names of the printers built into payment terminals, which head the list of printers.
namespace qor::OnDevicePrinter {

inline const QString SUNMI = QStringLiteral("SUNMI - printer on this device");
inline const QString PAXA920 = QStringLiteral("PAX A920 - printer on this device");
inline const QString SATURN1000 = QStringLiteral("CASTLES SATURN1000 - printer on this device");

/// The name of the payment method for which the last two also charge the guest's card.
inline const QString CARD_PAYMENT = QStringLiteral("Platna kartica");

} // namespace qor::OnDevicePrinter
