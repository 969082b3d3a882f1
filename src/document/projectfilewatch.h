#pragma once

#include "core/file/filefingerprint.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class QFileSystemWatcher;

namespace gx
{

// Watches the file of the open project for another program's hand: a synced folder, a colleague's
// `gx-orn-cli import -o`, an editor. It remembers the file as this program last read or wrote it
// (its fingerprint: identity and checksum) and tells when the file under that name differs.
//
// A file system watcher gives the first hint, but a rename over the file defeats it on some file
// systems (and it stops following a file that was replaced): the window checks again when it
// regains the focus and before every save, and the checksum, not the watcher, decides.
//
// The person may set a change aside ("Ignorer"): it is not told again, until the file changes once
// more. A save still treats it as a change nobody merged.
class ProjectFileWatch : public QObject
{
    Q_OBJECT

public:
    using Change = TGxFileFingerprint::Change;

    explicit ProjectFileWatch(QObject *parent = nullptr);
    ~ProjectFileWatch() override;

    // The file just opened or saved by this program (empty: none, a project never saved).
    void remember(const QString &path);
    void forget() { remember(QString()); }
    const QString &path() const { return m_path; }

    // How the file differs now from what was remembered; tells `changed` when that is news.
    Change check();
    // The change the person has been told of (None once it was set aside or the file is ours again).
    Change toldChange() const { return m_told; }
    // The person set the change aside: the file as it is now is not told again.
    void setAside();

    // How long the watcher's news waits for the file system to be quiet (150 ms); the tests make it
    // long to see the other checks alone.
    void setQuietDelay(int milliseconds) { m_settle.setInterval(milliseconds); }

signals:
    // The file differs from what this program last read or wrote (or is ours again: None).
    void changed(gx::TGxFileFingerprint::Change change);

private:
    void follow();

    QString m_path;
    TGxFileFingerprint m_remembered;
    std::optional<TGxFileFingerprint> m_setAside; // the file as it was when the person chose "Ignorer"
    Change m_told = Change::None;
    QFileSystemWatcher *m_watcher;
    // The watcher speaks several times for one save of another program (a temporary file, a
    // rename, the folder): one check once it is quiet.
    QTimer m_settle;
};

} // namespace gx
