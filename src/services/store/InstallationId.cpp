/*
 * Finds this installation's id or makes it once. installationId() asks LocalStore for its kind and
 * looks in the encrypted store or in a file; a place that holds no id yet gets one from
 * storeNewId(). A failure to read is returned, not answered with a new id, since that would
 * replace the one already given.
 */
#include "services/store/InstallationId.h"

#include "platform/crypto/Digest.h"
#include "platform/crypto/Random.h"
#include "platform/device/Device.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "platform/store/LocalStore.h"
#include "platform/value/Value.h"
#include "services/store/LogTime.h"

#include <QFile>

namespace qor {

namespace {

constexpr auto IdKey = "UAID";

QString newId()
{
    const DeviceInfo info = Device::current().info();
    // Devices of one model that start in the same second may share all the rest of the seed; the
    // random fraction sets them apart.
    const QString seed = logTime() + info.runtimeVersion + info.architecture + info.operatingSystem
                         + info.capabilities + info.virtualMachineVersion
                         + Value(crypto::randomFraction()).toString();
    return crypto::sha256Hex(seed.toUtf8());
}

Result<QString> storeNewId(const std::function<Status(const QByteArray &)> &write)
{
    const QString id = newId();
    // An id that could not be stored is not handed out, as the next start would make another.
    if (const Status written = write(id.toUtf8()); !written)
        return written.failure();
    return id;
}

Result<QString> idFromStore()
{
    const auto stored = LocalStore::read(IdKey);
    if (!stored)
        return stored.failure();
    if (const QByteArray id = stored->value_or(QByteArray()); !id.isEmpty())
        return QString::fromUtf8(id);
    return storeNewId([](const QByteArray &id) { return LocalStore::write(IdKey, id); });
}

Result<QString> idFromFile()
{
    const QString path = StorageFolder::path(LocalStore::fallbackIdFile);
    if (!QFile::exists(path))
        return storeNewId([&](const QByteArray &id) { return files::writeAtomically(path, id); });
    const auto id = files::read(path);
    if (!id)
        return id.failure();
    return QString::fromUtf8(*id);
}

} // namespace

Result<QString> installationId()
{
    const auto kind = LocalStore::kind();
    if (!kind)
        return kind.failure();
    return *kind == LocalStore::Kind::Encrypted ? idFromStore() : idFromFile();
}

} // namespace qor
