/*
 * Moves the existing log into a compressed archive and uploads the same bytes from memory. The
 * archive on disk is the copy that remains until the server answers, so a transfer that gets no
 * answer does not lose the log. Errors of either stage go to the app's log instead of the caller.
 */
#include "shell/vendor/LogUpload.h"

#include "model/state/AppVars.h"
#include "platform/config/Configuration.h"
#include "platform/files/Compression.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "platform/http/Http.h"
#include "services/store/AppMobileMaster.h"

#include <QFile>

namespace qor {
namespace {

constexpr auto ArchiveName = "Debug2.log";
constexpr auto EndpointPath = "/b/rezevevoraz/debug.php";

/// The log is removed only once its compressed form is safely written.
Result<QByteArray> archive(const QString &logPath, const QString &archivePath)
{
    const auto log = files::read(logPath);
    if (!log)
        return log.failure();
    const QByteArray compressed = zlib::compress(*log);
    if (const Status written = files::writeAtomically(archivePath, compressed); !written)
        return written.failure();
    // When this removal fails, nothing is sent, and the log stays where the next call finds it.
    if (QFile file(logPath); !file.remove())
        return Failure{logPath + ": " + file.errorString()};
    return compressed;
}

Subscription send(const QByteArray &compressed, const QString &archivePath)
{
    const QString &endpoint = Configuration::current().debugEndpoint;
    if (endpoint.isEmpty())
        return {};

    const http::FilePart file{"QORRodod_" + AppVars::IUID, ArchiveName, compressed};
    // The leading slash of the path makes resolved() keep the endpoint's scheme and host but drop
    // its own path.
    return http::upload(
        QUrl(endpoint).resolved(QUrl(EndpointPath)), file, [archivePath](const http::Reply &reply) {
            // A status other than 0 deletes the archive, even an error such as 500, which is still
            // logged below.
            if (reply.status != 0)
                QFile::remove(archivePath);
            if (!reply.ok())
                AppMobileMaster::LogToFile(
                    QStringLiteral("ERROR: Uncaught error, %1|ioError|%2 is ErrorErrorEvent")
                        .arg(QString::number(reply.status), AppMobileMaster::Quote(reply.errorText)));
        });
}

} // namespace

Subscription uploadPreviousLog()
{
    const QString logPath = StorageFolder::path(AppMobileMaster::LogFile);
    const QString archivePath = StorageFolder::path(ArchiveName);
    if (!QFile::exists(logPath))
        return {};

    const auto compressed = archive(logPath, archivePath);
    if (compressed)
        return send(*compressed, archivePath);
    AppMobileMaster::LogToFile("ERROR: LOG ERROR, 0|IOError|" + compressed.error());
    return {};
}

} // namespace qor
