// Recovery copies kept by the main window, the restore dialog, and one editor per project file.
#include "mainwindowfixture.h"

#include "ui/app/recoverystartup.h"
#include "ui/dialogs/recovery/frmrecovery.h"
#include "ui/mainwindow/recoverykeeper.h"

#include "core/file/projectlock.h"
#include "core/file/recoverystore.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>

using namespace gx;
using namespace gx::test;

namespace
{

class RecoveryTest : public MainWindowFixture
{
protected:
    // A data folder of each test's own: a window that goes with unsaved changes keeps its copy.
    void SetUp() override
    {
        dataHome = std::make_unique<ScopedEnv>("XDG_DATA_HOME", dir.filePath("utilisateur").toUtf8());
        MainWindowFixture::SetUp();
        keeper().setTiming({50, 400});
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        dataHome.reset();
    }
    std::unique_ptr<ScopedEnv> dataHome;

    ui::RecoveryKeeper &keeper() const { return *window->recovery(); }
    QString folder() const { return keeper().store().Folder(); }
    QStringList copies() const { return QDir(folder()).entryList({QStringLiteral("*.gxorn")}, QDir::Files); }

    // An edit, then the quiet delay: the copy is written.
    void editAndWaitForCopy(const QString &number)
    {
        QSignalSpy written(&keeper(), &ui::RecoveryKeeper::written);
        ASSERT_TRUE(document().setNoDossier(number));
        ASSERT_TRUE(written.wait(5000));
        ASSERT_EQ(copies().size(), 1);
    }

    // A project file saved by the window, then let go.
    QString savedProject(const QString &name)
    {
        createProject(1);
        saveAnswer = dir.filePath(name);
        trigger("SaveAsProjectACT");
        trigger("mnuFermer1");
        return saveAnswer;
    }
};

TEST_F(RecoveryTest, CopyHoldsTheEditedProjectAndGoesWhenNoLongerNeeded)
{
    createProject(1);
    saveAnswer = dir.filePath("projet.gxorn");
    trigger("SaveAsProjectACT");
    editAndWaitForCopy(QStringLiteral("R-17"));

    // The copy reads back as this project, modified, under its file's name.
    const auto entries = ui::RecoveryItem::read(
        app().ProjectContext(),
        {TGxRecoveryEntry{keeper().copyPath(), true, {saveAnswer, QDateTime::currentDateTimeUtc(), {}}}});
    ASSERT_TRUE(entries[0].project) << entries[0].reason.toStdString();
    EXPECT_EQ(entries[0].project->NoDossier(), QStringLiteral("R-17"));
    EXPECT_EQ(entries[0].project->Filename, saveAnswer);

    // Undone back to the file: the file is the copy.
    document().undoStack()->undo();
    EXPECT_TRUE(copies().isEmpty());
    editAndWaitForCopy(QStringLiteral("R-18"));
    trigger("SaveProjectACT");
    EXPECT_TRUE(copies().isEmpty());

    // "Non" to saving gives the changes up, and their copy with them.
    editAndWaitForCopy(QStringLiteral("R-19"));
    dialogs().answers = {mrNo};
    trigger("mnuFermer1");
    EXPECT_EQ(dialogs().messages(), QStringList{SaveQuestion});
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(RecoveryTest, ChangesGoingOnAreCopiedAtTheLatestAfterTheLongerDelay)
{
    createProject(1);
    keeper().setTiming({300, 500});
    QSignalSpy written(&keeper(), &ui::RecoveryKeeper::written);
    QElapsedTimer clock;
    clock.start();
    // A keystroke every 100 ms never leaves 300 ms of quiet: without the longer delay no copy would
    // come while the typing goes on. The copy is written on a worker after the longer delay, which on
    // an instrumented build takes most of a second: the bound leaves room for it.
    while (written.isEmpty() && clock.elapsed() < 10000) {
        ASSERT_TRUE(document().setNoDossier(QString::number(clock.elapsed())));
        QTest::qWait(100);
    }
    ASSERT_EQ(written.size(), 1) << "no copy after " << clock.elapsed() << " ms of typing";
    EXPECT_LT(clock.elapsed(), 4000);
}

TEST_F(RecoveryTest, WindowClosedWithoutTheUsersWordKeepsTheCopy)
{
    createProject(1);
    editAndWaitForCopy(QStringLiteral("R-20"));
    const QString copy = keeper().copyPath();
    window.reset(); // the session ended, or SIGTERM: no question asked
    EXPECT_TRUE(QFile::exists(copy));
}

TEST_F(RecoveryTest, UnwritableFolderIsToldOnceInTheStatusBarAndTheProjectStaysAsItWas)
{
    // A file where the data folder should be: unwritable whoever runs the tests.
    const QString blocked = dir.filePath("donnees");
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedEnv dataHome("XDG_DATA_HOME", blocked.toUtf8());
    window = std::make_unique<ui::TfrmTavMain>(app());
    window->recovery()->setTiming({50, 400});
    window->show();
    createProject(1);
    auto *state = window->findChild<QLabel *>("sbEtat");
    ASSERT_NE(state, nullptr);
    QStringList shown; // what the status bar said as each failure was told
    QObject::connect(window->recovery(), &ui::RecoveryKeeper::failed, [&] { shown << state->text(); });
    for (const char *number : {"A-1", "A-2", "A-3"}) {
        ASSERT_TRUE(document().setNoDossier(QString::fromLatin1(number)));
        QTest::qWait(200);
    }
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("La copie de récupération n’a pas pu être écrite")))
        << shown[0].toStdString();
    EXPECT_TRUE(dialogs().requests.isEmpty());
    EXPECT_EQ(document().project().NoDossier(), QStringLiteral("A-3"));
    EXPECT_TRUE(document().isModified());
}

