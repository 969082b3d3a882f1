#pragma once

#include <QByteArray>
#include <QString>

namespace gx
{

// What a program holding a file remembers of it, to tell later whether someone else changed it: the
// file's identity (device and inode, size, modification time) and a checksum of its content.
//
// The content decides. A copy tool may keep the size and the time, and a synced folder may write the
// same bytes again under a new inode; only the checksum tells these apart. Our own save replaces the
// file by a rename, which gives it a new inode: the fingerprint is taken again after each save, so
// that the new inode is ours.
struct TGxFileFingerprint {
    enum class Change {
        None,    // the same content at the same place
        Changed, // another content under the same name
        Gone     // nothing under that name any more: removed or renamed
    };

    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    QByteArray checksum; // SHA-256 of the content; empty when the file could not be read

    // The fingerprint of the file at `path` now (a missing or unreadable file does not exist).
    static TGxFileFingerprint Of(const QString &path);

    // How the file at `path` differs from this fingerprint (the one taken when it was opened or saved).
    Change ChangeOf(const TGxFileFingerprint &now) const;
    bool SameIdentity(const TGxFileFingerprint &other) const;
};

} // namespace gx
