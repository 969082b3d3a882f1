#pragma once

#include "core/app/updateservice.h"

#include <memory>

namespace gx::net
{

// Shown while an installer downloads (the window program installs a dialog with "Annuler"); called
// on the thread that asked for the download, whose events keep flowing meanwhile.
class IDownloadProgress
{
public:
    virtual ~IDownloadProgress() = default;
    virtual void begin(const QString &url, qint64 expectedBytes) = 0;
    // False once the person has cancelled.
    virtual bool update(qint64 received, qint64 expectedBytes) = 0;
    virtual void end() = 0;
};

// The transfers of the version check and of the update over HTTP(S) with Qt Network, the installer's
// signature checked with OpenSSL against the release key built into the program.
class TMorvNetworkUpdateService : public IMorvUpdateService
{
public:
    // The release description is small and read at every start: the start-up waits for it at most
    // this long, whatever the network does.
    static constexpr int DefaultFetchDeadlineMs = 3000;
    // The installer may be large: its download fails when no answer comes for this long, or when
    // less than DownloadMinBytesPerIdle come in that long (a server that trickles).
    static constexpr int DefaultDownloadIdleMs = 30000;
    static constexpr qint64 DownloadMinBytesPerIdle = 64 * 1024;

    // publicKeyPem: the key that signs releases; empty means the one built into the program.
    explicit TMorvNetworkUpdateService(QByteArray publicKeyPem = QByteArray(),
                                       int fetchDeadlineMs = DefaultFetchDeadlineMs,
                                       int downloadIdleMs = DefaultDownloadIdleMs,
                                       qint64 downloadMinBytesPerIdle = DownloadMinBytesPerIdle);

    bool fetch(const QString &url, QByteArray &content) override;
    TMorvDownloadResult download(const QString &url, const QString &path, qint64 maxBytes) override;
    bool verify(const QString &path, const QByteArray &signature) override;
    // Hands the file to xdg-open, detached, so that it outlives this program.
    bool open(const QString &path) override;

    // What shows the download's progress; none by default (the command line never downloads).
    void SetProgress(std::shared_ptr<IDownloadProgress> progress) { m_progress = std::move(progress); }

    // The release key built into the program (PEM).
    static QByteArray BuiltInReleaseKey();

private:
    QByteArray m_publicKeyPem;
    int m_fetchDeadlineMs;
    int m_downloadIdleMs;
    qint64 m_downloadMinBytesPerIdle;
    std::shared_ptr<IDownloadProgress> m_progress;
};

} // namespace gx::net
