// What a desktop window is expected to do: fit the screen it opens on, answer the usual keys, mark
// unsaved changes in its title and open a project file dropped on it.
#include "ui/mainwindow/mainwindow.h"

#include "ui/app/usersettings.h"
#include "ui/mainwindow/aboutpage.h"
#include "ui/mainwindow/fileview.h"
#include "ui/mainwindow/newprojectpage.h"

#include "ui/pages/measures/measuregrid.h"
#include "ui/pages/measures/measurespage.h"

#include "core/app/gxapptav.h"
#include "core/app/morveventlog.h"
#include "core/app/tavdm.h"
#include "core/file/recoverystore.h"
#include "document/projectdocument.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

namespace gx::ui
{

namespace
{

// The size the window was designed at; a smaller screen gets what it has room for.
constexpr QSize DesignedSize(1276, 862);

} // namespace

QSize TfrmTavMain::smallestSize()
{
    // A 1366 × 768 laptop less its panels and the window's frame.
    return {1024, 700};
}

void TfrmTavMain::fitToScreen()
{
    setMinimumSize(smallestSize());
    QSize size = DesignedSize;
    if (const QScreen *where = screen()) {
        // The frame and the desktop's panels take their part of the screen.
        const QSize room = where->availableGeometry().size() - QSize(16, 48);
        size = size.boundedTo(room).expandedTo(smallestSize());
    }
    resize(size);
}

void TfrmTavMain::installStandardShortcuts()
{
    actNouveauProjet = makeAction(QStringLiteral("actNouveauProjet"), QStringLiteral("Nouveau projet"),
                                  QStringLiteral("new"), [this] { showNewProjectChoices(); });
    actNouveauProjet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    SaveAsProjectACT->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), QKeySequence(Qt::Key_F12)});
    mnuFermer1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// Enter modifies the measure of the grid's current row, Delete removes it (with the same question),
// as the ribbon's "Modifier" and "Supprimer" would.
void TfrmTavMain::installGridKeys()
{
    QWidget *grid = lcTechnicalData->grid();
    const auto key = [this, grid](const QKeySequence &sequence, QAction *command) {
        auto *shortcut = new QShortcut(sequence, grid);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, command] {
            updateActions();
            if (command->isEnabled())
                command->trigger();
        });
    };
    key(QKeySequence(Qt::Key_Return), actMesureModifier);
    key(QKeySequence(Qt::Key_Enter), actMesureModifier);
    key(QKeySequence(Qt::Key_Delete), actMesureSupprimer);
}

// A new project starts with its program's choices: the file view's "Nouveau projet" page, the focus
// on its first choice.
void TfrmTavMain::showNewProjectChoices()
{
    showFileView();
    m_fileView->showNewProjectPage();
    m_fileView->newProjectPage()->focusFirstChoice();
}

void TfrmTavMain::showAboutFacts()
{
    m_fileView->aboutPage()->setFacts({m_app.VersionsInfo().Application().VersionNoMMRB(),
                                       QString::fromLatin1(ReferenceTagVersion),
                                       OpenUserSettings()->fileName(), TGxRecoveryStore::DefaultFolder(),
                                       EventLogGoesToFile() ? EventLogFilePath() : QString()});
}

void TfrmTavMain::markUnsavedInCaption()
{
    setWindowModified(m_document && m_document->isModified());
}

QString TfrmTavMain::droppedProject(const QMimeData *mime) const
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    const QString extension = m_app.Edition().extension;
    if (!path.endsWith(extension, Qt::CaseInsensitive) || !QFileInfo(path).isFile())
        return {};
    return path;
}

void TfrmTavMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedProject(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void TfrmTavMain::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedProject(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

// The drop is over once the file is known: the opening (its question about the open project, its
// messages) runs from the event loop, so that the program the file came from is not held.
void TfrmTavMain::dropEvent(QDropEvent *event)
{
    const QString path = droppedProject(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, path] {
        runCommand([this, path] {
            if (OpenProjectFile(path))
                hideFileView();
        });
    });
}

} // namespace gx::ui
