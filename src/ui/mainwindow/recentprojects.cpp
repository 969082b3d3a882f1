/*
 * Keeps a most-recent-first list of project paths in the settings. add() resolves the path, starts
 * from the list files() has already pruned, and saves through store().
 */
#include "ui/mainwindow/recentprojects.h"
#include "ui/app/usersettings.h"

#include <QFileInfo>
#include <QSettings>

namespace gx::ui
{

namespace
{

const char *const Key = "ProjetsRecents";

// One spelling per file, so that the same project opened through another path is listed once.
QString canonical(const QString &file)
{
    // The canonical path is empty for a file that does not exist; the absolute path then stands
    // in.
    const QString resolved = QFileInfo(file).canonicalFilePath();
    return resolved.isEmpty() ? QFileInfo(file).absoluteFilePath() : resolved;
}

} // namespace

RecentProjects::RecentProjects() : RecentProjects(OpenUserSettings()) {}

RecentProjects::RecentProjects(std::unique_ptr<QSettings> settings) : m_settings(std::move(settings)) {}

RecentProjects::~RecentProjects() = default;

QStringList RecentProjects::files(QStringList *dropped)
{
    // Picks up what another running instance may have saved.
    m_settings->sync();
    const QStringList stored = m_settings->value(QLatin1String(Key)).toStringList();
    QStringList present;
    for (const QString &file : stored) {
        if (QFileInfo(file).isFile())
            present << file;
        else if (dropped)
            *dropped << file;
    }
    // The settings are rewritten only when a file was dropped.
    if (present.size() != stored.size())
        store(present);
    return present;
}

void RecentProjects::add(const QString &file)
{
    const QString path = canonical(file);
    QStringList list = files();
    list.removeAll(path);
    list.prepend(path);
    // Ten files plus a new one make eleven, so the oldest goes.
    while (list.size() > Limit)
        list.removeLast();
    store(list);
}

void RecentProjects::store(const QStringList &files)
{
    m_settings->setValue(QLatin1String(Key), files);
    m_settings->sync();
}

} // namespace gx::ui
