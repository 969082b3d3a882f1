#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace gx
{

// Who may read a file that a save creates. A project file holds a person's data: it is made for its
// owner alone. Documents and reports follow the user's umask. A file that is replaced keeps the
// permission bits it had.
enum class TGxNewFileAccess { OwnerOnly, Shared };

// The one way the programs write an output file: whole or not at all, and never destroying what is
// not theirs to replace.
//
// The new content goes to a temporary file beside the target (same folder, hence same file system),
// is flushed to disk, takes the target's permission bits, then is renamed over the target in one
// step: whatever happens before the rename, the previous file stays intact under its own name.
//
// Before anything is written the target is checked: a folder, a pipe, a socket or a block device is
// refused, and so is a file that its permissions let nobody (or not this user) write ("Le fichier …
// est en lecture seule."). A character device (a terminal, /dev/null) is written in place when the
// caller allows it, never replaced. A symbolic link is followed: the file it names is replaced.
//
// Temporary names are the target's name followed by ".tmp-" and eight hexadecimal digits. The save
// holds an exclusive lock on its temporary file until the rename, so that another save of the same
// target, which removes what an interrupted save left behind, never removes a file still being
// written; and it renames only a file that is still its own. Every failure throws
// std::runtime_error with a French message naming the file.
class TGxAtomicFileReplace
{
public:
    TGxAtomicFileReplace(const QString &target, TGxNewFileAccess access, bool allowDevice = false);
    // Removes the temporary file unless Commit succeeded.
    ~TGxAtomicFileReplace();
    TGxAtomicFileReplace(const TGxAtomicFileReplace &) = delete;
    TGxAtomicFileReplace &operator=(const TGxAtomicFileReplace &) = delete;

    // The new, empty temporary file, for a writer that opens it by name (the database). Empty when
    // the target is a device written in place.
    const QString &TemporaryPath() const { return m_temporary; }
    bool WritesInPlace() const { return m_inPlace; }

    // Appends bytes to the temporary file (or the device).
    void Write(const QByteArray &bytes);

    // Flushes the temporary file to disk and renames it over the target, then flushes the folder.
    // A writer that opened the temporary file by name must have closed it.
    void Commit();

    // Writes a whole output file in one call.
    static void WriteFile(const QString &target, const QByteArray &bytes, TGxNewFileAccess access);

    // Removes temporary files of this target that an interrupted save left behind (and the journal
    // the database may have left beside them); a temporary file that a running save holds is kept.
    static void RemoveStaleTemporaries(const QString &target);

    static bool IsTemporaryOf(const QString &fileName, const QString &targetFileName);

    // Called by Commit before the temporary file is flushed and renamed, with its path; lets the
    // tests run a second save, or pull the file away, at that moment. Empty in the programs.
    static void SetBeforeRenameHook(std::function<void(const QString &)> hook);

private:
    void checkTarget(bool allowDevice);
    void createTemporary();
    bool temporaryIsOurs() const;
    void removeTemporary();

    QString m_target;
    QString m_temporary;
    TGxNewFileAccess m_access;
    int m_fd = -1;
    bool m_inPlace = false;
    bool m_committed = false;
    bool m_replaces = false; // a file exists at the target: its mode and owner are kept
    unsigned m_mode = 0;
    unsigned m_uid = 0;
    unsigned m_gid = 0;
};

} // namespace gx
