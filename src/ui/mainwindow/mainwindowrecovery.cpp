// Nothing lost, never two writers: the recovery copy of the open project, a restored copy opened
// again, and the lock that keeps a project file to one program at a time.
#include "ui/app/usersettings.h"
#include "ui/mainwindow/mainwindow.h"

#include "ui/mainwindow/recoverykeeper.h"

#include "core/app/gxapptav.h"
#include "core/file/projectlock.h"
#include "core/file/recoverystore.h"
#include "core/project/project.h"
#include "document/projectdocument.h"

#include <QFileInfo>
#include <QSettings>

namespace gx::ui
{

namespace
{

bool sameFile(const QString &a, const QString &b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() ? first == QFileInfo(b).canonicalFilePath()
                            : QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

void TfrmTavMain::setUpRecovery()
{
    m_recovery = new RecoveryKeeper(
        std::make_unique<TGxRecoveryStore>(TGxRecoveryStore::DefaultFolder(), m_app.Edition().extension),
        this);
    m_recovery->setTiming(RecoveryKeeper::Timing::fromSettings(*OpenUserSettings()));
    // Told once in the status bar, never in a dialog at every attempt.
    connect(m_recovery, &RecoveryKeeper::failed, this, &TfrmTavMain::UpdateStatusBar);
}

bool TfrmTavMain::lockForOpening(const QString &path, std::unique_ptr<TGxProjectLock> &lock, bool &readOnly)
{
    readOnly = false;
    // The project open here is the one asked for: its lock is already this program's, and goes to
    // the project read again (or back to this one, should the reading fail).
    if (m_projectLock && sameFile(m_projectLock->ProjectPath(), path)) {
        lock = std::move(m_projectLock);
        return true;
    }
    auto candidate = std::make_unique<TGxProjectLock>(path);
    switch (candidate->TryTake()) {
    case TGxProjectLock::Outcome::Taken:
        lock = std::move(candidate);
        return true;
    case TGxProjectLock::Outcome::Unavailable:
        // No lock can be made in that folder: no other program can write there either.
        return true;
    case TGxProjectLock::Outcome::HeldElsewhere:
        break;
    }
    const int answer = m_app.ShowDialogQuestion(
        candidate->HeldMessage() +
            QStringLiteral("\n\nVoulez-vous l’ouvrir en lecture seule? Vous pourrez le consulter et "
                           "l’enregistrer sous un autre nom, mais pas le modifier."),
        buttonBit(mmbYes) | buttonBit(mmbCancel));
    readOnly = answer == mrYes;
    return readOnly;
}

bool TfrmTavMain::lockForSaving(const QString &path, std::unique_ptr<TGxProjectLock> &lock)
{
    if (m_projectLock && sameFile(m_projectLock->ProjectPath(), path))
        return true;
    auto candidate = std::make_unique<TGxProjectLock>(path);
    if (candidate->TryTake() == TGxProjectLock::Outcome::HeldElsewhere) {
        m_app.ShowDialogError(candidate->HeldMessage() +
                              QStringLiteral(" Il ne peut pas être remplacé; choisissez un autre nom."));
        return false;
    }
    if (candidate->IsHeld())
        lock = std::move(candidate);
    return true;
}

void TfrmTavMain::adoptLock(std::unique_ptr<TGxProjectLock> lock)
{
    if (lock && m_document && sameFile(lock->ProjectPath(), m_document->fileName()))
        m_projectLock = std::move(lock);
}

bool TfrmTavMain::OpenRecoveredProject(std::unique_ptr<TGxTavProject> project, const QString &copyPath)
{
    if (!project || !AskSaveChanges())
        return false;
    std::unique_ptr<TGxProjectLock> lock;
    bool readOnly = false;
    const QString original = project->Filename;
    if (!original.isEmpty() && !lockForOpening(original, lock, readOnly))
        return false;
    auto document = std::make_unique<ProjectDocument>(std::move(project));
    document->setReadOnly(readOnly);
    CloseFile(false, false);
    setDocument(std::move(document));
    adoptLock(std::move(lock));
    // The restored copy is this program's copy of the project from now on.
    m_recovery->adopt(m_recovery->store().Adopt(copyPath));
    DisplayNewProject();
    hideFileView();
    UpdateCaption();
    UpdateStatusBar(QStringLiteral("Projet rétabli"));
    return true;
}

} // namespace gx::ui
