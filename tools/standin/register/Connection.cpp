/*
 * Wraps one accepted socket. Whatever arrives is fed to the decoder, and a complete request goes
 * to the handler together with this connection, through which the handler answers. Delayed sends
 * are kept in m_later.
 */
#include "standin/register/Connection.h"

#include "platform/time/Clock.h"

#include <sys/socket.h>

namespace qor::standin {

Connection::Connection(std::unique_ptr<QTcpSocket> socket, Handler handler)
    : m_socket(std::move(socket))
    , m_handler(std::move(handler))
{
    // A pending socket is born as a child of its QTcpServer. Without this the server could delete
    // it as well as the unique_ptr.
    m_socket->setParent(nullptr);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(m_socket.get(), &QTcpSocket::readyRead, [this] { read(); });
}

bool Connection::isOpen() const
{
    return m_socket->state() != QAbstractSocket::UnconnectedState;
}

void Connection::send(const QByteArray &bytes)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(bytes);
    m_socket->flush();
}

void Connection::sendByteByByte(const QByteArray &bytes, qsizetype from)
{
    // For three bytes the calls run with from = 0, 1 and 2, and the last one schedules nothing
    // because 2 + 1 is not below 3.
    send(bytes.mid(from, 1));
    if (isOpen() && from + 1 < bytes.size())
        m_later = Clock::nextFrame([this, bytes, from] { sendByteByByte(bytes, from + 1); });
}

void Connection::sendAtNextFrame(const QByteArray &bytes)
{
    m_later = Clock::nextFrame([this, bytes] { send(bytes); });
}

void Connection::close()
{
    m_socket->disconnectFromHost();
}

void Connection::reset()
{
    if (!isOpen())
        return;
    // Closing without lingering sends RST instead of FIN.
    const linger none{.l_onoff = 1, .l_linger = 0};
    // Must come before abort(), which gives up the descriptor.
    setsockopt(static_cast<int>(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &none, sizeof none);
    m_socket->abort();
}

void Connection::read()
{
    const auto state = m_decoder.feed(m_socket->readAll());
    if (state == amf3::Decoder::State::Malformed)
        close();
    else if (state == amf3::Decoder::State::Complete)
        m_handler(*this, m_decoder.take());
}

} // namespace qor::standin
