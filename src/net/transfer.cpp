#include "net/transfer.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace gx::net
{

namespace
{

// What the calling thread and the transfer's thread share.
struct Shared {
    std::atomic<bool> cancelled{false};
    std::atomic<qint64> received{0};
    std::atomic<qint64> total{0};
};

// Opens path as a new file: refused when anything (a file, a link, a FIFO) already sits there.
bool createNew(QFile &file, const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// Runs on the transfer's own thread: everything it creates lives and dies there.
TransferResult transferOnThisThread(const QUrl &url, const TransferLimits &limits, QByteArray *body,
                                    const QString &path, Shared &shared)
{
    QFile file;
    if (!path.isEmpty() && !createNew(file, path))
        return TransferResult::Failed;

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (limits.idleTimeoutMs > 0)
        request.setTransferTimeout(limits.idleTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));

    bool written = true;
    const auto stop = [&reply, &written] {
        written = false;
        reply->abort();
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        const QByteArray chunk = reply->readAll();
        const qint64 received = shared.received += chunk.size();
        if (limits.maxBytes > 0 && received > limits.maxBytes)
            return stop();
        if (path.isEmpty())
            body->append(chunk);
        else if (file.write(chunk) != chunk.size())
            return stop();
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&](qint64, qint64 total) {
        shared.total = std::max<qint64>(total, 0);
        // A server that announces more than the cap is not sending what was described.
        if (limits.maxBytes > 0 && total > limits.maxBytes)
            stop();
    });

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), stop);
    if (limits.deadlineMs > 0)
        deadline.start(limits.deadlineMs);
    // No answer at all: the connection or the server hangs.
    QTimer connecting;
    connecting.setSingleShot(true);
    QObject::connect(&connecting, &QTimer::timeout, reply.get(), stop);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &connecting, &QTimer::stop);
    if (limits.connectTimeoutMs > 0)
        connecting.start(limits.connectTimeoutMs);
    // A trickle: bytes keep coming, too few to ever end.
    QTimer stall;
    qint64 atLastLook = 0;
    QObject::connect(&stall, &QTimer::timeout, reply.get(), [&] {
        const qint64 now = shared.received;
        if (now - atLastLook < limits.minBytesPerIdle)
            stop();
        atLastLook = now;
    });
    if (limits.idleTimeoutMs > 0 && limits.minBytesPerIdle > 0)
        stall.start(limits.idleTimeoutMs);
    // The person's "Annuler", seen within a tenth of a second.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, reply.get(), [&] {
        if (shared.cancelled)
            stop();
    });
    cancel.start(100);
    if (!reply->isFinished())
        loop.exec();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = written && reply->error() == QNetworkReply::NoError && status == 200;
    if (!path.isEmpty()) {
        ok = ok && file.flush();
        file.close();
        if (!ok)
            QFile::remove(path);
    }
    if (ok)
        return TransferResult::Done;
    return shared.cancelled ? TransferResult::Cancelled : TransferResult::Failed;
}

} // namespace

TransferResult runTransfer(const QUrl &url, const TransferLimits &limits, QByteArray *body,
                           const QString &path, const TransferProgress &progress)
{
    // Only web addresses: a release description must never make the program read a local file.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return TransferResult::Failed;
    if (body)
        body->clear();
    Shared shared;
    TransferResult result = TransferResult::Failed;
    std::unique_ptr<QThread> thread(
        QThread::create([&] { result = transferOnThisThread(url, limits, body, path, shared); }));
    QEventLoop wait;
    QObject::connect(thread.get(), &QThread::finished, &wait, &QEventLoop::quit);
    // The progress is told from this thread, a few times a second.
    QTimer tell;
    QObject::connect(&tell, &QTimer::timeout, &wait, [&] {
        if (!progress(shared.received, shared.total))
            shared.cancelled = true;
    });
    if (progress)
        tell.start(100);
    thread->start();
    if (!thread->isFinished())
        wait.exec();
    thread->wait();
    if (progress)
        progress(shared.received, shared.total);
    return result;
}

} // namespace gx::net
