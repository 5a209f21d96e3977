/*
 * Writes a value to a file in three steps: bytesOf encodes it, contentsAfter merges it with what
 * the file holds, and the result replaces the whole file. The encoding happens during the call,
 * the merging and writing possibly later.
 */
#include "model/functions/Files.h"

#include "platform/amf3/Amf3.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "platform/time/Clock.h"

#include <QStringEncoder>

namespace qor::AppFunctions {

namespace {

/// A charset that the system does not know counts as UTF-8.
QByteArray encodeText(const QString &text, const QString &charset)
{
    QStringEncoder encoder(charset.toLatin1().constData());
    return encoder.isValid() ? QByteArray(encoder(text)) : text.toUtf8();
}

QByteArray bytesOf(const Value &contents, const QString &charset)
{
    // Types with a form of their own come first; AMF3 takes the rest.
    if (contents.isText())
        return encodeText(contents.toString(), charset);
    if (contents.isBoolean())
        return QByteArray(1, contents.toBoolean() ? '\1' : '\0');
    return contents.isBytes() ? contents.asBytes() : amf3::encode(contents);
}

QByteArray contentsAfter(const QString &mode, const QString &path, const QByteArray &bytes)
{
    if (mode == u"write")
        return bytes;
    const Result<QByteArray> before = files::read(path);
    // A file that cannot be read counts as empty, so appending can create one.
    if (!before)
        return bytes;
    // Any other mode acts as "update": "XY" over "abcdef" gives "XYcdef", and longer bytes replace
    // everything.
    return mode == u"append" ? *before + bytes : bytes + before->mid(bytes.size());
}

} // namespace

void FilePutContents(const QString &filename, const Value &contents, const QString &mode, bool async,
                     const QString &charset)
{
    // Captured by value, as the call may have returned before this runs. The old contents are read
    // only inside, so a later append sees what an earlier one wrote.
    const auto write = [mode, path = StorageFolder::path(filename), bytes = bytesOf(contents, charset)] {
        static_cast<void>(files::writeAtomically(path, contentsAfter(mode, path, bytes)));
    };
    if (async)
        Clock::nextFrame(write).detach();
    else
        write();
}

} // namespace qor::AppFunctions
