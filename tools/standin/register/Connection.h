#pragma once

#include "platform/amf3/Decoder.h"

#include <QTcpSocket>

namespace qor::standin {

/// One caller. It sends one request, and the connection stays open after the reply until the caller closes
/// it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Handler = std::function<void(Connection &, const Value &request)>;

    Connection(std::unique_ptr<QTcpSocket> socket, Handler handler);

    bool isOpen() const;

    void send(const QByteArray &bytes);
    void sendByteByByte(const QByteArray &bytes, qsizetype from = 0);
    void sendAtNextFrame(const QByteArray &bytes);
    /// After what has been sent.
    void close();
    void reset();

private:
    void read();

    std::unique_ptr<QTcpSocket> m_socket;
    Handler m_handler;
    amf3::Decoder m_decoder;
    Subscription m_later;
};

} // namespace qor::standin
