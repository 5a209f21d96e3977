/*
 * Keeps named byte arrays in a single file, encrypted if the keyring can hold a key and plain
 * otherwise. Nothing is cached: each call goes through load(), which picks the file or creates a
 * store, and write() then saves the whole record again. The key inside Store decides which file
 * save() writes, so a store returns to the file it came from.
 */
#include "platform/store/LocalStore.h"

#include "platform/amf3/Amf3.h"
#include "platform/crypto/Ciphers.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "platform/store/StoreKey.h"

#include <QFileInfo>

// Both files hold one AMF3 record of byte arrays. The fallback file is just that; the encrypted one is
// the signature, the id of its key, and the sealed record.
namespace qor::LocalStore {
namespace {

constexpr QByteArrayView signature = "QORSTORE1";
constexpr qsizetype headSize = signature.size() + StoreKey::idSize;

struct Store {
    Record entries;
    std::optional<StoreKey> key; ///< None for the fallback file.
};

bool exists(const char *file)
{
    const QFileInfo info(StorageFolder::path(file));
    // exists() follows links and is false for a dangling one. Counting the link itself means that
    // such a store fails to load instead of being taken for absent and replaced.
    return info.exists() || info.isSymLink();
}

Failure damaged(const char *file)
{
    return {QString("the store %1 is damaged").arg(StorageFolder::path(file))};
}

Result<Store> parse(const char *file, const QByteArray &bytes, std::optional<StoreKey> key)
{
    const std::optional<Value> entries = amf3::decode(bytes);
    // Checked for all entries here, so that read() can call asBytes() without looking at the type.
    if (!entries || !entries->isRecord()
        || !std::ranges::all_of(entries->asRecord().values(), &Value::isBytes))
        return damaged(file);
    return Store{entries->asRecord(), std::move(key)};
}

Result<Store> loadEncrypted()
{
    const Result<QByteArray> bytes = files::read(StorageFolder::path(encryptedFile));
    if (!bytes)
        return bytes.failure();
    // The length must be checked first, as sliced() requires its range to lie within the bytes.
    if (bytes->size() < headSize || !bytes->startsWith(signature))
        return damaged(encryptedFile);

    const Result<StoreKey> key = StoreKey::find(bytes->sliced(signature.size(), StoreKey::idSize));
    if (!key)
        return key.failure();
    // GCM authenticates what it opens, so altered bytes or a wrong key give nothing instead of
    // garbage.
    const std::optional<QByteArray> plain = crypto::aesGcmOpen(bytes->sliced(headSize), key->secret);
    return plain ? parse(encryptedFile, *plain, *key) : damaged(encryptedFile);
}

Result<Store> loadFallback()
{
    // load() also comes here when only fallbackIdFile exists; the store is then empty, not
    // damaged.
    if (!exists(fallbackFile))
        return Store();
    const Result<QByteArray> bytes = files::read(StorageFolder::path(fallbackFile));
    return bytes ? parse(fallbackFile, *bytes, std::nullopt) : bytes.failure();
}

Status save(const Store &store)
{
    const QByteArray plain = amf3::encode(store.entries);
    if (!store.key)
        return files::writeAtomically(StorageFolder::path(fallbackFile), plain);

    const std::optional<QByteArray> sealed = crypto::aesGcmSeal(plain, store.key->secret);
    if (!sealed)
        return Failure{"the store cannot be encrypted"};
    return files::writeAtomically(StorageFolder::path(encryptedFile),
                                  signature.toByteArray() + store.key->id + *sealed);
}

/// An encrypted store is written at once, or each look at it would leave another key in the keyring.
Result<Store> create()
{
    // There are three outcomes: a failure is passed on, a key gives an encrypted store, and no key
    // gives an empty fallback store that is not written until the first write().
    const Result<std::optional<StoreKey>> key = StoreKey::create();
    if (!key)
        return key.failure();
    const Store store{.key = *key};
    if (const Status saved = store.key ? save(store) : Status(); !saved)
        return saved.failure();
    return store;
}

Result<Store> load()
{
    // In a folder that cannot be searched, the files below would seem absent and a new store would
    // be created over an existing one.
    if (const QFileInfo folder(StorageFolder::path()); !folder.isDir() || !folder.isExecutable())
        return Failure{"cannot open the storage folder " + folder.filePath()};
    // The encrypted file wins if both are there.
    if (exists(encryptedFile))
        return loadEncrypted();
    return exists(fallbackFile) || exists(fallbackIdFile) ? loadFallback() : create();
}

} // namespace

Result<Kind> kind()
{
    const Result<Store> store = load();
    if (!store)
        return store.failure();
    return store->key ? Kind::Encrypted : Kind::Fallback;
}

Result<std::optional<QByteArray>> read(const QString &key)
{
    const Result<Store> store = load();
    if (!store)
        return store.failure();
    // A key that was not stored gives an empty optional, which callers can tell apart from a store
    // that cannot be read.
    return store->entries.has(key) ? std::optional(store->entries[key].asBytes()) : std::nullopt;
}

Status write(const QString &key, const QByteArray &bytes)
{
    Result<Store> store = load();
    if (!store)
        return store.failure();
    // Replaces an earlier value under the same key; the other entries are written back as they
    // were loaded.
    store->entries.set(key, bytes);
    return save(*store);
}

} // namespace qor::LocalStore
