/*
 * Gives the register's tests a bare client that fills up only while the event loop runs, so its
 * state is polled with eventually().
 */
#pragma once

#include "platform/amf3/Amf3.h"

#include <QTcpSocket>

namespace qor::standin {

/// Sends one request to a register on loopback and gathers whatever happens.
struct Caller {
    Caller(quint16 port, const QString &type, const Value &data = nullptr)
    {
        const QByteArray request = amf3::encode(Record{{"IUID", "TEST"}, {"type", type}, {"data", data}});
        QObject::connect(&socket, &QTcpSocket::connected, [this, request] { socket.write(request); });
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            bytes += socket.readAll();
            ++pieces;
        });
        // Called after the handlers are connected, so that no signal is missed.
        socket.connectToHost(QHostAddress::LocalHost, port);
    }

    // Decodes everything received so far on each call; an incomplete or unreadable reply gives an
    // empty Value, which is no record.
    Value reply() const { return amf3::decode(bytes).value_or(Value()); }
    bool isAnswered() const { return reply().isRecord(); }
    bool isClosed() const { return socket.error() == QAbstractSocket::RemoteHostClosedError; }
    bool isRefused() const { return socket.error() == QAbstractSocket::ConnectionRefusedError; }

    QByteArray bytes;
    int pieces = 0;
    QTcpSocket socket;
};

} // namespace qor::standin
