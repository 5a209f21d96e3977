#include "platform/crypto/Ciphers.h"
#include "platform/crypto/Random.h"
#include "platform/crypto/Rsa.h"
#include "platform/files/Compression.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

using namespace crypto;

TEST(Des, GivesTheBytesOfSingleDes)
{
    // From "openssl enc -des-cbc". The 16 bytes take a whole block of padding.
    const QByteArray plain = "Račun 12,50 EUR";
    const QByteArray cipher = QByteArray::fromHex("1d941df234e7a983ffefafdf5b66b45d99e0a534152663e7");
    const QByteArray iv = QByteArray::fromHex("0102030405060708");
    EXPECT_EQ(desCbcEncrypt(plain, "k3y! AbZ", iv), cipher);
    EXPECT_EQ(desCbcDecrypt(cipher, "k3y! AbZ", iv), plain);

    EXPECT_EQ(desCbcEncrypt({}, "k3y! AbZ", iv).value().size(), 8);
    EXPECT_FALSE(desCbcEncrypt(plain, "short", iv));
    EXPECT_FALSE(desCbcDecrypt(cipher.chopped(1), "k3y! AbZ", iv));
}

TEST(AesGcm, NeverRepeatsItselfAndNoticesEveryChangedByte)
{
    const QByteArray key = randomBytes(aesKeySize);
    const QByteArray sealed = aesGcmSeal("token", key).value();
    EXPECT_EQ(aesGcmOpen(sealed, key), "token");
    EXPECT_NE(aesGcmSeal("token", key), sealed);
    EXPECT_FALSE(aesGcmOpen(sealed, randomBytes(aesKeySize)));
    for (qsizetype i = 0; i < sealed.size(); ++i) {
        QByteArray changed = sealed;
        changed[i] = static_cast<char>(changed[i] ^ 1);
        EXPECT_FALSE(aesGcmOpen(changed, key)) << i;
        EXPECT_FALSE(aesGcmOpen(sealed.first(i), key)) << i;
    }
}

TEST(Rsa, EncryptsUnderAKeyAnywhereInAText)
{
    const RsaKeyPair keys = rsaGenerateKeyPair(1024);
    const QByteArray &pem = keys.publicPem;
    for (const QByteArray &text :
         {pem, "<pre>" + pem.trimmed() + "</pre>", QByteArray(pem).replace("\n", "\r\n")})
        EXPECT_EQ(rsaDecrypt(rsaEncrypt("key=1", text).value(), keys.privatePem), "key=1");

    for (const QByteArray &text : {QByteArray(), pem.right(60), pem.left(60) + pem.right(60)})
        EXPECT_FALSE(rsaEncrypt("key=1", text));
    EXPECT_TRUE(rsaEncrypt(QByteArray(117, 'x'), pem)) << "PKCS#1 v1.5 takes 11 of the 128 bytes";
    EXPECT_FALSE(rsaEncrypt(QByteArray(118, 'x'), pem));
}

TEST(Zlib, SpeaksTheBareFormatAndRefusesDamageAndBombs)
{
    const QByteArray abc = QByteArray::fromHex("789c4b4c4a0600024d0127");
    EXPECT_EQ(zlib::uncompress(abc), "abc");
    EXPECT_EQ(zlib::uncompress(zlib::compress({})), QByteArray());
    EXPECT_FALSE(zlib::uncompress(abc.chopped(1)));
    EXPECT_FALSE(zlib::uncompress({}));

    const QByteArray large(1'000'000, 'x');
    EXPECT_TRUE(zlib::uncompress(zlib::compress(large), large.size()) == large);
    EXPECT_FALSE(zlib::uncompress(zlib::compress(large), large.size() - 1));
}

} // namespace
} // namespace qor::test
