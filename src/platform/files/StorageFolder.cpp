#include "platform/files/StorageFolder.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>

namespace qor::StorageFolder {
namespace {

QString chosen;

/// Such as /tmp, which others would lose if it were closed.
bool isForAllUsers(const QString &folder)
{
    struct stat status = {};
    return stat(QFile::encodeName(folder).constData(), &status) == 0 && (status.st_mode & S_ISVTX);
}

Status prepare(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return Failure{"cannot make the storage folder " + folder};
    if (isForAllUsers(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return Failure{QString("cannot close the storage folder %1 to other users").arg(folder)};
    return {};
}

} // namespace

Status set(const QString &folder)
{
    chosen = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                              : QDir(folder).absolutePath();
    return prepare(chosen);
}

QString path(const QString &name)
{
    // A folder that could not be made shows in the failure of whatever uses the path.
    if (chosen.isEmpty())
        std::ignore = set({});
    return name.isEmpty() ? chosen : chosen + u'/' + name;
}

} // namespace qor::StorageFolder
