#include "model/library/codes/QrCodes.h"

#include "model/pictures/NewPicture.h"

#include <QPainter>

#include <qrcodegen.hpp>

#include <optional>

namespace qor::AppFunctions {
namespace {

using qrcodegen::QrCode;
using qrcodegen::QrSegment;

/// The light border, in modules, by which a scanner finds the code.
constexpr int QuietZone = 4;

std::optional<QrCode> encode(const QString &text)
{
    constexpr int Utf8Designator = 26;
    const QByteArray bytes = text.toUtf8();
    std::vector<QrSegment> segments = QrSegment::makeSegments(bytes.constData());
    // Without the designator a scanner takes the bytes for Latin-1, or guesses.
    if (bytes.size() != text.size())
        segments.insert(segments.begin(), QrSegment::makeEci(Utf8Designator));
    try {
        return QrCode::encodeSegments(segments, QrCode::Ecc::LOW);
    } catch (const qrcodegen::data_too_long &) {
        return std::nullopt;
    }
}

void drawCentred(QImage &picture, const QrCode &code, int moduleSize)
{
    const int side = code.getSize() * moduleSize;
    QPainter painter(&picture);
    painter.translate(QPoint((picture.width() - side) / 2, (picture.height() - side) / 2));
    for (int y = 0; y < code.getSize(); ++y) {
        for (int x = 0; x < code.getSize(); ++x) {
            if (code.getModule(x, y))
                painter.fillRect(x * moduleSize, y * moduleSize, moduleSize, moduleSize, Qt::black);
        }
    }
}

/// GS ( k, the length of what follows as a low and a high byte, the QR symbol type and the function.
QByteArray qrFunction(char function, const QByteArray &arguments)
{
    const qsizetype length = arguments.size() + 2;
    return QByteArray("\035(k") + static_cast<char>(length & 0xFF) + static_cast<char>(length >> 8) + '1'
           + function + arguments;
}

} // namespace

QImage QRCoder(const QString &text, int width, int height)
{
    const std::optional<QrCode> code = encode(text);
    QImage picture = newPicture(width, height, QImage::Format_RGB32, Qt::white);
    const int side = std::min(picture.width(), picture.height());
    if (!code || side < code->getSize())
        return {};
    drawCentred(picture, *code, std::max(1, side / (code->getSize() + 2 * QuietZone)));
    return picture;
}

QByteArray StringToESCPOSQRCode_RongtaRPP(const QString &text)
{
    constexpr qsizetype LongestText = 0xFFFF - 3;
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > LongestText)
        return {};

    QByteArray commands = "\0333\001"; // lines one dot apart
    commands += qrFunction('C', "\005"); // module size
    commands += qrFunction('E', "0"); // error correction level L
    commands += qrFunction('P', '0' + bytes) + '\n'; // store the text
    commands += "\033a\001"; // centre
    commands += qrFunction('R', "0"); // ask for the size
    commands += qrFunction('Q', "0"); // print
    commands += "\023\n\0202\033d\005"; // finish and feed five lines
    return commands;
}

} // namespace qor::AppFunctions
