/*
 * Builds the request as text: attributes from the client record, the clock and the device
 * description, then the payload. The description is percent-encoded as a whole before it becomes
 * an attribute, so its own "&" and "=" travel as %26 and %3D.
 */
#include "shell/vendor/DataRequest.h"

#include "platform/time/Clock.h"
#include "services/package/AppInfo.h"
#include "services/store/AppMobileMaster.h"

namespace qor {
namespace {

/// As the escape function of ECMA-262 does it, which is what the server undoes.
QString percentEncoded(const QString &text)
{
    constexpr QStringView keptMarks = u"@*_+-./";
    QString encoded;
    for (const QChar character : text) {
        const unsigned code = character.unicode();
        // The limit of 0x80 is needed because isLetterOrNumber() also accepts letters such as "é".
        // That one becomes %E9, a space %20 and "č" %u010D.
        if (code < 0x80 && (character.isLetterOrNumber() || keptMarks.contains(character)))
            encoded += character;
        else
            encoded += code < 0x100 ? QString::asprintf("%%%02X", code) : QString::asprintf("%%u%04X", code);
    }
    return encoded;
}

QString appData()
{
    const Record statistics = AppMobileMaster::GetStats();
    QString text = QStringLiteral("str=0");
    // A statistic that is missing is sent as the word "undefined", so the four keys are present in
    // a fixed order.
    for (const QString key : {"firstRun", "lastRun", "timesRun", "updateLog"})
        text += u'&' + key + u'=' + (statistics.has(key) ? statistics[key].toString() : "undefined");
    text += "&mashine=" + AppMobileMaster::MashineDetails();
    text += "&ver=" + OperatingSystem::getAppInfo()["version"].toString();
    text += "&server=" + AppMobileMaster::ServerString();
    text += "&uaid=" + AppMobileMaster::UAID;
    return text;
}

QString attribute(const QString &name, const Value &value)
{
    return QStringLiteral(" %1=\"%2\"").arg(name, value.toString().toHtmlEscaped());
}

QString dataSection(QString payload)
{
    // "]]>" would end the section early, so it is split over two: "a]]>b" becomes
    // "a]]]]><![CDATA[>b", which a parser joins to "a]]>b" again.
    return "<data><![CDATA[" + payload.replace("]]>", "]]]]><![CDATA[>") + "]]></data>";
}

} // namespace

QString dataRequestDocument(const Record &client, const QString &name, const QString &payload)
{
    QString document = QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?><request)");
    document += attribute("token", client["token"]);
    document += attribute("id", client["cmp_taxnum"]);
    document += attribute("country", client["cmp_country"]);
    document += attribute("timestamp", Clock::current().now().toSecsSinceEpoch());
    document += attribute("appdata", percentEncoded(appData()));
    document += attribute("name", name);
    return document + u'>' + dataSection(payload) + "</request>";
}

} // namespace qor
