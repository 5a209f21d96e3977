#pragma once

#include <QString>

/// A name that holds "file:///" is a file URL. What is missing, a folder or unreadable reads as empty.
namespace qor::AppFunctions {

/// Any other name lies in the folder that the app is installed in.
QByteArray FileReadBytes(const QString &filename);

/// Any other name lies in the storage folder. The file is read as UTF-8.
QString FileReadString(const QString &filename);

} // namespace qor::AppFunctions
