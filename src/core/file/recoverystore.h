#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class QLockFile;

namespace gx
{

namespace db
{
class Database;
}

class TGxTavProject;
struct TGxTavProjectContext;

// What is kept beside a recovery copy, in a small file of its own: the copy itself is a project file
// like any other and says nothing of where it came from.
struct TGxRecoveryInfo {
    QString originalPath; // empty for a project never saved
    QDateTime savedAt;    // UTC
    QString noDossier;

    QByteArray ToJson() const;
    // False when the text is not such a description.
    static bool FromJson(const QByteArray &json, TGxRecoveryInfo &info);
};

// A project frozen for its recovery copy. Taking it writes the project's rows into a plain database
// in memory, which is quick and is the only part that reads the project: it runs on the interface
// thread between two edits. Writing it out (key derivation, encryption, disk) reads only the
// snapshot, so it runs on a worker thread while the person goes on typing.
class TGxRecoverySnapshot
{
public:
    TGxRecoverySnapshot(const TGxTavProject &project, const TGxRecoveryInfo &info);
    ~TGxRecoverySnapshot();
    Q_DISABLE_COPY(TGxRecoverySnapshot)

    const TGxRecoveryInfo &Info() const { return m_info; }

    // Writes the copy (same format and key as a project file, owner-only, atomically) and then its
    // description beside it. Refuses a target that is the project's own file. Throws
    // std::runtime_error with a French message on any failure; the snapshot may be written again.
    void WriteTo(const QString &copyPath);

private:
    std::unique_ptr<db::Database> m_memory;
    QByteArray m_key;
    TGxRecoveryInfo m_info;
};

// One recovery copy found in the folder.
struct TGxRecoveryEntry {
    QString copyPath;
    bool hasInfo = false; // the description beside it was read
    TGxRecoveryInfo info;
};

// The folder of recovery copies (the user's data folder + "recovery/", owner-only). Each running
// program holds a lock file there, "<owner>.lock", and names its copies "<owner>-<n><extension>",
// each with "<owner>-<n>.json" beside it; a copy whose owner's lock is not held by a live process
// was left by a program that ended without removing it: a crash, a kill, a power cut.
//
// The copies hold a person's data: they live only in a folder that the user owns and nobody else may
// enter (mode 0700). When the usual folder is not such a folder (a link to another user's folder, one
// that others may write), the first of "recovery-1" … "recovery-9" beside it that is, or can be made,
// one is used instead, and FolderNotice() says so. Only regular files the user owns are offered or
// read there, each opened without waiting (a pipe in place of a description never blocks the start).
class TGxRecoveryStore
{
public:
    TGxRecoveryStore(const QString &folder, const QString &extension);
    ~TGxRecoveryStore();
    Q_DISABLE_COPY(TGxRecoveryStore)

    // QStandardPaths::AppLocalDataLocation + "/recovery".
    static QString DefaultFolder();
    // The folder the copies live in (the usual one, or the one used in its place).
    const QString &Folder() const;
    // Empty, or a sentence for the event log when the usual folder could not be used.
    const QString &FolderNotice() const;

    // Creates the folder (mode 0700) and takes this program's lock, so that its copies are known to
    // be live. False when the folder cannot be made or written: no copy can be kept then.
    bool Register();
    bool IsRegistered() const { return m_lock != nullptr; }

    // A new name for a copy of this program (one per open project).
    QString NewCopyPath();
    static QString InfoPathOf(const QString &copyPath);

    // Copies whose program no longer runs, oldest first. Locks whose holder cannot be shown alive
    // (TGxProjectLock::RemoveUnlessHeld) are removed on the way.
    std::vector<TGxRecoveryEntry> Abandoned() const;
    // The same copies, each adopted by this program (registered first) before it is offered, so that
    // a second program started meanwhile does not offer them too. A copy another program took first
    // is left out. Copies not restored stay this program's until it ends, and are offered again at
    // the next start.
    std::vector<TGxRecoveryEntry> ClaimAbandoned();

    // Gives an abandoned copy this program's name, so that it is live again while restored; the new
    // path, or an empty text when it could not be moved.
    QString Adopt(const QString &copyPath);

    // Removes a copy, its description and what an interrupted write left beside them.
    static void Remove(const QString &copyPath);

    // Reads a copy into a new project under its original name, marked modified. Null when it cannot
    // be read; `reason` then says why, in French (nothing is shown to the person).
    static std::unique_ptr<TGxTavProject> Read(const TGxTavProjectContext &context,
                                               const TGxRecoveryEntry &entry, QString &reason);

private:
    bool ownerIsLive(const QString &owner) const;
    void resolveFolder() const;

    QString m_usualFolder;
    mutable QString m_folder; // resolved on first use
    mutable QString m_notice;
    QString m_extension;
    QString m_owner;
    std::unique_ptr<QLockFile> m_lock;
    int m_sequence = 0;
};

} // namespace gx
