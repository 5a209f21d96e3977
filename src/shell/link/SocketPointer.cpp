#include "shell/link/SocketPointer.h"

#include <QAbstractSocket>
#include <QCoreApplication>

namespace qor {

void releaseSocket(QAbstractSocket *socket)
{
    socket->disconnect();
    socket->abort();
    socket->setParent(QCoreApplication::instance()); // In case the event loop never runs again.
    socket->deleteLater();
}

} // namespace qor
