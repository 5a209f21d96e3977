/*
 * Checks the library's codes: short texts for numbers, random vouchers, hashes and Base64, message
 * headers, and QR codes as printer commands and as pictures. Fixed inputs are compared with exact
 * results, while random codes are matched against a pattern.
 */
#include "model/functions/Encodings.h"
#include "model/library/Cases.h"
#include "model/library/codes/Envelopes.h"
#include "model/library/codes/HumanCodes.h"
#include "model/library/codes/QrCodes.h"
#include "model/library/codes/Transcoding.h"
#include "model/state/AppVars.h"

#include <QRegularExpression>

#include <climits>

using namespace qor;
using namespace qor::AppFunctions;
using test::expectAll;

// The digits start at "1" for zero and there are 34 of them, whatever the name says: 33 is still
// one character and 34 is "21". 1000 is 29 * 34 + 14, written "XF".
TEST(LibraryCodes, WritesNumbersForPeople)
{
    const std::pair<int, QString> cases[] = {{0, "1"}, {33, "s"}, {34, "21"}, {1000, "XF"}, {-1, "-2"}};
    for (const auto &[number, text] : cases) {
        EXPECT_EQ(Base33HumanEncoder_encode(number), text);
        EXPECT_EQ(Base33HumanEncoder_decode(text), number);
    }
    // INT_MIN has no positive counterpart in an int, so a plain change of sign would overflow on
    // the way.
    EXPECT_EQ(Base33HumanEncoder_decode(Base33HumanEncoder_encode(INT_MIN)), INT_MIN);
    EXPECT_EQ(Base33HumanEncoder_decode(""), 0);
    EXPECT_THROW(Base33HumanEncoder_decode("O"), std::invalid_argument);
}

TEST(LibraryCodes, RandomCodesHoldNoConfusableCharacter)
{
    // The class also excludes the dash, so a dash can stand only between groups, and the anchors
    // make the pattern cover the whole code.
    const QRegularExpression guid("^([^01256BD-]{8}-){3}[^01256BD-]{8}$");
    const QRegularExpression voucher("^[^01256BD-]{7,11}-[^01256BD-]{4,12}-[^01256BD-]{6,10}$");
    // One random code could pass by luck; a hundred make a stray character likely to show.
    for (int round = 0; round < 100; ++round) {
        EXPECT_TRUE(GUIDforHumans().contains(guid));
        EXPECT_TRUE(VoucherCode().contains(voucher));
    }
}

TEST(LibraryCodes, Transcodes)
{
    // The text hash covers a two-byte length, high byte first, and then the UTF-8 bytes: "č" is
    // hashed as 0002 c48d. A text of 65536 bytes no longer fits that length and gives an empty
    // hash.
    expectAll({
        {StringToByteArray("é", "ISO-8859-1"), QByteArray("\xE9")},
        {StringToByteArray("é", "no such set"), QByteArray()},
        {Base64encoded_to_Base64urlencoded(Base64EncodeObject("č?>>>??")), Base64url_encode("č?>>>??")},
        {Base64url_decode(Base64url_encode("č?>>>??")), "č?>>>??"},
        {SHA256HashString("č"), SHA256HashBytes(QByteArray::fromHex("0002c48d"))},
        {SHA256HashString(QString(65536, 'a')), ""},
        {MD5HashString("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {bool(JSONDecode("{")), false},
    });
}

TEST(LibraryCodes, PacksAndParsesHeaders)
{
    using namespace QORProtocol;
    const QString &mark = AppVars::SafeString;
    // QORData takes the first entry as header and the rest, in reverse order, as payload. With a
    // header alone the payload is null, with no entries it is an empty array. A missing UID is
    // read as the word "undefined".
    expectAll({
        {QORData({"a", "b", "c"}), Record{{"header", "a"}, {"payload", Array{"c", "b"}}}},
        {QORData({"a"})["payload"], nullptr},
        {QORData()["payload"], Array()},
        {ParseRequestHeader("a" + mark + "b" + mark + "c"), Record{{"type", "a"}, {"UID", "b"}}},
        {ParseRequestHeader("a"), Record{{"type", "a"}, {"UID", "undefined"}}},
    });
}

TEST(LibraryCodes, ThePrinterCommandCountsTheTextsBytes)
{
    // The length field is the byte count plus 3, low byte first. "č" is one character but two
    // bytes, hence 0500.
    EXPECT_EQ(StringToESCPOSQRCode_RongtaRPP("č"),
              QByteArray::fromHex("1b3301 1d286b0300314305 1d286b0300314530 1d286b0500315030c48d0a 1b6101"
                                  "1d286b0300315230 1d286b0300315130 130a1032 1b6405"));
    // 400 + 3 is 403, or 0x0193, sent as 9301.
    EXPECT_TRUE(StringToESCPOSQRCode_RongtaRPP(QString(400, 'x'))
                    .contains(QByteArray::fromHex("1d286b9301315030") + QByteArray(400, 'x') + '\n'));
    // 65533 + 3 is 65536, one more than two length bytes can hold, so no command is made.
    EXPECT_TRUE(StringToESCPOSQRCode_RongtaRPP(QString(65533, 'x')).isEmpty());
}

TEST(LibraryCodes, DrawsACentredQrCodeInsideItsQuietZone)
{
    // 21 modules and a border of 4 make 29, each of 10 pixels.
    const QImage picture = QRCoder("table 7", 310, 290);
    // The 290 pixel code leaves 20 spare across, 10 on each side. With the 40 pixel border the
    // dark modules run from x = 50 to 259 and start at y = 40. A picture of 20 pixels cannot give
    // 29 modules a pixel each, so it stays null.
    expectAll({
        {picture.size() == QSize(310, 290) && !picture.hasAlphaChannel(), true},
        {picture.pixel(49, 40), 0xFFFFFFFF},
        {picture.pixel(50, 40), 0xFF000000},
        {picture.pixel(259, 40), 0xFF000000},
        {picture.pixel(260, 40), 0xFFFFFFFF},
        {QRCoder("table 7", 0, 100).isNull(), true},
        {QRCoder("table 7", 20, 20).isNull(), true},
        {QRCoder(QString(4000, 'x'), 500, 500).isNull(), true},
    });
}
