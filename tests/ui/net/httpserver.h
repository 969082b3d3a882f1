#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace gx::test
{

// A small HTTP server on 127.0.0.1 for the transfer tests: GET of a known path answers 200 with its
// bytes, any other path 404; with silent set it accepts connections and never answers. It runs on
// the test's thread, whose events keep flowing while a transfer waits. A trickled path announces its
// whole length, then sends one byte at a time, one every trickleMs.
class TinyHttpServer
{
public:
    TinyHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }

    bool isListening() const { return m_server.isListening(); }
    QString url(const QString &path) const
    {
        return QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void serve(const QString &path, const QByteArray &body) { m_files.insert(path.toUtf8(), body); }
    void trickle(const QString &path, const QByteArray &body, int trickleMs)
    {
        serve(path, body);
        m_trickled.insert(path.toUtf8(), trickleMs);
    }

    bool silent = false;

private:
    void answer(QTcpSocket *socket)
    {
        QByteArray &request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n") || silent)
            return;
        const QByteArray path = request.split(' ').value(1);
        m_pending.remove(socket);
        const auto found = m_files.constFind(path);
        const QByteArray body = found == m_files.constEnd() ? QByteArray("absent") : *found;
        const QByteArray status = found == m_files.constEnd() ? "404 Not Found" : "200 OK";
        socket->write("HTTP/1.1 " + status +
                      "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
        if (!m_trickled.contains(path)) {
            socket->write(body);
            socket->disconnectFromHost();
            return;
        }
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, body, sent, timer] {
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(m_trickled.value(path));
    }

    QTcpServer m_server;
    QHash<QByteArray, QByteArray> m_files;
    QHash<QByteArray, int> m_trickled;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

} // namespace gx::test
