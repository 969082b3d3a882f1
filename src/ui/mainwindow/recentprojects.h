#pragma once

#include <QStringList>

#include <memory>

class QSettings;

namespace gx::ui
{

// The projects opened or saved lately, most recent first, kept in the user's settings (value
// "ProjetsRecents" of organisation "Nordavel", application "Tav") so that the file view lists them
// from one run to the next.
class RecentProjects
{
public:
    static constexpr int Limit = 10;

    // The user's own settings.
    RecentProjects();
    // Other settings (the tests give a file of their own).
    explicit RecentProjects(std::unique_ptr<QSettings> settings);
    ~RecentProjects();

    // The list, without the files that are no longer there (moved, deleted, on a drive that is not
    // mounted): those are dropped from the settings too and returned in `dropped` when given.
    QStringList files(QStringList *dropped = nullptr);
    // Puts the file first (once, however it was listed before) and keeps the ten most recent.
    void add(const QString &file);

private:
    void store(const QStringList &files);

    std::unique_ptr<QSettings> m_settings;
};

} // namespace gx::ui
