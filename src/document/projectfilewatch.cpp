#include "document/projectfilewatch.h"

#include "core/file/projectversions.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace gx
{

namespace
{

bool sameFile(const TGxFileFingerprint &then, const TGxFileFingerprint &now)
{
    return then.exists ? then.ChangeOf(now) == TGxFileFingerprint::Change::None : !now.exists;
}

} // namespace

ProjectFileWatch::ProjectFileWatch(QObject *parent) : QObject(parent), m_watcher(new QFileSystemWatcher(this))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(150);
    connect(&m_settle, &QTimer::timeout, this, &ProjectFileWatch::check);
    const auto hint = [this] {
        if (!m_path.isEmpty())
            m_settle.start();
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, hint);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, hint);
}

ProjectFileWatch::~ProjectFileWatch() = default;

void ProjectFileWatch::remember(const QString &path)
{
    m_settle.stop();
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (m_path.isEmpty())
        m_remembered = TGxFileFingerprint();
    else if (const auto known = TGxProjectVersions::RememberedFingerprint(m_path))
        m_remembered = *known; // taken as the file was read or written, moments ago
    else
        m_remembered = TGxFileFingerprint::Of(m_path);
    m_setAside.reset();
    const bool wasTold = m_told != Change::None;
    m_told = Change::None;
    follow();
    if (wasTold)
        emit changed(Change::None);
}

// The folder tells of a rename or a removal, and of a file put in place by a rename; the file itself
// of a write in place. A replaced file is followed again under its name.
void ProjectFileWatch::follow()
{
    if (m_path.isEmpty())
        return;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    if (QFileInfo::exists(m_path) && !m_watcher->files().contains(m_path))
        m_watcher->addPath(m_path);
}

ProjectFileWatch::Change ProjectFileWatch::check()
{
    if (m_path.isEmpty())
        return Change::None;
    follow();
    const TGxFileFingerprint now = TGxFileFingerprint::Of(m_path);
    const Change change = m_remembered.ChangeOf(now);
    // A change set aside is not news while the file stays as it was then.
    const bool setAside = change != Change::None && m_setAside && sameFile(*m_setAside, now);
    const Change told = setAside ? Change::None : change;
    if (told != m_told) {
        m_told = told;
        emit changed(told);
    }
    return change;
}

void ProjectFileWatch::setAside()
{
    m_setAside = TGxFileFingerprint::Of(m_path);
    if (m_told != Change::None) {
        m_told = Change::None;
        emit changed(Change::None);
    }
}

} // namespace gx
