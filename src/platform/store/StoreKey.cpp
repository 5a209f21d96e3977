#include "platform/store/StoreKey.h"

#include "platform/config/Configuration.h"
#include "platform/crypto/Ciphers.h"
#include "platform/crypto/Random.h"
#include "platform/store/Keyring.h"

namespace qor {
namespace {

QString entryName(const QByteArray &id)
{
    return "store-" + id.toHex();
}

} // namespace

Result<std::optional<StoreKey>> StoreKey::create()
{
    if (!Configuration::current().keyring)
        return {};

    const StoreKey key{crypto::randomBytes(idSize), crypto::randomBytes(crypto::aesKeySize)};
    const Result<bool> written = keyring::write(entryName(key.id), key.secret);
    if (!written)
        return Failure{"the keyring refuses the store's key: " + written.error()};
    if (!*written)
        return {};

    // Nothing is encrypted under a key before the keyring has shown that it gives it back.
    const Result<StoreKey> found = find(key.id);
    if (!found)
        return found.failure();
    return std::optional(*found);
}

Result<StoreKey> StoreKey::find(const QByteArray &id)
{
    // Asking the keyring runs the event loop, which a save in the middle of an order must not do.
    static StoreKey lastFound;

    if (!Configuration::current().keyring)
        return Failure{"the store is encrypted, but the configuration turns the keyring off"};
    if (lastFound.id != id) {
        const Result<QByteArray> secret = keyring::read(entryName(id));
        if (!secret)
            return Failure{"the keyring is locked, missing or without the store's key: " + secret.error()};
        lastFound = {id, *secret};
    }
    return lastFound;
}

} // namespace qor
