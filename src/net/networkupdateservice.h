#pragma once

#include "core/app/updateservice.h"

namespace gx::net
{

// The transfers of the version check and of the update over HTTP(S) with Qt Network, the installer's
// signature checked with OpenSSL against the release key built into the program.
class TMorvNetworkUpdateService : public IMorvUpdateService
{
public:
    // The release description is small and read at every start: the start-up waits for it at most
    // this long, whatever the network does.
    static constexpr int DefaultFetchDeadlineMs = 3000;
    // The installer may be large: its download only fails when no byte comes for this long.
    static constexpr int DefaultDownloadIdleMs = 30000;

    // publicKeyPem: the key that signs releases; empty means the one built into the program.
    explicit TMorvNetworkUpdateService(QByteArray publicKeyPem = QByteArray(),
                                       int fetchDeadlineMs = DefaultFetchDeadlineMs,
                                       int downloadIdleMs = DefaultDownloadIdleMs);

    bool fetch(const QString &url, QByteArray &content) override;
    bool download(const QString &url, const QString &path) override;
    bool verify(const QString &path, const QByteArray &signature) override;
    // Hands the file to xdg-open, detached, so that it outlives this program.
    bool open(const QString &path) override;

    // The release key built into the program (PEM).
    static QByteArray BuiltInReleaseKey();

private:
    QByteArray m_publicKeyPem;
    int m_fetchDeadlineMs;
    int m_downloadIdleMs;
};

} // namespace gx::net
