/*
 * Encrypts and decrypts single RSA blocks and makes key pairs as PEM text. Both directions read a
 * key with readKey and share transform, which takes the matching pair of OpenSSL functions as
 * arguments. A key that cannot be read stays null until transform turns it into an empty result.
 */
#include "platform/crypto/Rsa.h"

#include "platform/crypto/OpenSsl.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace qor::crypto {
namespace {

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Context = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using Buffer = Owned<BIO, BIO_free>;

/// Without it, a text that claims to be encrypted would make OpenSSL ask at the console and wait.
int noPassword(char *, int, int, void *)
{
    return -1;
}

// The readers for public and private keys have the same signature, so either fits the parameter.
Key readKey(const QByteArray &pem, decltype(PEM_read_bio_PUBKEY) read)
{
    const Buffer buffer(BIO_new_mem_buf(pem.constData(), pem.size()));
    return Key(buffer ? read(buffer.get(), nullptr, noPassword, nullptr) : nullptr);
}

/// OpenSSL finds the markers only on lines of their own.
QByteArray publicKeyBlock(const QByteArray &text)
{
    constexpr QByteArrayView opening = "-----BEGIN PUBLIC KEY-----";
    constexpr QByteArrayView closing = "-----END PUBLIC KEY-----";
    const qsizetype first = text.indexOf(opening);
    // The search starts behind the opening marker, so a stray closing marker before it is not
    // taken.
    const qsizetype last = first < 0 ? -1 : text.indexOf(closing, first + opening.size());
    if (last < 0)
        return {};
    // Only the ends are trimmed; line breaks inside the body stay as they are.
    const QByteArray body = text.first(last).sliced(first + opening.size()).trimmed();
    return opening.toByteArray() + '\n' + body + '\n' + closing.toByteArray() + '\n';
}

std::optional<QByteArray> transform(const QByteArray &input, const Key &key,
                                    decltype(EVP_PKEY_encrypt_init) start, decltype(EVP_PKEY_encrypt) run)
{
    const Context context(key ? EVP_PKEY_CTX_new(key.get(), nullptr) : nullptr);
    // Setting the padding fails for a key that is not RSA, which rules out other key types.
    if (!context || start(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0)
        return std::nullopt;

    // The size goes in as the room available and comes back as the bytes written. With a 2048-bit
    // key there is room for 256; a decrypted text is shorter, hence the truncation.
    size_t size = EVP_PKEY_get_size(key.get());
    QByteArray output(size, Qt::Uninitialized);
    if (run(context.get(), writable(output), &size, readable(input), input.size()) <= 0)
        return std::nullopt;
    output.truncate(size);
    return output;
}

QByteArray takeContents(const Buffer &buffer)
{
    QByteArray contents(BIO_ctrl_pending(buffer.get()), Qt::Uninitialized);
    BIO_read(buffer.get(), contents.data(), contents.size());
    return contents;
}

} // namespace

std::optional<QByteArray> rsaEncrypt(const QByteArray &plain, const QByteArray &publicPem)
{
    const Key key = readKey(publicKeyBlock(publicPem), PEM_read_bio_PUBKEY);
    return transform(plain, key, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt);
}

std::optional<QByteArray> rsaDecrypt(const QByteArray &cipher, const QByteArray &privatePem)
{
    const Key key = readKey(privatePem, PEM_read_bio_PrivateKey);
    return transform(cipher, key, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt);
}

RsaKeyPair rsaGenerateKeyPair(unsigned bits)
{
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(bits)));
    const Buffer buffer(BIO_new(BIO_s_mem()));
    if (!key || !buffer)
        return {};

    RsaKeyPair pair;
    PEM_write_bio_PUBKEY(buffer.get(), key.get());
    // Reading empties the buffer, so this must come before the private key is written to it.
    pair.publicPem = takeContents(buffer);
    // Without a cipher the private key is written unencrypted.
    PEM_write_bio_PrivateKey(buffer.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    pair.privatePem = takeContents(buffer);
    return pair;
}

} // namespace qor::crypto
