#include "net/transfer.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

#include <memory>

namespace gx::net
{

namespace
{

// Runs on the transfer's own thread: everything it creates lives and dies there.
bool transferOnThisThread(const QUrl &url, const TransferLimits &limits, QByteArray *body,
                          const QString &path)
{
    QFile file(path);
    if (!path.isEmpty() && !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (limits.idleTimeoutMs > 0)
        request.setTransferTimeout(limits.idleTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));

    bool written = true;
    qint64 received = 0;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (limits.maxBytes > 0 && received > limits.maxBytes) {
            written = false;
            reply->abort();
            return;
        }
        if (path.isEmpty())
            body->append(chunk);
        else if (file.write(chunk) != chunk.size())
            written = false;
    });

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    if (limits.deadlineMs > 0)
        deadline.start(limits.deadlineMs);
    if (!reply->isFinished())
        loop.exec();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = written && reply->error() == QNetworkReply::NoError && status == 200;
    if (!path.isEmpty()) {
        ok = ok && file.flush();
        file.close();
        if (!ok)
            file.remove();
    }
    return ok;
}

} // namespace

bool runTransfer(const QUrl &url, const TransferLimits &limits, QByteArray *body, const QString &path)
{
    // Only web addresses: a release description must never make the program read a local file.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    if (body)
        body->clear();
    bool ok = false;
    std::unique_ptr<QThread> thread(
        QThread::create([&] { ok = transferOnThisThread(url, limits, body, path); }));
    QEventLoop wait;
    QObject::connect(thread.get(), &QThread::finished, &wait, &QEventLoop::quit);
    thread->start();
    if (!thread->isFinished())
        wait.exec();
    thread->wait();
    return ok;
}

} // namespace gx::net
