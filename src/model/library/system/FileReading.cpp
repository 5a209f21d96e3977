/*
 * Reads whole files for two callers that differ in their base folder and in whether the bytes are
 * decoded as UTF-8.
 */
#include "model/library/system/FileReading.h"

#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace qor::AppFunctions {
namespace {

QByteArray read(const QString &filename, const QDir &folder)
{
    // The URL mark may stand anywhere in the name. filePath returns an absolute name unchanged, so
    // the folder applies to relative names alone.
    const QString path =
        filename.contains("file:///") ? QUrl(filename).toLocalFile() : folder.filePath(filename);
    // A device or a pipe might never end.
    if (!QFileInfo(path).isFile())
        return {};
    const Result<QByteArray> bytes = files::read(path);
    // A failed read and an empty file look the same to the caller.
    return bytes ? *bytes : QByteArray();
}

} // namespace

QByteArray FileReadBytes(const QString &filename)
{
    return read(filename, QCoreApplication::applicationDirPath());
}

QString FileReadString(const QString &filename)
{
    return QString::fromUtf8(read(filename, StorageFolder::path()));
}

} // namespace qor::AppFunctions
