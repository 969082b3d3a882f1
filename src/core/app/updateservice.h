#pragma once

#include <QByteArray>
#include <QString>

namespace gx
{

enum class TMorvDownloadResult { Done, Failed, Cancelled };

// The transfers behind the latest-release check and the update. The core decides what to fetch,
// where the installer goes and what happens when it does not verify; the transfers themselves
// (network, signature, desktop) belong to an implementation the programs install with
// TMorvApplication::SetUpdateService (src/net). Without one nothing is ever downloaded.
class IMorvUpdateService
{
public:
    virtual ~IMorvUpdateService() = default;
    // The (small) content at url; false on any failure or when it takes too long.
    virtual bool fetch(const QString &url, QByteArray &content) = 0;
    // Saves the content at url into the file path, made new (never through an existing file or
    // link), at most maxBytes; Cancelled when the person stopped it. Nothing is left at path unless
    // Done.
    virtual TMorvDownloadResult download(const QString &url, const QString &path, qint64 maxBytes) = 0;
    // Whether signature is a valid detached signature of the file path by the release key.
    virtual bool verify(const QString &path, const QByteArray &signature) = 0;
    // Opens the file with the desktop's handler for its type.
    virtual bool open(const QString &path) = 0;
};

} // namespace gx