// An empty or garbled lock beside the project is nobody's: the project opens for writing at once,
// without "déjà ouvert dans un autre exemplaire".
TEST_F(RecoveryTest, AnEmptyOrGarbledLockIsTakenOver)
{
    const QString path = savedProject("verrou.gxorn");
    for (const QByteArray &content : {QByteArray(), QByteArray("n'importe quoi\n\x01")}) {
        QFile lock(TGxProjectLock::LockPathOf(path));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(content);
        lock.close();
        dialogs().requests.clear();
        ASSERT_TRUE(window->OpenProjectFile(path));
        EXPECT_TRUE(dialogs().requests.isEmpty())
            << dialogs().messages().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(document().isReadOnly());
        EXPECT_TRUE(document().setNoDossier(QStringLiteral("PRIS-1")));
        EXPECT_TRUE(document().isModified());
        dialogs().answers = {mrNo}; // the change is given up on closing
        trigger("mnuFermer1");
        EXPECT_EQ(window->document(), nullptr);
    }
}

TEST_F(RecoveryTest, LockedProjectOpensReadOnlyOrNotAtAll)
{
    const QString path = savedProject("partage.gxorn");
    TGxProjectLock otherProgram(path);
    ASSERT_EQ(otherProgram.TryTake(), TGxProjectLock::Outcome::Taken);

    dialogs().answers = {mrCancel};
    EXPECT_FALSE(window->OpenProjectFile(path));
    EXPECT_EQ(window->document(), nullptr);
    ASSERT_EQ(dialogs().requests.size(), 1);
    EXPECT_TRUE(
        dialogs().requests[0].message.contains(QStringLiteral("déjà ouvert dans un autre exemplaire")));
    EXPECT_EQ(dialogs().requests[0].buttons, buttonBit(mmbYes) | buttonBit(mmbCancel));

    dialogs().requests.clear();
    dialogs().answers = {mrYes};
    ASSERT_TRUE(window->OpenProjectFile(path));
    window->show();
    EXPECT_TRUE(document().isReadOnly());
    for (const char *name : {"SaveProjectACT", "actMesureAjout", "actBonificationAjout"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("SaveAsProjectACT"));
    trigger("actEtape1");
    auto *buildingName = window->findChild<QLineEdit *>("edSiteTitle");
    ASSERT_NE(buildingName, nullptr);
    EXPECT_FALSE(buildingName->isEnabled());
    EXPECT_FALSE(document().setNoDossier(QStringLiteral("X")));
    EXPECT_FALSE(document().isModified());

    // Saved under another name, it is this program's own project: it may be changed again.
    dialogs().requests.clear();
    saveAnswer = dir.filePath("copie.gxorn");
    trigger("SaveAsProjectACT");
    EXPECT_FALSE(document().isReadOnly());
    window->updateActions();
    EXPECT_TRUE(buildingName->isEnabled());
    EXPECT_TRUE(document().setNoDossier(QStringLiteral("Y")));
    // The other program's file cannot be written over from here.
    saveAnswer = path;
    trigger("SaveAsProjectACT");
    ASSERT_EQ(dialogs().requests.size(), 1) << dialogs().messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs().requests[0].message.contains(QStringLiteral("ne peut pas être remplacé")));
    EXPECT_EQ(document().fileName(), dir.filePath("copie.gxorn"));
}

TEST_F(RecoveryTest, OwnProjectOpenedAgainIsNotTakenForAnotherProgram)
{
    const QString path = savedProject("mien.gxorn");
    ASSERT_TRUE(window->OpenProjectFile(path));
    ASSERT_TRUE(window->OpenProjectFile(path));
    EXPECT_TRUE(dialogs().requests.isEmpty());
    EXPECT_FALSE(document().isReadOnly());
    // Still held: another program would be told.
    EXPECT_EQ(TGxProjectLock(path).TryTake(), TGxProjectLock::Outcome::HeldElsewhere);
    trigger("mnuFermer1");
    EXPECT_EQ(TGxProjectLock(path).TryTake(), TGxProjectLock::Outcome::Taken);
}

