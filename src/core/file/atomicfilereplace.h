#pragma once

#include <QString>

namespace gx
{

// Replaces a file as a whole or not at all. The new content is written to a temporary file beside
// the target (same folder, hence same file system), flushed to disk, then renamed over the target
// in one step: whatever happens before the rename, the previous file stays intact under its own
// name; after it, the new file is complete. A failed attempt removes its temporary file.
//
// Temporary names are the target's name followed by ".tmp-" and eight hexadecimal digits, so that
// a later save of the same target can recognise and remove what a crash left behind.
class TGxAtomicFileReplace
{
public:
    explicit TGxAtomicFileReplace(const QString &target);
    // Removes the temporary file unless Commit succeeded.
    ~TGxAtomicFileReplace();
    TGxAtomicFileReplace(const TGxAtomicFileReplace &) = delete;
    TGxAtomicFileReplace &operator=(const TGxAtomicFileReplace &) = delete;

    // The new, empty temporary file to write (created exclusively). Throws std::runtime_error.
    const QString &TemporaryPath() const { return m_temporary; }

    // Flushes the temporary file to disk and renames it over the target, then flushes the folder.
    // The temporary file must be closed by its writer. Throws std::runtime_error with the system's
    // reason; the target is then unchanged.
    void Commit();

    // Removes temporary files of this target left by an earlier interrupted save (and the journal
    // the database may have left beside them).
    static void RemoveStaleTemporaries(const QString &target);

    static bool IsTemporaryOf(const QString &fileName, const QString &targetFileName);

private:
    void removeTemporary() const;

    QString m_target;
    QString m_temporary;
    bool m_committed = false;
};

} // namespace gx
