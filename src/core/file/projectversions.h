#pragma once

#include "core/file/filefingerprint.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class QSettings;

namespace gx
{

// How many previous versions of a project are kept: the `latest` most recent ones, and the newest
// of each of the last `days` days (today included). Read from the user's settings, section
// "Versions": "Dernieres" and "Jours"; 10 and 30 otherwise. Both at 0: no version is kept.
struct TGxVersionRetention {
    int latest = 10;
    int days = 30;

    bool KeepsNone() const { return latest <= 0 && days <= 0; }
    static TGxVersionRetention FromSettings(const QSettings &settings);
    // The settings of the person running the program (organisation "Nordavel", application "Tav").
    static TGxVersionRetention FromUserSettings();
};

// Which of the versions saved at these moments the rule lets go, as indexes into `savedAt` (any
// order). Days are the local calendar days of `now`.
std::vector<std::size_t> VersionsToPrune(const std::vector<QDateTime> &savedAt, const QDateTime &now,
                                         const TGxVersionRetention &rule);

// One previous version of a project file.
struct TGxProjectVersion {
    QString path;      // the copy itself, a project file like any other
    QDateTime savedAt; // when that content was written to the project file (UTC)
    qint64 size = 0;
    int buildings = -1; // -1: the copy could not be read as a project of ours
    int measures = -1;
    // The counts above are known: the program knew them when it kept the version, or counted them
    // since (ListCounted). Unknown counts read -1 until then.
    bool counted = false;
};

// The previous versions of one project file: each save copies the file it is about to replace into
// a folder of the user's data folder ("versions/<key>/", owner-only), the key being drawn from the
// project file's full path, so that two projects of the same name in two folders never mix. The
// copies are the replaced files byte for byte: encrypted like the project, and opened like one.
//
// Beside each copy "<moment>.gxorn" a small "<moment>.json" holds what the list shows without
// decrypting the copy (its buildings and measures). Opening a copy derives its key, which costs a
// noticeable fraction of a second: a save never does it. It writes the counts the program knew for
// the file it replaces, when that file is still the one it last read or wrote (RememberFile);
// otherwise the copy is counted once, when a list is shown (ListCounted).
class TGxProjectVersions
{
public:
    TGxProjectVersions(const QString &root, const QString &projectPath);

    // QStandardPaths::AppLocalDataLocation + "/versions", beside the recovery copies.
    static QString DefaultRoot();
    const QString &Folder() const { return m_folder; }

    // Copies the project file as it is now (the file a save is about to replace) as a new version,
    // then lets go of the versions the rule no longer keeps. Nothing happens when there is no file
    // yet. Throws std::runtime_error with a French message when the copy cannot be written; the
    // project file is never touched.
    void KeepCurrentFile(const TGxVersionRetention &rule,
                         const QDateTime &now = QDateTime::currentDateTime());

    // Newest first, as described beside each copy: the counts a save did not know stay unknown.
    std::vector<TGxProjectVersion> List() const;
    // The same, each copy whose counts are unknown opened with `key` and counted, and its counts
    // written beside it for the next list.
    std::vector<TGxProjectVersion> ListCounted(const QByteArray &key) const;
    void Prune(const TGxVersionRetention &rule, const QDateTime &now) const;
    // Removes one version and its description.
    static void Remove(const TGxProjectVersion &version);

    // Where saves keep their versions, for the whole process: set by each program at start (the
    // user's data folder); empty, as in the core's own tests, keeps none.
    static void SetRootForSaves(const QString &root, const TGxVersionRetention &rule);
    static QString RootForSaves();
    static TGxVersionRetention RuleForSaves();
    // A version that cannot be kept is told once, not at every save: true for the first failure
    // since a version was last kept (or since the root was set).
    static bool FailureIsNews(bool failed);
    // The program has just read or written the project file at `path`, holding these buildings and
    // measures: a version of it kept later takes these counts while the file is still this one (its
    // content unchanged). Remembered only while saves keep versions.
    static void RememberFile(const QString &path, int buildings, int measures);
    // The fingerprint RememberFile took of that file, so that whoever else watches it need not read
    // and hash it again; none while saves keep no versions.
    static std::optional<TGxFileFingerprint> RememberedFingerprint(const QString &path);

private:
    QString m_projectPath;
    QString m_folder;
};

} // namespace gx
