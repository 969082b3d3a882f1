/*
 * Fetches small texts, downloads installers, checks their signatures and opens them, by turning
 * the service's settings into limits for runTransfer and mapping its result. The steps are
 * independent: open does not call verify, so the caller must download, verify and then open, in
 * that order.
 */
#include "net/networkupdateservice.h"

#include "net/signature.h"
#include "net/transfer.h"
#include "releasekey.h"

#include <QProcess>

namespace gx::net
{

namespace
{
// A release description or a signature is a few hundred bytes; anything far larger is not one.
constexpr qint64 MaxSmallAnswer = 64 * 1024;
} // namespace

TMorvNetworkUpdateService::TMorvNetworkUpdateService(QByteArray publicKeyPem, int fetchDeadlineMs,
                                                     int downloadIdleMs, qint64 downloadMinBytesPerIdle)
    : m_publicKeyPem(publicKeyPem.isEmpty() ? BuiltInReleaseKey() : std::move(publicKeyPem)),
      m_fetchDeadlineMs(fetchDeadlineMs), m_downloadIdleMs(downloadIdleMs),
      m_downloadMinBytesPerIdle(downloadMinBytesPerIdle)
{
}

QByteArray TMorvNetworkUpdateService::BuiltInReleaseKey()
{
    return QByteArray(build::ReleasePublicKeyPem);
}

// The same delay serves all three timeouts, so the deadline bounds the whole wait. Use content
// only when this returns true: a failed transfer can leave part of an answer in it.
bool TMorvNetworkUpdateService::fetch(const QString &url, QByteArray &content)
{
    TransferLimits limits;
    limits.deadlineMs = m_fetchDeadlineMs;
    limits.connectTimeoutMs = m_fetchDeadlineMs;
    limits.idleTimeoutMs = m_fetchDeadlineMs;
    limits.maxBytes = MaxSmallAnswer;
    return runTransfer(QUrl(url), limits, &content) == TransferResult::Done;
}

TMorvDownloadResult TMorvNetworkUpdateService::download(const QString &url, const QString &path,
                                                        qint64 maxBytes)
{
    // No deadline is set, so a slow but steady download may finish: the defaults ask for 65536
    // bytes per 30 s, about 2.2 kB/s. path must not be empty, since no body is given to receive
    // the bytes.
    TransferLimits limits;
    limits.connectTimeoutMs = m_downloadIdleMs;
    limits.idleTimeoutMs = m_downloadIdleMs;
    limits.minBytesPerIdle = m_downloadMinBytesPerIdle;
    limits.maxBytes = maxBytes;
    TransferProgress progress;
    if (m_progress) {
        m_progress->begin(url, maxBytes);
        progress = [this, maxBytes](qint64 received, qint64 total) {
            // A total of 0 means the server announced no size; maxBytes then stands in as the
            // expected size.
            return m_progress->update(received, total > 0 ? total : maxBytes);
        };
    }
    const TransferResult result = runTransfer(QUrl(url), limits, nullptr, path, progress);
    if (m_progress)
        m_progress->end();
    if (result == TransferResult::Done)
        return TMorvDownloadResult::Done;
    return result == TransferResult::Cancelled ? TMorvDownloadResult::Cancelled : TMorvDownloadResult::Failed;
}

bool TMorvNetworkUpdateService::verify(const QString &path, const QByteArray &signature)
{
    return verifyDetachedSignature(path, signature, m_publicKeyPem);
}

bool TMorvNetworkUpdateService::open(const QString &path)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

} // namespace gx::net
