#pragma once

#include "core/app/edition.h"

#include <QWidget>

class QAction;
class QButtonGroup;
class QLabel;
class QListWidget;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace gx::ui
{

class AboutPage;
class NewProjectPage;
class SvgPicture;
class VersionsList;

// The view behind the "Fichier" button, over the whole window: the file commands and the pages "Info"
// "Récents" and "Nouveau projet" on the left, the chosen page on the right, "Quitter" after the pages.
class FileView : public QWidget
{
    Q_OBJECT
public:
    struct Commands {
        QAction *save;
        QAction *saveAs;
        QAction *open;
        QAction *close;
        QAction *quit;
    };

    FileView(const Commands &commands, QWidget *parent = nullptr);

    NewProjectPage *newProjectPage() const { return m_newProject; }
    // The previous versions of the open project, on the "Info" page.
    VersionsList *versionsList() const { return m_versions; }
    AboutPage *aboutPage() const { return m_about; }
    void showInfoPage();
    void showNewProjectPage();
    void showRecentPage();
    // The recent projects, most recent first, and the ones just dropped from the list because they
    // are no longer there (told once, under the list).
    void setRecentProjects(const QStringList &files, const QStringList &dropped);
    bool infoPageShown() const;
    // The keyboard goes to the button of the page shown, where a person arriving here starts.
    void focusPageButton();
    void setEditionPicture(const QByteArray &svg);
    void setVersion(const QString &version);
    // The open project's fingerprint, as its printed reports carry it; empty hides the line.
    void setFingerprint(const QString &fingerprint);
    // The address of the maker's programs page (a deployment setting); without a web address the link
    // is not shown.
    void setProgramsAddress(const QString &address);

signals:
    void backRequested();
    // A left click on the maker's logo, with the keys then held.
    void logoClicked(Qt::KeyboardModifiers modifiers);
    // One click (or Enter) on a recent project.
    void recentProjectRequested(const QString &file);

private:
    QToolButton *commandButton(QAction *action);
    QToolButton *pageButton(const QString &name, const QString &text, const QString &icon, int page);
    QWidget *buildInfoPage();
    QWidget *buildRecentPage();
    void choosePage(int page);

    QVBoxLayout *m_menu;
    QToolButton *m_pageButtons[4] = {};
    QStackedWidget *m_pages;
    NewProjectPage *m_newProject;
    AboutPage *m_about;
    SvgPicture *m_editionPicture = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_fingerprint = nullptr;
    QLabel *m_link = nullptr;
    QListWidget *m_recent = nullptr;
    QLabel *m_recentNote = nullptr;
    VersionsList *m_versions = nullptr;
};

} // namespace gx::ui
