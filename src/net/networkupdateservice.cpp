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
                                                     int downloadIdleMs)
    : m_publicKeyPem(publicKeyPem.isEmpty() ? BuiltInReleaseKey() : std::move(publicKeyPem)),
      m_fetchDeadlineMs(fetchDeadlineMs), m_downloadIdleMs(downloadIdleMs)
{
}

QByteArray TMorvNetworkUpdateService::BuiltInReleaseKey()
{
    return QByteArray(build::ReleasePublicKeyPem);
}

bool TMorvNetworkUpdateService::fetch(const QString &url, QByteArray &content)
{
    return runTransfer(QUrl(url), {m_fetchDeadlineMs, m_fetchDeadlineMs, MaxSmallAnswer}, &content);
}

bool TMorvNetworkUpdateService::download(const QString &url, const QString &path)
{
    return runTransfer(QUrl(url), {0, m_downloadIdleMs, 0}, nullptr, path);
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
