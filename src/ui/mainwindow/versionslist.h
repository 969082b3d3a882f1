#pragma once

#include "core/file/projectversions.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace gx::ui
{

// The previous versions of the open project, on the file view's "Info" page: one row per version
// (when it was saved, its buildings and measures, its size), newest first, with "Ouvrir une copie"
// and "Supprimer" for the chosen one.
class VersionsList : public QWidget
{
    Q_OBJECT

public:
    explicit VersionsList(QWidget *parent = nullptr);

    // An empty list with `saved` false: a project never saved has no versions to show.
    void setVersions(const std::vector<TGxProjectVersion> &versions, bool saved);
    const std::vector<TGxProjectVersion> &versions() const { return m_versions; }

signals:
    void openCopyRequested(const gx::TGxProjectVersion &version);
    void removeRequested(const gx::TGxProjectVersion &version);

private:
    const TGxProjectVersion *current() const;
    void updateButtons();

    std::vector<TGxProjectVersion> m_versions;
    QTreeWidget *m_list;
    QLabel *m_note;
    QPushButton *m_open;
    QPushButton *m_remove;
};

} // namespace gx::ui
