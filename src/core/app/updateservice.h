#pragma once

#include <QByteArray>
#include <QString>

namespace gx
{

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
    // Saves the content at url into the file path (created or replaced); false on any failure.
    virtual bool download(const QString &url, const QString &path) = 0;
    // Whether signature is a valid detached signature of the file path by the release key.
    virtual bool verify(const QString &path, const QByteArray &signature) = 0;
    // Opens the file with the desktop's handler for its type.
    virtual bool open(const QString &path) = 0;
};

} // namespace gx
