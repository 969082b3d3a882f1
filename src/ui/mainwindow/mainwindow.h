#pragma once

#include "ui/mainwindow/projectfiledialogs.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QStackedWidget;
class QTimer;

namespace gx
{
class ProjectDocument;
class ProjectFileWatch;
struct TGxProjectVersion;
class TGxAppTav;
class TGxProjectLock;
class TGxTavProject;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

class FileView;
class FileWatchBar;
class IncentivePage;
class MeasuresPage;
class RecoveryKeeper;
class RecentProjects;
class RibbonBar;
class RibbonGroup;
class SitesPage;
class StatusPanels;
class SuperUserSwitch;
class SvgPicture;
class TfrmAjoutMesure;
class TfrmDetailAppui;
class TfrmHTMLReportView;

// The main window: at most one open project (a ProjectDocument), the three steps as pages, a ribbon
// with one tab "Projet", the file view behind "Fichier" and the status bar. It builds its actions and
// pages and wires them; the pages hold their own content.
//
// Files: mainwindow.cpp (creation, pages, idle update), mainwindowribbon.cpp (actions and ribbon),
// mainwindowlifecycle.cpp (new, open, save, close, quit), mainwindowsteps.cpp (steps and sealing,
// focusing a field), mainwindowcommands.cpp (reports, help, calculator, analysis mode, editions),
// mainwindowstatus.cpp (caption and status bar), mainwindowdesktop.cpp (size, the usual keys, the
// unsaved mark, a dropped file, the "À propos" facts).
class TfrmTavMain : public QMainWindow
{
    Q_OBJECT

public:
    // The project file dialogs; the tests answer them with their own functions.
    using FileDialogs = ProjectFileDialogs;

    explicit TfrmTavMain(TGxAppTav &app, QWidget *parent = nullptr);
    ~TfrmTavMain() override;

    void setFileDialogs(FileDialogs dialogs);
    // How "Importer un inventaire" asks for its files (the file dialogs unless the tests answer them):
    // given the request, the name chosen or empty (TfrmImportInventaire::FileRequest as an int).
    void setInventoryFileChooser(std::function<QString(int request)> chooser)
    {
        m_inventoryFileChooser = std::move(chooser);
    }
    // Where the analysis permission is kept (the user's settings unless the tests give theirs); the
    // permission is read again from it.
    void setSuperUserSwitch(std::unique_ptr<SuperUserSwitch> store);
    // Where the recent projects are kept (the user's settings unless the tests give theirs).
    void setRecentProjects(std::unique_ptr<RecentProjects> store);

    ProjectDocument *document() const { return m_document.get(); }
    bool modeAnalyse() const { return FModeAnalyse; }
    bool modeAnalyseAllowed() const { return FModeAnalyseAllowed; }
    QWidget *currentPage() const;

    // Life cycle. AskSaveChanges is true when the caller may go on.
    bool AskSaveChanges();
    bool SaveProject(bool SaveAs);
    bool OpenProjectFile(const QString &FileName);
    void CloseFile(bool bAsk, bool bClosingApp);
    void CreateNewProject();
    // The first positional argument is opened when its extension is the edition's.
    void OpenCommandLineFile(const QStringList &params);

    // Recovery copies and one editor per project (mainwindowrecovery.cpp). A restored copy opens as
    // the modified project of its original file (read-only when another program has that file open).
    RecoveryKeeper *recovery() const { return m_recovery; }
    bool OpenRecoveredProject(std::unique_ptr<TGxTavProject> project, const QString &copyPath);

    void ShowPage(QWidget *page);
    void UpdateCaption();
    void UpdateStatusBar(const QString &text);
    void FocusControlDeep(QWidget *control);

    // Enabling of the commands and the sealed look (ActionManager1Update); runs when the interface is
    // idle, and at once when called.
    void updateActions();

    void showFileView();
    void hideFileView();
    bool fileViewShown() const;

    void ApplyModeAnalyse();
    // The smallest the window may be made: it fits a laptop's screen.
    static QSize smallestSize();
    // A left click on the logo of the "Info" page: with exactly Ctrl and Shift it switches the analysis
    // permission.
    void LogoClicked(Qt::KeyboardModifiers modifiers);

signals:
    // The start page is on screen, its first paint over: what the program leaves until then may
    // start (the reference database, the step pages).
    void startPageShown();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A project file dropped on the window opens as "Ouvrir" would open it (mainwindowdesktop.cpp).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // mainwindowribbon.cpp
    void createActions();
    void buildRibbon();
    QAction *makeAction(const QString &name, const QString &text, const QString &icon,
                        const std::function<void()> &handler);
    void runCommand(const std::function<void()> &handler);
    void updateUndoActions();

    // mainwindow.cpp
    void buildPages();
    void ensureStepPages();
    void ensureFileView();
    void buildDeferredParts();
    bool hasStepPages() const;
    void detachPages();
    void scheduleIdleUpdate();
    void onIdle();
    void loadEditionPictures();
    void applyStepHelpTopics();
    void setDocument(std::unique_ptr<ProjectDocument> document);
    void DisplayNewProject();
    void MarkModified(bool modified);
    void refreshThreshold();
    void uncheckSteps();

    // mainwindowlifecycle.cpp
    QString chooseOpenFile();
    QString chooseSaveFile(const QString &suggestedName);
    void actNewProjCreateExecute();
    void OpenProjectACTExecute();
    void showRecentProjects();

