// Nothing lost between two programs: the project file watched for another program's hand, the bar
// that tells of it, the question before a save would replace it, and the previous versions that
// every save keeps.
#include "ui/app/usersettings.h"
#include "ui/mainwindow/mainwindow.h"

#include "ui/mainwindow/fileview.h"
#include "ui/mainwindow/filewatchbar.h"
#include "ui/mainwindow/recoverykeeper.h"
#include "ui/mainwindow/versionslist.h"

#include "core/app/gxapptav.h"
#include "core/file/projectfile.h"
#include "core/file/projectversions.h"
#include "core/format/userlocale.h"
#include "core/project/project.h"
#include "document/projectdocument.h"
#include "document/projectfilewatch.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QVBoxLayout>
#include <QWindow>

namespace gx::ui
{

using Change = TGxFileFingerprint::Change;

void TfrmTavMain::setUpFileWatch()
{
    // Saves keep the version they replace in the user's data folder, beside the recovery copies.
    TGxProjectVersions::SetRootForSaves(TGxProjectVersions::DefaultRoot(),
                                        TGxVersionRetention::FromSettings(*OpenUserSettings()));
    m_fileWatch = new ProjectFileWatch(this);
    // The bar spans the whole window, above the ribbon and the file view alike.
    QWidget *frame = takeCentralWidget();
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_fileWatchBar = new FileWatchBar(central);
    layout->addWidget(m_fileWatchBar);
    layout->addWidget(frame, 1);
    setCentralWidget(central);

    connect(m_fileWatch, &ProjectFileWatch::changed, m_fileWatchBar, &FileWatchBar::showChange);
    connect(m_fileWatchBar, &FileWatchBar::reloadRequested, this,
            [this] { runCommand([this] { reloadProjectFile(); }); });
    connect(m_fileWatchBar, &FileWatchBar::ignoreRequested, m_fileWatch, &ProjectFileWatch::setAside);
    connect(m_fileWatchBar, &FileWatchBar::saveRequested, this,
            [this] { runCommand([this] { SaveProject(false); }); });
    // Back from another program: a rename over the file may have escaped the watcher.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (focused && focused == windowHandle())
            m_fileWatch->check();
    });
}

void TfrmTavMain::watchProjectFile()
{
    m_fileWatch->remember(m_document ? m_document->fileName() : QString());
}

bool TfrmTavMain::checkFileBeforeSave(QString &path)
{
    if (!m_document || path.isEmpty() || QFileInfo(path).absoluteFilePath() != m_fileWatch->path() ||
        m_fileWatch->check() != Change::Changed)
        return true;
    DialogRequest question;
    question.type = TMorvDlgType::Warning;
    question.message = QStringLiteral("Remplacer le fichier modifié par l'autre programme ?");
    question.content = QStringLiteral(
        "Le fichier du projet a été modifié par un autre programme depuis que vous l'avez ouvert ou "
        "enregistré. « Remplacer » y écrit votre projet (la version de l'autre programme est gardée "
        "parmi les versions précédentes); « Enregistrer sous… » garde les deux fichiers.");
    question.buttons = buttonBit(mmbYes) | buttonBit(mmbNo) | buttonBit(mmbCancel);
    question.captions[mmbYes] = QStringLiteral("Remplacer");
    question.captions[mmbNo] = QStringLiteral("Enregistrer sous…");
    // Enter keeps the other program's work.
    question.defaultButton = mmbCancel;
    switch (m_app.MorvDlg()->show(question).result) {
    case mrYes:
        return true;
    case mrNo:
        path = chooseSaveFile(QFileInfo(path).completeBaseName());
        return !path.isEmpty();
    default:
        return false;
    }
}

void TfrmTavMain::reloadProjectFile()
{
    if (!m_document || m_fileWatch->path().isEmpty())
        return;
    const QString path = m_fileWatch->path();
    if (m_document->isModified()) {
        DialogRequest question;
        question.type = TMorvDlgType::Confirmation;
        question.message = QStringLiteral("Recharger le projet depuis son fichier ?");
        question.content = QStringLiteral("Vos modifications non enregistrées seront gardées comme copie de "
                                          "récupération : le progiciel vous proposera de les rétablir à son "
                                          "prochain démarrage.");
        question.buttons = buttonBit(mmbYes) | buttonBit(mmbCancel);
        question.captions[mmbYes] = QStringLiteral("Recharger");
        if (m_app.MorvDlg()->show(question).result != mrYes)
            return;
        // The copy is written before the project goes; without it the changes would be lost.
        m_recovery->writeNow();
        if (m_recovery->copyPath().isEmpty()) {
            m_app.ShowDialogError(
                QStringLiteral("La copie de récupération n'a pas pu être écrite : le projet "
                               "n'est pas rechargé."));
            return;
        }
        // Given up here, kept in the copy: the opening below does not ask to save them.
        m_changesDiscarded = true;
    }
    OpenProjectFile(path);
}

void TfrmTavMain::showProjectVersions()
{
    VersionsList *list = m_fileView->versionsList();
    if (!m_versionsListConnected) {
        m_versionsListConnected = true;
        connect(list, &VersionsList::openCopyRequested, this, [this](const TGxProjectVersion &version) {
            runCommand([this, version] { openVersionCopy(version); });
        });
        connect(list, &VersionsList::removeRequested, this, [this](const TGxProjectVersion &version) {
            runCommand([this, version] { removeVersion(version); });
        });
    }
    const QString file = m_document ? m_document->fileName() : QString();
    // A version whose counts its save did not know is counted here, once.
    list->setVersions(file.isEmpty() ? std::vector<TGxProjectVersion>()
                                     : TGxProjectVersions(TGxProjectVersions::RootForSaves(), file)
                                           .ListCounted(TGxTavProjectFile::FileKey(m_app.ProjectContext())),
                      !file.isEmpty());
}

// A version opens as a new project without a name: the project file is replaced only through
// "Enregistrer sous…", never by a plain save.
void TfrmTavMain::openVersionCopy(const TGxProjectVersion &version)
{
    if (!AskSaveChanges())
        return;
    std::unique_ptr<ProjectDocument> copy = ProjectDocument::open(m_app.ProjectContext(), version.path);
    if (!copy)
        return;
    copy->project().Filename.clear();
    CloseFile(false, false);
    setDocument(std::move(copy));
    DisplayNewProject();
    hideFileView();
    UpdateStatusBar(QStringLiteral("Copie de la version du %1")
                        .arg(UserLocale().toString(version.savedAt.toLocalTime(), QLocale::ShortFormat)));
}

void TfrmTavMain::removeVersion(const TGxProjectVersion &version)
{
    const int answer = m_app.ShowDialogQuestion(
        QStringLiteral("Supprimer la version du %1 ?")
            .arg(UserLocale().toString(version.savedAt.toLocalTime(), QLocale::ShortFormat)),
        buttonBit(mmbYes) | buttonBit(mmbNo));
    if (answer != mrYes)
        return;
    TGxProjectVersions::Remove(version);
    showProjectVersions();
}

} // namespace gx::ui
