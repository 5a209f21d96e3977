#include "platform/files/Files.h"

#include <QDir>
#include <QScopeGuard>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qor::files {
namespace {

Failure systemFailure()
{
    return {qt_error_string(errno)};
}

Status writeToDisk(QFile &file, const QByteArray &bytes)
{
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    if (!file.open(QFile::NewOnly | QFile::Unbuffered, ownerOnly) || file.write(bytes) != bytes.size())
        return Failure{file.errorString()};
    // Some file systems tell only now that they are full, and some cannot synchronise at all.
    return fsync(file.handle()) == 0 || errno == EINVAL ? Status() : systemFailure();
}

/// Not QSaveFile: it overlooks a full disk while it flushes, and then puts an empty file in the place of the
/// good one. Its drafts also have random names, so those of killed runs pile up.
Status replace(const QFileInfo &target, const QByteArray &bytes)
{
    if (target.exists() && !(target.isFile() && target.isWritable()))
        return Failure{"it is no writable file"};
    const int folder = open(QFile::encodeName(target.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return systemFailure();
    const auto unlock = qScopeGuard([folder] { close(folder); });
    flock(folder, LOCK_EX); // Another process would use the same draft.

    QFile draft(target.dir().filePath("." + target.fileName() + ".draft"));
    draft.remove();
    Status status = writeToDisk(draft, bytes);
    if (status
        && std::rename(QFile::encodeName(draft.fileName()).constData(),
                       QFile::encodeName(target.filePath()).constData())
               != 0)
        status = systemFailure();
    if (status)
        fsync(folder); // The new name must outlast a power cut too.
    else
        draft.remove();
    return status;
}

} // namespace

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
    const QFileInfo given(path);
    const QFileInfo target(given.isSymLink() ? given.symLinkTarget() : path);
    target.dir().mkpath(".");
    const Status replaced = replace(target, bytes);
    return replaced ? replaced : Failure{QString("cannot write %1: %2").arg(path, replaced.error())};
}

} // namespace qor::files
