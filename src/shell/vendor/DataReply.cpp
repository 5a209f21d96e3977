/*
 * Checks that a reply is authentic before its content is decoded. The XML yields a digest and a
 * Base64 body; the digest is computed again over the decoded body followed by the signature, and
 * the AMF3 decoder gets the bytes after the two agree. Failures at any step end in the same empty
 * result.
 */
#include "shell/vendor/DataReply.h"

#include "model/functions/Encodings.h"
#include "platform/amf3/Amf3.h"

#include <QXmlStreamReader>

namespace qor {
namespace {

struct ReplyDocument {
    QString digest;
    QString base64;
};

std::optional<ReplyDocument> parse(const QByteArray &reply)
{
    QXmlStreamReader xml(QString::fromUtf8(reply).trimmed());
    if (!xml.readNextStartElement())
        return std::nullopt;

    ReplyDocument document{xml.attributes().value("md").toString()};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"amf_object")
            document.base64 = xml.readElementText().remove(u'\n').trimmed();
        else
            xml.skipCurrentElement();
    }
    // Reading on to the end brings out errors behind the root element, such as a second root.
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? std::nullopt : std::optional(document);
}

Values membersOf(const Value &value)
{
    if (value.isRecord())
        return value.asRecord().values();
    // An array gives its items first, then the values of its named members, whose names are lost.
    Values members = value.items();
    if (value.isArray()) {
        const Record named = value.asArray().members();
        members.insert(members.end(), named.values().begin(), named.values().end());
    }
    return members;
}

} // namespace

std::optional<Values> checkDataReply(const QByteArray &reply, const QString &signature)
{
    const auto document = parse(reply);
    if (!document || signature.isEmpty())
        return std::nullopt;

    const QByteArray content = AppFunctions::Base64Decode(document->base64);
    if (AppFunctions::SHA256HashBytes(content + signature.toUtf8()) != document->digest)
        return std::nullopt;

    const auto value = amf3::decode(content);
    return value ? std::optional(membersOf(*value)) : std::nullopt;
}

} // namespace qor
