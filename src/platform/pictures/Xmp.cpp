/*
 * Writes text properties into a file's XMP packet through Exempi. writeTags() starts and ends the
 * library around each call, and update() opens the file, changes the packet and stores it.
 */
#include "platform/pictures/Xmp.h"

#include <QFile>
#include <QScopeGuard>

#include <exempi/xmp.h>

#include <algorithm>
#include <memory>

namespace qor::xmp {
namespace {

using File = std::unique_ptr<std::remove_pointer_t<XmpFilePtr>, decltype(&xmp_files_free)>;
using Packet = std::unique_ptr<std::remove_pointer_t<XmpPtr>, decltype(&xmp_free)>;

bool update(const QString &path, const char *namespaceUri, const std::vector<Tag> &tags)
{
    const File file(xmp_files_open_new(QFile::encodeName(path).constData(), XMP_OPEN_FORUPDATE),
                    xmp_files_free);
    const Packet packet(xmp_new_empty(), xmp_free);
    if (!file || !packet)
        return false;
    xmp_files_get_xmp(file.get(), packet.get()); // leaves the packet empty where the file has none

    const auto set = [&](const Tag &tag) {
        return xmp_set_property(packet.get(), namespaceUri, tag.name, tag.value.toUtf8().constData(), 0);
    };
    // The first tag that cannot be set ends the chain before the packet is put back, so the file
    // keeps its old tags. Closing is part of the success, because that is when the changes are
    // written.
    return std::ranges::all_of(tags, set) && xmp_files_put_xmp(file.get(), packet.get())
           && xmp_files_close(file.get(), XMP_CLOSE_SAFEUPDATE);
}

} // namespace

Status writeTags(const QString &path, const char *namespaceUri, const std::vector<Tag> &tags)
{
    if (!xmp_init())
        return Failure{"The XMP library cannot be started"};
    // The file and packet handles are locals of update() and so are freed before the library is
    // shut down.
    const auto library = qScopeGuard(xmp_terminate);
    if (!update(path, namespaceUri, tags))
        return Failure{QStringLiteral("%1: the XMP tags cannot be written").arg(path)};
    return {};
}

} // namespace qor::xmp
