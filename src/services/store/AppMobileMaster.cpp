/*
 * Reads and writes AMF3-encoded values in the persistent store and appends to the debug log.
 * SaveData() and ReadData() wrap writeValue() and readValue(), turning their failures into a log
 * line and a plain result. Each write first tries to read the installation record through
 * storeProblem(), so a store that has become unreadable is left as it is.
 */
#include "services/store/AppMobileMaster.h"

#include "platform/amf3/Amf3.h"
#include "platform/device/Device.h"
#include "platform/files/StorageFolder.h"
#include "platform/store/LocalStore.h"
#include "services/store/InstallationId.h"
#include "services/store/LogTime.h"

#include <QFile>

namespace qor {

namespace {

// Keeps three outcomes apart: a failure for an unreadable store or damaged bytes, null for a key
// without a value, and otherwise the decoded value.
Result<Value> readValue(const QString &key)
{
    const auto stored = LocalStore::read(key);
    if (!stored)
        return stored.failure();
    const std::optional<QByteArray> &bytes = *stored;
    if (!bytes)
        return Value(nullptr);
    if (const auto value = amf3::decode(*bytes))
        return *value;
    return Failure{QString("The stored value %1 is damaged.").arg(key)};
}

Status writeValue(const QString &key, const Value &value)
{
    // Only the record under DATA is tested: damaged bytes under another key do not stop a write to
    // that key, which replaces them.
    if (const QString problem = AppMobileMaster::storeProblem(); !problem.isEmpty())
        return Failure{problem};
    return LocalStore::write(key, amf3::encode(value.isNothing() ? Value("") : value));
}

} // namespace

AppMobileMaster::AppMobileMaster()
{
    UAIDGet();
    Device::current().setKeepAwake(false);
}

void AppMobileMaster::UAIDGet()
{
    const auto id = installationId();
    // A failure empties UAID instead of leaving an earlier id.
    UAID = id ? *id : QString();
    if (!id)
        LogToFile("ERROR: no installation id: " + id.error());
}

bool AppMobileMaster::SaveData(const Value &value, const QString &key)
{
    const Status written = writeValue(key, value);
    if (!written)
        LogToFile(QString("ERROR: %1 was not stored: %2").arg(key, written.error()));
    return bool(written);
}

Value AppMobileMaster::ReadData(const QString &key)
{
    const auto value = readValue(key);
    if (value)
        return *value;
    LogToFile(QString("ERROR: %1 cannot be read: %2").arg(key, value.error()));
    return nullptr;
}

QString AppMobileMaster::storeProblem()
{
    // The installation record is the one value that the waiter cannot simply choose again.
    return readValue(StoreKey::Data).error();
}

void AppMobileMaster::LogToFile(const QString &message)
{
    QFile log(StorageFolder::path(LogFile));
    if (log.open(QIODevice::Append))
        log.write((logTime() + " - " + message + "\r\n").toUtf8());
}

QString AppMobileMaster::Quote(const QString &text)
{
    if (text.size() <= QuotedLength)
        return text;
    // A text of 250 characters becomes its first 200 and then ... [250 characters].
    return text.left(QuotedLength) + QString("... [%1 characters]").arg(text.size());
}

QString AppMobileMaster::MashineDetails()
{
    const DeviceInfo info = Device::current().info();
    // One arg() call fills all six places in a single pass, so a % in a device's text is not taken
    // for a place.
    return QString("\nVMver.: %1 [%2]\nArch.: %3 / %4\nOS: %5 / logged in as '%6'")
        .arg(info.virtualMachineVersion, info.runtimeVersion, info.architecture,
             QString(info.supports64Bit ? "64bit" : "32bit"), info.operatingSystem, info.homeFolderName);
}

QString AppMobileMaster::ServerString()
{
    return Device::current().info().capabilities;
}

Record AppMobileMaster::GetStats()
{
    return {};
}

} // namespace qor
