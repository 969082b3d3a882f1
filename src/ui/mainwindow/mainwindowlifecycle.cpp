// A project's life in the window: new, open, save, close, and the end of the window.
#include "ui/app/usersettings.h"
#include "ui/mainwindow/mainwindow.h"

#include "ui/app/gatheringdialogservice.h"
#include "ui/mainwindow/fileview.h"
#include "ui/mainwindow/newprojectpage.h"
#include "ui/mainwindow/recentprojects.h"
#include "ui/mainwindow/recoverykeeper.h"
#include "ui/pages/incentive/incentivepage.h"
#include "ui/pages/measures/measurespage.h"
#include "ui/pages/sites/sitespage.h"

#include "core/app/gxapptav.h"
#include "core/file/projectlock.h"
#include "core/project/project.h"
#include "document/projectdocument.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QSettings>

namespace gx::ui
{

void TfrmTavMain::setFileDialogs(FileDialogs dialogs)
{
    m_fileDialogs = std::move(dialogs);
}

// Qt's dialogs unless the tests gave theirs, built on first use over the user's settings.
const TfrmTavMain::FileDialogs &TfrmTavMain::fileDialogs()
{
    if (!m_fileDialogs.open || !m_fileDialogs.save)
        m_fileDialogs = systemProjectFileDialogs(
            this, [this] { return m_app.Edition(); }, std::shared_ptr<QSettings>(OpenUserSettings()),
            [this] { return m_document ? m_document->fileName() : QString(); });
    return m_fileDialogs;
}

QString TfrmTavMain::chooseOpenFile()
{
    return fileDialogs().open();
}

QString TfrmTavMain::chooseSaveFile(const QString &suggestedName)
{
    return fileDialogs().save(suggestedName);
}

bool TfrmTavMain::AskSaveChanges()
{
    if (!m_document || !m_document->isModified() || m_changesDiscarded)
        return true;
    const int answer = m_app.ShowDialogQuestion(QStringLiteral("Voulez-vous enregistrer vos modifications?"),
                                                buttonBit(mmbYes) | buttonBit(mmbNo) | buttonBit(mmbCancel));
    switch (answer) {
    case mrYes:
        return SaveProject(false) && !m_document->isModified();
    case mrNo:
        // The history stays as it is (the project may yet be kept, if what follows fails); the rest of
        // this command does not ask again. The recovery copy goes: the person gave these changes up.
        m_changesDiscarded = true;
        m_recovery->discard();
        return true;
    default:
        return false;
    }
}

bool TfrmTavMain::SaveProject(bool SaveAs)
{
    if (!m_document)
        return false;
    // A field being typed in goes into the project before it is written.
    lcSites->commitPendingEntry();
    const QString current = m_document->fileName();
    QString path = current;
    if (SaveAs || current.isEmpty() || m_document->isReadOnly()) {
        path = chooseSaveFile(current.isEmpty() ? QString() : QFileInfo(current).completeBaseName());
        if (path.isEmpty())
            return false;
    }
    if (!checkFileBeforeSave(path))
        return false;
    std::unique_ptr<TGxProjectLock> lock;
    if (!lockForSaving(path, lock))
        return false;
    const bool saved = m_document->save(path);
    if (saved) {
        // Its own file now: this program is its one editor.
        m_document->setReadOnly(false);
        adoptLock(std::move(lock));
        m_recentProjects->add(path);
        watchProjectFile();
    }
    UpdateCaption();
    UpdateStatusBar(QString());
    return saved;
}

void TfrmTavMain::OpenProjectACTExecute()
{
    if (!AskSaveChanges())
        return;
    const QString path = chooseOpenFile();
    if (path.isEmpty())
        return;
    OpenProjectFile(path);
    if (m_document)
        hideFileView();
}

namespace
{
// The busy cursor for as long as it lives, however the scope ends.
struct BusyCursor {
    explicit BusyCursor(TMorvApplication &app) : m_app(app) { m_app.SetCursor(TMorvCursor::crHourGlass); }
    ~BusyCursor() { m_app.RestoreCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
    TMorvApplication &m_app;
};
} // namespace

void TfrmTavMain::setRecentProjects(std::unique_ptr<RecentProjects> store)
{
    m_recentProjects = std::move(store);
    if (m_fileView)
        showRecentProjects();
}

// The list is read each time the file view shows, so that a project saved by another window of the
// program, or a file deleted meanwhile, is seen.
void TfrmTavMain::showRecentProjects()
{
    QStringList dropped;
    const QStringList files = m_recentProjects->files(&dropped);
    m_fileView->setRecentProjects(files, dropped);
}

// The file is read before the open project is let go: a file that cannot be opened leaves the
// project the user was working on, and its unsaved changes, as they were.
bool TfrmTavMain::OpenProjectFile(const QString &FileName)
{
    GatheringDialogService::Scope gathering(m_app.MorvDlg().get());
    if (!AskSaveChanges())
        return false;
    // Every opening (the menu, a recent file, the command line, a drop) shows the busy cursor
    // until the project is on screen: a large one takes seconds.
    const BusyCursor busy(m_app);
    std::unique_ptr<TGxProjectLock> lock;
    bool readOnly = false;
    if (!lockForOpening(FileName, lock, readOnly))
        return false;
    std::unique_ptr<ProjectDocument> opened = ProjectDocument::open(m_app.ProjectContext(), FileName);
    const bool success = opened != nullptr;
    if (success) {
        opened->setReadOnly(readOnly);
        CloseFile(false, false);
        setDocument(std::move(opened));
        DisplayNewProject();
        m_recentProjects->add(FileName);
    }
    adoptLock(std::move(lock));
    UpdateCaption();
    UpdateStatusBar(QString());
    return success;
}

void TfrmTavMain::CloseFile(bool bAsk, bool bClosingApp)
{
    if (!m_document || (bAsk && !AskSaveChanges()))
        return;
    lcSites->selectSite(nullptr);
    detachPages();
    if (!bClosingApp) {
        ShowPage(lcFond);
        uncheckSteps();
    }
    setDocument(nullptr);
    if (!bClosingApp) {
        UpdateCaption();
        UpdateStatusBar(QString());
        updateActions();
    }
}

void TfrmTavMain::actNewProjCreateExecute()
{
    if (!AskSaveChanges())
        return;
    CloseFile(true, false);
    if (m_document)
        return;
    CreateNewProject();
    hideFileView();
}

void TfrmTavMain::CreateNewProject()
{
    m_app.SetUnitMode(TGxMeasuringUnitsMode::gmumMetric);
    const NewProjectPage *page = m_fileView->newProjectPage();
    setDocument(ProjectDocument::createNew(m_app.ProjectContext(), page->programme(), page->buildingCount()));
    DisplayNewProject();
    UpdateStatusBar(QStringLiteral("Nouveau projet"));
}

void TfrmTavMain::OpenCommandLineFile(const QStringList &params)
{
    if (params.isEmpty())
        return;
    const QString path = params.constFirst();
    const QString extension = m_app.Edition().extension;
    if (!path.endsWith(extension, Qt::CaseInsensitive) || path.size() == extension.size())
        return;
    OpenProjectFile(path);
}

void TfrmTavMain::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    {
        GatheringDialogService::Scope gathering(m_app.MorvDlg().get());
        mayClose = AskSaveChanges();
    }
    m_changesDiscarded = false;
    if (!mayClose) {
        event->ignore();
        return;
    }
    CloseFile(false, true);
    event->accept();
}

} // namespace gx::ui
