/*
 * Unpacks the text of a print intent and renders what the printer would produce. The text is split
 * into named fields, whose extras are base64url, and it is refused as a whole when the receipt,
 * the QR code or a given amount cannot be read.
 */
#include "standin/printing/PrintIntent.h"

#include <QHash>
#include <QStringList>

namespace qor::standin {
namespace {

using Fields = QHash<QString, QString>;

std::optional<Fields> fieldsOf(const QString &uri)
{
    const QStringList pieces = uri.split(';');
    if (pieces.first() != "intent:#Intent" || pieces.last() != "end")
        return std::nullopt;

    Fields fields;
    // Splits at the first equals sign only, so padding survives: "S.QRCode=QUI=" gives the value
    // "QUI=". A repeated name keeps its last value.
    for (const QString &piece : pieces)
        fields.insert(piece.section('=', 0, 0), piece.section('=', 1));
    return fields;
}

std::optional<QString> extra(const Fields &fields, const QString &name)
{
    const auto field = fields.find("S." + name);
    if (field == fields.end())
        return std::nullopt;

    const auto bytes = QByteArray::fromBase64Encoding(
        field->toUtf8(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

} // namespace

std::optional<PrintIntent> decodeIntent(const QString &uri)
{
    const Fields fields = fieldsOf(uri).value_or(Fields());
    const auto receipt = extra(fields, "InvoiceText");
    const auto qrCode = extra(fields, "QRCode");
    if (!receipt || !qrCode)
        return std::nullopt;

    PrintIntent intent{fields["action"], fields["category"], fields["component"], *receipt, *qrCode};
    if (!fields.contains("S.Amount"))
        return intent;

    bool isWhole = false;
    // An amount that is present but undecodable becomes an empty text here, which fails the
    // conversion and so refuses the intent.
    intent.cents = extra(fields, "Amount").value_or("").toLongLong(&isWhole);
    return isWhole ? std::optional(intent) : std::nullopt;
}

QString printout(const PrintIntent &intent)
{
    QString paper = intent.receipt;
    paper.replace("##QR_CODE##", "[QR code: " + intent.qrCode + "]\n");
    // 1250 cents print as 12.50, and an amount of 0 still gets its line.
    if (intent.cents)
        paper += "Charged to the card: " + QString::number(*intent.cents / 100.0, 'f', 2) + '\n';
    return paper;
}

} // namespace qor::standin
