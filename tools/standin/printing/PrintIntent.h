#pragma once

#include <QString>

#include <optional>

namespace qor::standin {

/// What the printing app of a payment terminal is handed.
struct PrintIntent {
    QString action;
    QString category;
    QString component;
    QString receipt; ///< With "##QR_CODE##" where the code goes.
    QString qrCode;
    std::optional<qint64> cents; ///< The amount to charge to a card.
};

/// Nothing for a text that is no well-formed print intent.
std::optional<PrintIntent> decodeIntent(const QString &uri);

/// The paper that would come out of the printer, and the amount charged.
QString printout(const PrintIntent &intent);

} // namespace qor::standin