// Copies left by a program that ended: one good, one truncated.
class RestoreDialogTest : public RecoveryTest
{
protected:
    void SetUp() override
    {
        RecoveryTest::SetUp();
        original = savedProject("origine.gxorn");
        ASSERT_TRUE(window->OpenProjectFile(original));
        {
            TGxRecoveryStore ended(folder(), QStringLiteral(".gxorn"));
            ASSERT_TRUE(ended.Register());
            ASSERT_TRUE(document().setNoDossier(QStringLiteral("RÉT-1")));
            good = ended.NewCopyPath();
            TGxRecoverySnapshot(document().project(), {original, QDateTime::currentDateTimeUtc(), "RÉT-1"})
                .WriteTo(good);
            broken = ended.NewCopyPath();
            ASSERT_TRUE(QFile::copy(good, broken));
            QFile::copy(TGxRecoveryStore::InfoPathOf(good), TGxRecoveryStore::InfoPathOf(broken));
            QFile file(broken);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.resize(3000);
        }
        document().undoStack()->undo();
        trigger("mnuFermer1");
        dialogs().requests.clear();
    }

    // Runs the offer; `act` answers the dialog once it shows.
    void offer(const std::function<void(ui::TfrmRecovery &)> &act)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<ui::TfrmRecovery *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        ui::offerRecoveryCopies(*window, app());
        EXPECT_TRUE(shown);
    }

    static QTreeWidget *list(ui::TfrmRecovery &dialog)
    {
        return dialog.findChild<QTreeWidget *>("lvRecoveryCopies");
    }
    static void click(ui::TfrmRecovery &dialog, const char *name)
    {
        auto *button = dialog.findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QString original, good, broken;
};

TEST_F(RestoreDialogTest, ListsEachCopyWithItsStateAndRestoresTheGoodOne)
{
    offer([&](ui::TfrmRecovery &dialog) {
        QTreeWidget *copiesList = list(dialog);
        ASSERT_NE(copiesList, nullptr);
        EXPECT_EQ(copiesList->accessibleName(), QStringLiteral("Copies de récupération"));
        ASSERT_EQ(copiesList->topLevelItemCount(), 2);
        QStringList states;
        for (int row = 0; row < 2; ++row) {
            const QTreeWidgetItem *item = copiesList->topLevelItem(row);
            EXPECT_EQ(item->text(1), original);
            EXPECT_EQ(item->text(3), QStringLiteral("Inchangé depuis la copie"));
            states << item->text(4);
        }
        EXPECT_TRUE(states.contains(QStringLiteral("Peut être rétablie")));
        EXPECT_TRUE(states.contains(QStringLiteral("Illisible : Ceci n’est pas un fichier Gx-Orn")));
        const int goodRow = states.indexOf(QStringLiteral("Peut être rétablie"));
        EXPECT_EQ(copiesList->topLevelItem(goodRow)->text(0), QStringLiteral("origine — n° RÉT-1"));
        // The unreadable copy cannot be restored, only deleted.
        copiesList->setCurrentItem(copiesList->topLevelItem(1 - goodRow));
        EXPECT_FALSE(dialog.findChild<QPushButton *>("btnRecoveryRestore")->isEnabled());
        EXPECT_TRUE(dialog.findChild<QPushButton *>("btnRecoveryDelete")->isEnabled());
        copiesList->setCurrentItem(copiesList->topLevelItem(goodRow));
        click(dialog, "btnRecoveryRestore");
    });
    ASSERT_NE(window->document(), nullptr);
    EXPECT_EQ(document().fileName(), original);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().project().NoDossier(), QStringLiteral("RÉT-1"));
    // Every copy offered is the window's own now, claimed before the dialog showed it: none is
    // offered while the window runs; the restored one goes once saved.
    EXPECT_TRUE(keeper().store().Abandoned().empty());
    trigger("SaveProjectACT");
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(copies().size(), 1); // the unreadable one, kept for "Plus tard"
}

TEST_F(RestoreDialogTest, DeleteAsksFirstAndLaterKeepsTheCopies)
{
    offer([&](ui::TfrmRecovery &dialog) {
        dialogs().answers = {mrNo};
        click(dialog, "btnRecoveryDelete");
        EXPECT_EQ(list(dialog)->topLevelItemCount(), 2);
        dialogs().answers = {mrYes};
        click(dialog, "btnRecoveryDelete");
        EXPECT_EQ(list(dialog)->topLevelItemCount(), 1);
        click(dialog, "btnRecoveryLater");
    });
    ASSERT_EQ(dialogs().requests.size(), 2);
    EXPECT_TRUE(
        dialogs().requests[0].message.startsWith(QStringLiteral("Supprimer la copie de récupération")));
    EXPECT_EQ(window->document(), nullptr);
    EXPECT_EQ(copies().size(), 1);
    // Kept for later: held by this window while it runs (a second window does not offer it), then
    // offered again at the next start.
    const QString kept = folder();
    EXPECT_TRUE(TGxRecoveryStore(kept, QStringLiteral(".gxorn")).Abandoned().empty());
    window.reset();
    EXPECT_EQ(TGxRecoveryStore(kept, QStringLiteral(".gxorn")).Abandoned().size(), 1u);
}

} // namespace
