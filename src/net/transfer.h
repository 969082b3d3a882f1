#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace gx::net
{

// Limits of one transfer. A deadline of 0 lets the transfer run as long as data keeps coming.
struct TransferLimits {
    int deadlineMs = 0;    // the whole transfer, from the request to the last byte
    int idleTimeoutMs = 0; // the longest wait for the next bytes
    qint64 maxBytes = 0;   // 0: no limit; a larger answer fails
};

// One GET of url, run on a thread of its own; the calling thread waits for it in a local event loop,
// so its own events (a test's server, a repaint) keep flowing. The answer goes into body, or, when
// path is not empty, into that file (created or replaced; removed again on failure). False on any
// network or HTTP error, an exceeded limit, or a file that cannot be written.
bool runTransfer(const QUrl &url, const TransferLimits &limits, QByteArray *body,
                 const QString &path = QString());

} // namespace gx::net
