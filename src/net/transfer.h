#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

namespace gx::net
{

// Limits of one transfer; 0 leaves a limit out.
struct TransferLimits {
    int deadlineMs = 0;         // the whole transfer, from the request to the last byte
    int connectTimeoutMs = 0;   // from the request to the answer's headers
    int idleTimeoutMs = 0;      // the longest wait for the next bytes
    qint64 minBytesPerIdle = 0; // fewer bytes than this in any idleTimeoutMs fails: a trickle is a stall
    qint64 maxBytes = 0;        // a larger answer fails
};

enum class TransferResult { Done, Failed, Cancelled };

// Told on the calling thread as bytes arrive (total: what the server announces, or 0); answering
// false cancels the transfer.
using TransferProgress = std::function<bool(qint64 received, qint64 total)>;

// One GET of url, run on a thread of its own; the calling thread waits for it in a local event loop,
// so its own events (a test's server, a repaint, a progress dialog) keep flowing. The answer goes
// into body, or, when path is not empty, into that file, which is created new: never through an
// existing file or link (O_EXCL | O_NOFOLLOW), and removed again unless the transfer is done.
// Failed on any network or HTTP error, an exceeded limit, or a file that cannot be made.
TransferResult runTransfer(const QUrl &url, const TransferLimits &limits, QByteArray *body,
                           const QString &path = QString(), const TransferProgress &progress = {});

} // namespace gx::net
