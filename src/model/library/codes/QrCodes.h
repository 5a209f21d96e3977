#pragma once

#include <QImage>

namespace qor::AppFunctions {

/// The QR code of the text, black on white and centred. A null picture when the text is too long for a
/// code, or the size gives a module less than a pixel.
QImage QRCoder(const QString &text, int width, int height);

/// The ESC/POS commands by which a Rongta RPP printer prints the text as a QR code; empty when the text is
/// too long for them. They are bytes, as a length above 127 would not survive being encoded as text.
QByteArray StringToESCPOSQRCode_RongtaRPP(const QString &text = {});

} // namespace qor::AppFunctions
