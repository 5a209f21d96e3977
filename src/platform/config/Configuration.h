#pragma once

#include "platform/Result.h"

#include <QStringList>

namespace qor {

/// The answer to the authentication challenge of one host.
struct HostLogin {
    QString host;
    QString user;
    QString password;

    bool operator==(const HostLogin &) const = default;
};

/// What an installer may set in the configuration file; see docs/configuration.md.
/// No vendor address or secret is built in: a feature whose setting is empty makes no request.
struct Configuration {
    QString systemServer; ///< Base address of the vendor's system server, ending in "/".
    QString debugEndpoint; ///< Scheme, host and port of the server that takes the debug log.
    QString webAddress; ///< Base address of the vendor's web site, ending in "/".
    QList<HostLogin> hostLogins;
    QString replySignature; ///< What the system server appends to a reply before it takes the digest.

    QStringList intentCommand; ///< Program and arguments; when empty, the desktop's URL opener.
    QStringList cameraCommand; ///< Program and arguments; when empty, a file chooser.
    bool keyring = true; ///< False keeps a new installation on the unencrypted fallback files.

    quint16 registerPort = 5515;
    quint16 discoveryPort = 5515;
    QString peerInterface; ///< Name of a network interface; when empty, the system's choice.
    quint16 peerPort = 50505;
    int peerTimeToLive = 1;

    /// The one in force. main() and tests assign to it.
    static Configuration &current();

    /// A failure names the field that is wrong.
    static Result<Configuration> fromJson(const QByteArray &text);
    static Result<Configuration> fromFile(const QString &path);
};

} // namespace qor
