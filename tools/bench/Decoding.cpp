/*
 * Compares how long the terminal's AMF3 decoder and Qt's JSON parser take to read the same three
 * lists. The replies are encoded once, before any timing, and are then read in every round whole,
 * in pieces of one TCP segment and as JSON. Each figure is the median over the rounds, in
 * milliseconds for all three lists together.
 */
#include "bench/Decoding.h"

#include "platform/amf3/Decoder.h"
#include "platform/value/Json.h"
#include "standin/venue/Venue.h"

#include <QJsonDocument>

namespace qor::bench {
namespace {

/// What one TCP segment carries over Ethernet.
constexpr qsizetype segmentSize = 1460;

// Feeds the bytes in order, the last piece being whatever is left: 3000 bytes in pieces of 1460 go
// in as 1460, 1460 and 80. The piece size must be above zero for any input that is not empty, or
// the loop would not move on. Input that ends too early throws.
Value decode(QByteArrayView bytes, qsizetype pieceSize)
{
    amf3::Decoder decoder;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        decoder.feed(bytes.sliced(at, std::min(pieceSize, bytes.size() - at)));
    if (decoder.state() != amf3::Decoder::State::Complete)
        throw std::runtime_error("A reply did not decode");
    return decoder.take();
}

/// What was read is freed after the clock has stopped, for both formats alike.
template <typename Read>
double timeReading(const QByteArrayList &replies, Read read)
{
    std::vector<decltype(read(QByteArray()))> results;
    return millisecondsOf([&] {
        for (const QByteArray &reply : replies)
            results.push_back(read(reply));
    });
}

} // namespace

DecodingFigures measureDecoding(const standin::Venue &venue, const Effort &effort)
{
    QByteArrayList replies;
    QByteArrayList jsonReplies;
    for (const List &records : {venue.articles, venue.art2art, venue.clients}) {
        const Record reply{{"type", "List"}, {"data", Record{{"payload", records}}}};
        replies.append(amf3::encode(reply));
        jsonReplies.append(json::encode(reply)->toUtf8());
    }

    Samples whole;
    Samples inPieces;
    Samples asJson;
    // The three ways take turns within a round, so a machine that slows down for a while affects
    // them all and not just one.
    for (int round = 0; round < effort.rounds; ++round) {
        whole.push_back(
            timeReading(replies, [](const QByteArray &bytes) { return decode(bytes, bytes.size()); }));
        inPieces.push_back(
            timeReading(replies, [](const QByteArray &bytes) { return decode(bytes, segmentSize); }));
        asJson.push_back(
            timeReading(jsonReplies, [](const QByteArray &text) { return QJsonDocument::fromJson(text); }));
    }
    return {median(whole), median(inPieces), median(asJson)};
}

} // namespace qor::bench
