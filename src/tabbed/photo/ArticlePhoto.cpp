/*
 * Writes a picture as a JPEG file under a fixed name in the storage folder, then adds the XMP tags
 * to that file. Each step runs only if the one before succeeded, and the first failure is returned
 * to the caller.
 */
#include "tabbed/photo/ArticlePhoto.h"

#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "platform/pictures/Xmp.h"
#include "platform/time/Clock.h"
#include "services/package/AppInfo.h"

#include <QBuffer>
#include <QImageWriter>

namespace qor {
namespace {

constexpr int JpegQuality = 95;

Result<QByteArray> encode(const QImage &photo)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JpegQuality);
    if (!writer.write(photo))
        return Failure{writer.errorString()};
    return buffer.data();
}

/// The photo is tied to no article or user, so the first eight are placeholders of the right form.
std::vector<xmp::Tag> tags()
{
    const Record appInfo = AppVars::getAppInfo();
    return {
        {"article_name", "Test Article"},
        {"article_ean", QString(19, u'0')},
        {"article_group_name", "Placeholder Menu"},
        {"article_family_name", "Sample"},
        {"activation_code", "00000000-0000-4000-8000-000000000000"},
        {"bu_uid", QString(90, u'0')},
        {"user_id", "0"},
        {"user_name", "Placeholder Name"},
        {"timestamp", QString::number(quint32(Clock::current().now().toSecsSinceEpoch()))},
        {"app_version", appInfo["version"].toString()},
        {"app_id", appInfo["id"].toString()},
    };
}

} // namespace

Status storeArticlePhoto(const QImage &photo)
{
    const Result<QByteArray> jpeg = encode(photo);
    if (!jpeg)
        return jpeg.failure();
    // Encoding comes before any writing, so a picture that cannot be encoded leaves the former
    // file untouched.
    const QString path = StorageFolder::path("CameraImage.jpg");
    if (Status written = files::writeAtomically(path, *jpeg); !written)
        return written;
    // The tags go into the file at this path, so it has to be written first. If this step fails,
    // the new picture has already replaced the former one.
    return xmp::writeTags(path, xmp::DublinCore, tags());
}

} // namespace qor