    // mainwindowdesktop.cpp
    void fitToScreen();
    void installStandardShortcuts();
    void installGridKeys();
    void showNewProjectChoices();
    void showAboutFacts();
    void markUnsavedInCaption();
    QString droppedProject(const QMimeData *mime) const;

    // mainwindowrecovery.cpp
    void setUpRecovery();
    // The lock of a project about to be opened: false when the person cancels; `readOnly` when
    // another program holds it and the person chose to look only.
    bool lockForOpening(const QString &path, std::unique_ptr<TGxProjectLock> &lock, bool &readOnly);
    // The lock of the file a save is about to write: false (with a message) when another program
    // has that file open.
    bool lockForSaving(const QString &path, std::unique_ptr<TGxProjectLock> &lock);
    // Keeps the lock when it is the open project's (after an opening, a save, or a failed opening
    // that gives back the lock it borrowed); otherwise it is released.
    void adoptLock(std::unique_ptr<TGxProjectLock> lock);

    // mainwindowfilewatch.cpp
    void setUpFileWatch();
    // The open project's file as this program just read or wrote it (none for a new project).
    void watchProjectFile();
    // Before a save writes `path`: false when the person cancels; after an outside change the
    // person may replace the file, or choose another name (then in `path`).
    bool checkFileBeforeSave(QString &path);
    void reloadProjectFile();
    void showProjectVersions();
    void openVersionCopy(const TGxProjectVersion &version);
    void removeVersion(const TGxProjectVersion &version);

    // mainwindowsteps.cpp
    void actEtape1Execute();
    void actEtape2Execute();
    void actEtape3Execute();
    void importInventory(); // mainwindowinventory.cpp
    void checkStep(QAction *step);
    void showSiteField(TGxTavSite *site, const QString &fieldObjectName);

    // mainwindowcommands.cpp
    void showReport(bool saisie);
    void showHelp();
    void showCalculator();
    void readAnalysisPermission();
    void switchEdition(int mode);
    void installEditionShortcuts();

    TGxAppTav &m_app;
    std::unique_ptr<ProjectDocument> m_document;
    FileDialogs m_fileDialogs;
    std::function<QString(int request)> m_inventoryFileChooser;
    const FileDialogs &fileDialogs();
    std::unique_ptr<SuperUserSwitch> m_superUser;
    RecoveryKeeper *m_recovery = nullptr;
    std::unique_ptr<TGxProjectLock> m_projectLock;
    std::unique_ptr<RecentProjects> m_recentProjects;
    ProjectFileWatch *m_fileWatch = nullptr;
    FileWatchBar *m_fileWatchBar = nullptr;
    bool m_versionsListConnected = false;

    bool FModeAnalyseAllowed = false;
    bool FModeAnalyse = false;
    bool m_underDebugger = false;
    // The user already chose not to save the changes during the running command, so that a command
    // asking twice (open, then close) asks once; cleared when the command ends or the project changes.
    bool m_changesDiscarded = false;
    bool m_deferredPartsScheduled = false;
    QByteArray m_editionPicture;
    QPointer<QWidget> m_CtrlToActivate;
    QTimer *m_idleTimer;

    RibbonBar *m_ribbon = nullptr;
    RibbonGroup *m_grpEtape = nullptr;
    RibbonGroup *m_grpMesures = nullptr;
    RibbonGroup *m_grpBonification = nullptr;
    RibbonGroup *m_grpOutils = nullptr;
    RibbonGroup *m_grpAffichage = nullptr;
    RibbonGroup *m_grpValidation = nullptr;
    QStackedWidget *m_frame = nullptr; // the ribbon with the pages, or the file view
    QWidget *m_workArea = nullptr;
    FileView *m_fileView = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *lcFond = nullptr;
    SvgPicture *m_startPicture = nullptr;
    SitesPage *lcSites = nullptr;
    MeasuresPage *lcTechnicalData = nullptr;
    IncentivePage *lcIncentive = nullptr;
    StatusPanels *m_status = nullptr;

    TfrmAjoutMesure *m_measureDialog = nullptr;
    TfrmDetailAppui *m_bonificationDialog = nullptr;
    TfrmHTMLReportView *m_reportView = nullptr; // created on first use, kept for the run

    QActionGroup *m_steps = nullptr;
    QAction *actEtape1 = nullptr;
    QAction *actEtape2 = nullptr;
    QAction *actEtape3 = nullptr;
    QAction *actMesureAjout = nullptr;
    QAction *actMesureSupprimer = nullptr;
    QAction *actMesureModifier = nullptr;
    QAction *actMesureImporter = nullptr;
    QAction *actBonificationAjout = nullptr;
    QAction *actBonificationSupprimer = nullptr;
    QAction *actBonificationModifier = nullptr;
    QAction *ActRappSaisie = nullptr;
    QAction *ActRappSynthese = nullptr;
    QAction *mnuAide1 = nullptr;
    QAction *actShowCalculator = nullptr;
    QAction *actGrilleExpandAll = nullptr;
    QAction *actGrilleCollapseAll = nullptr;
    QAction *actModeAnalyse = nullptr;
    QAction *SaveProjectACT = nullptr;
    QAction *SaveAsProjectACT = nullptr;
    QAction *OpenProjectACT = nullptr;
    QAction *mnuFermer1 = nullptr;
    QAction *mnuQuit = nullptr;
    QAction *actUndo = nullptr;
    QAction *actRedo = nullptr;
    QAction *actNouveauProjet = nullptr;
};

} // namespace gx::ui
