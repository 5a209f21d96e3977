/*
 * Encrypts and decrypts byte arrays through OpenSSL, with DES in CBC mode and with AES-256-GCM.
 * Each public function has start check the sizes and build a context, then run passes the whole
 * input through it. A failure in start travels on as a null context, which run turns into an empty
 * result. GCM adds one step: the tag is fetched after run when sealing, but set before run when
 * opening.
 */
#include "platform/crypto/Ciphers.h"

#include "platform/crypto/OpenSsl.h"
#include "platform/crypto/Random.h"

#include <openssl/evp.h>

namespace qor::crypto {
namespace {

constexpr qsizetype nonceSize = 12;
constexpr qsizetype tagSize = 16;

enum class Direction { Decrypt, Encrypt };
using Context = Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;

/// Null when the key or the IV is not of the cipher's size.
Context start(const EVP_CIPHER *cipher, Direction direction, QByteArrayView key, QByteArrayView iv)
{
    // OpenSSL gets bare pointers without lengths, so a short key or IV would be read past its end.
    if (key.size() != EVP_CIPHER_get_key_length(cipher) || iv.size() != EVP_CIPHER_get_iv_length(cipher))
        return nullptr;
    Context context(EVP_CIPHER_CTX_new());
    const int encrypt = direction == Direction::Encrypt;
    if (context && !EVP_CipherInit_ex(context.get(), cipher, nullptr, readable(key), readable(iv), encrypt))
        return nullptr;
    return context;
}

std::optional<QByteArray> run(const Context &context, QByteArrayView input)
{
    // Padding can add up to a block: 8 bytes under DES become 16.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    int body = 0;
    int tail = 0;
    // The final call writes the padded last block or, when decrypting, checks the padding or the
    // GCM tag. Output is returned only after that check.
    if (!context || !EVP_CipherUpdate(context.get(), writable(output), &body, readable(input), input.size())
        || !EVP_CipherFinal_ex(context.get(), writable(output) + body, &tail))
        return std::nullopt;
    output.truncate(body + tail);
    return output;
}

/// OpenSSL's default provider has no single DES. Triple DES with one key three times gives the same bytes.
Context startDes(Direction direction, const QByteArray &key, const QByteArray &iv)
{
    // An 8-byte key becomes the 24 bytes that the cipher wants; 7 bytes would become 21 and fail
    // in start.
    return start(EVP_des_ede3_cbc(), direction, key.repeated(3), iv);
}

} // namespace

std::optional<QByteArray> desCbcEncrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv)
{
    return run(startDes(Direction::Encrypt, key, iv), plain);
}

std::optional<QByteArray> desCbcDecrypt(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv)
{
    return run(startDes(Direction::Decrypt, key, iv), cipher);
}

std::optional<QByteArray> aesGcmSeal(const QByteArray &plain, const QByteArray &key)
{
    const QByteArray nonce = randomBytes(nonceSize);
    const Context context = start(EVP_aes_256_gcm(), Direction::Encrypt, key, nonce);
    const std::optional<QByteArray> cipher = run(context, plain);
    QByteArray tag(tagSize, Qt::Uninitialized);
    // The tag exists only once run has finished the encryption.
    if (!cipher || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) <= 0)
        return std::nullopt;
    return nonce + *cipher + tag;
}

std::optional<QByteArray> aesGcmOpen(const QByteArray &sealed, const QByteArray &key)
{
    // Exactly 28 bytes is valid: an empty text, sealed.
    if (sealed.size() < nonceSize + tagSize)
        return std::nullopt;
    const Context context = start(EVP_aes_256_gcm(), Direction::Decrypt, key, sealed.first(nonceSize));
    QByteArray tag = sealed.last(tagSize);
    if (!context || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) <= 0)
        return std::nullopt;
    // Of 40 sealed bytes, sliced leaves 28 and chopped leaves the 12 of ciphertext.
    return run(context, QByteArrayView(sealed).sliced(nonceSize).chopped(tagSize));
}

} // namespace qor::crypto
