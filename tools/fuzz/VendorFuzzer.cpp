/*
 * Checks the vendor reply parser on arbitrary bytes and, beyond crashes, enforces two rules: a
 * reply signed with the expected key passes or fails by its content alone, and one signed with
 * another key is refused.
 */
#include "fuzz/Fuzzer.h"
#include "platform/amf3/Amf3.h"
#include "platform/value/Dump.h"
#include "shell/vendor/DataReply.h"
#include "standin/vendor/VendorWire.h"
#include "standin/venue/Demo.h"

namespace qor::fuzz {
namespace {

constexpr auto Signature = "signature";

// Dumps the accepted rows although the text is unused, so that their contents are read as well.
bool isAccepted(const QByteArray &reply)
{
    const std::optional<Values> rows = checkDataReply(reply, Signature);
    if (rows)
        dump(List(*rows));
    return rows.has_value();
}

} // namespace

QByteArrayList seeds()
{
    const List customers = standin::demo::venue().clients;
    QByteArrayList seeds;
    for (const Value &content : Values{customers, Array(customers.items()), customers.items().front()})
        seeds << amf3::encode(content) << standin::signedReply(amf3::encode(content), Signature);
    return seeds;
}

/// As the whole reply, and as the content of a signed one, since no mutation gets past the digest.
void run(const QByteArray &input)
{
    // The outcome is ignored, because an input may itself be a correctly signed reply, as half of
    // the seeds are.
    isAccepted(input);
    if (isAccepted(standin::signedReply(input, Signature)) != amf3::decode(input).has_value())
        qFatal("A signed reply must be accepted exactly when its content decodes");
    if (isAccepted(standin::signedReply(input, "forged")))
        qFatal("A forged reply was accepted");
}

} // namespace qor::fuzz
