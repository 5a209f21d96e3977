/*
 * Makes QtKeychain's asynchronous jobs look like plain calls by running a nested event loop until
 * each job has finished. Secrets are stored as hexadecimal text.
 */
#include "platform/store/Keyring.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace qor::keyring {
namespace {

constexpr auto service = "QOR Virud";

void runToEnd(QKeychain::Job &job, const QString &entry)
{
    job.setKey(entry);
    // The callers keep the job on the stack and read its result afterwards, so it must not delete
    // itself.
    job.setAutoDelete(false);
    QEventLoop loop;
    // Queued, because a quit() that came during start() would be lost before exec() runs.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Result<QByteArray> read(const QString &entry)
{
    QKeychain::ReadPasswordJob job(service);
    runToEnd(job, entry);
    if (job.error() != QKeychain::NoError)
        return Failure{job.errorString()};
    return QByteArray::fromHex(job.textData().toLatin1());
}

Result<bool> write(const QString &entry, const QByteArray &secret)
{
    QKeychain::WritePasswordJob job(service);
    job.setTextData(secret.toHex());
    runToEnd(job, entry);
    if (job.error() == QKeychain::AccessDeniedByUser || job.error() == QKeychain::AccessDenied)
        return Failure{job.errorString()};
    return job.error() == QKeychain::NoError;
}

} // namespace qor::keyring
