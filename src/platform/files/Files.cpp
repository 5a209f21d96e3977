#include "platform/files/Files.h"

#include <QDir>
#include <QSaveFile>

namespace qor::files {

Result<QByteArray> read(const QString &path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        return Failure{QString("cannot read %1: %2").arg(path, file.errorString())};
    return bytes;
}

Status writeAtomically(const QString &path, const QByteArray &bytes)
{
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // Some file systems have no permissions, which is no reason to lose the contents.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (file.write(bytes) == bytes.size() && file.commit())
            return {};
    }
    return Failure{QString("cannot write %1: %2").arg(path, file.errorString())};
}

} // namespace qor::files
