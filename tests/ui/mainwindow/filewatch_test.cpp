// The project file changed, replaced, renamed or removed under the open project: what the window
// shows and what "Enregistrer" does; no alarm after our own save; the previous versions on the
// "Info" page.
#include "mainwindowfixture.h"

#include "support/personinput.h"
#include "ui/mainwindow/recoverykeeper.h"

#include "core/file/projectversions.h"
#include "core/file/recoverystore.h"
#include "document/projectfilewatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

using namespace gx;
using namespace gx::test;

namespace
{

const QString ChangedText = QStringLiteral("Le fichier du projet a été modifié par un autre programme.");
const QString GoneText = QStringLiteral("Le fichier du projet a été supprimé ou déplacé.");
const QString ReplaceQuestion = QStringLiteral("Remplacer le fichier modifié par l'autre programme ?");

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint64 inodeOf(const QString &path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

class FileWatchTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        // Versions and recovery copies in a data folder of each test's own.
        dataHome = std::make_unique<ScopedEnv>("XDG_DATA_HOME", dir.filePath("utilisateur").toUtf8());
        MainWindowFixture::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        TGxProjectVersions::SetRootForSaves(QString(), TGxVersionRetention());
        dataHome.reset();
    }

    QWidget *bar() const { return window->findChild<QWidget *>(QStringLiteral("barFichierModifie")); }
    QString barText() const
    {
        return bar()->isVisible() ? window->findChild<QLabel *>(QStringLiteral("lblFichierModifie"))->text()
                                  : QString();
    }
    QPushButton *barButton(const char *name) const
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // What the watcher says arrives once the file system is quiet.
    bool waitForBar(const QString &text) const
    {
        return QTest::qWaitFor([&] { return barText() == text; }, 5000);
    }

    // A project saved under projet.gxorn, and another program's version of it beside.
    void openSavedProject()
    {
        createProject(1);
        saveAnswer = dir.filePath("projet.gxorn");
        trigger("SaveAsProjectACT");
        project = saveAnswer;
        // Another program's save of the same project, with another number.
        auto elsewhere = ProjectDocument::open(app().ProjectContext(), project);
        ASSERT_NE(elsewhere, nullptr);
        ASSERT_TRUE(elsewhere->setNoDossier(QStringLiteral("D-AUTRE")));
        ASSERT_TRUE(elsewhere->save(dir.filePath("autre.gxorn")));
        other = contentOf(dir.filePath("autre.gxorn"));
        QTest::qWait(300); // the watcher's news of our own saves
        dialogs().requests.clear();
    }

    // The other program's save put in place, and the bar that tells of it.
    void changeElsewhere()
    {
        ASSERT_TRUE(QFile::remove(project));
        ASSERT_TRUE(QFile::copy(dir.filePath("autre.gxorn"), project));
        ASSERT_TRUE(waitForBar(ChangedText));
    }

    // "Fichier" then its "Enregistrer" button, as a person saves.
    void saveAsPerson()
    {
        if (!window->fileViewShown()) {
            ASSERT_TRUE(clickAsPerson(window->findChild<QToolButton *>(QStringLiteral("btnFichier"))));
        }
        ASSERT_TRUE(clickActionAsPerson(window.get(), action("SaveProjectACT")));
    }

    // "Fichier", then its "Info" page.
    void showInfoPage()
    {
        if (!window->fileViewShown()) {
            ASSERT_TRUE(clickAsPerson(window->findChild<QToolButton *>(QStringLiteral("btnFichier"))));
        }
        ASSERT_TRUE(clickAsPerson(window->findChild<QToolButton *>(QStringLiteral("btnInfo"))));
    }

    // The window as it looks now, beside the other window pictures of the tests.
    void shoot(const QString &name)
    {
        QCoreApplication::processEvents();
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/mainwindow-%1.png").arg(name)));
    }

    std::unique_ptr<ScopedEnv> dataHome;
    QString project;
    QByteArray other;
};

enum class Outside { Replaced, RewrittenInPlace, Renamed, Removed };

struct OutsideCase {
    const char *name;
    Outside change;
    bool gone;
};

void PrintTo(const OutsideCase &c, std::ostream *out)
{
    *out << c.name;
}

class FileWatchOutside : public FileWatchTest, public ::testing::WithParamInterface<OutsideCase>
{
};

} // namespace

TEST_P(FileWatchOutside, TheBarTellsAndASaveNeverOverwritesSilently)
{
    openSavedProject();
    const QByteArray ours = contentOf(project);
    switch (GetParam().change) {
    case Outside::Replaced: {
        // Written beside, then renamed over it, as most programs save.
        QFile::remove(dir.filePath("autre.gxorn"));
        QFile tmp(dir.filePath("projet.gxorn.tmp"));
        ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
        tmp.write(other);
        tmp.close();
        ASSERT_EQ(
            ::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(project).constData()),
            0);
        break;
    }
    case Outside::RewrittenInPlace: {
        // The same size and time, other bytes: only the checksum sees it.
        const QDateTime time = QFileInfo(project).lastModified();
        QByteArray bytes = ours;
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
        QFile file(project);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(bytes);
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
        break;
    }
    case Outside::Renamed:
        ASSERT_TRUE(QFile::rename(project, dir.filePath("renomme.gxorn")));
        break;
    case Outside::Removed:
        ASSERT_TRUE(QFile::remove(project));
        break;
    }
    ASSERT_TRUE(waitForBar(GetParam().gone ? GoneText : ChangedText));
    shoot(QStringLiteral("fichier-") + QString::fromLatin1(GetParam().name));
    EXPECT_EQ(barButton("btnRecharger")->isVisible(), !GetParam().gone);
    EXPECT_EQ(barButton("btnEnregistrerFichier")->isVisible(), GetParam().gone);
    EXPECT_TRUE(barButton("btnIgnorer")->isVisible());
    EXPECT_TRUE(dialogs().requests.isEmpty()) << "a bar, not a dialog";
    ASSERT_TRUE(document().setNoDossier(QStringLiteral("D-NOTRE")));

    if (GetParam().gone) {
        // "Enregistrer" on the bar writes the file again, without a question.
        ASSERT_TRUE(clickAsPerson(barButton("btnEnregistrerFichier")));
        EXPECT_TRUE(dialogs().requests.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(project));
        EXPECT_FALSE(document().isModified());
        EXPECT_FALSE(bar()->isVisible());
        return;
    }
    const QByteArray outside = contentOf(project);
    // "Annuler": nothing is written.
    dialogs().answers = {mrCancel};
    saveAsPerson();
    ASSERT_EQ(dialogs().messages(), QStringList{ReplaceQuestion});
    const DialogRequest &asked = dialogs().requests.first();
    EXPECT_EQ(asked.captionOf(mmbYes), QStringLiteral("Remplacer"));
    EXPECT_EQ(asked.captionOf(mmbNo), QStringLiteral("Enregistrer sous…"));
    EXPECT_EQ(asked.captionOf(mmbCancel), QStringLiteral("Annuler"));
    EXPECT_EQ(asked.defaultButton, mmbCancel) << "Enter keeps the other program's work";
    EXPECT_EQ(contentOf(project), outside);
    EXPECT_TRUE(document().isModified());

    // "Enregistrer sous…": our project goes to another file, the other program's stays.
    dialogs().requests.clear();
    dialogs().answers = {mrNo};
    saveAnswer = dir.filePath("le-notre.gxorn");
    saveAsPerson();
    EXPECT_EQ(dialogs().messages(), QStringList{ReplaceQuestion});
    EXPECT_EQ(contentOf(project), outside);
    EXPECT_EQ(document().fileName(), saveAnswer);
    EXPECT_FALSE(document().isModified());
}

TEST_F(FileWatchTest, ReplaceWritesOurProjectAndKeepsTheOtherProgramsAsAVersion)
{
    openSavedProject();
    changeElsewhere();
    ASSERT_TRUE(document().setNoDossier(QStringLiteral("D-NOTRE")));
    dialogs().answers = {mrYes};
    saveAsPerson();
    EXPECT_EQ(dialogs().messages(), QStringList{ReplaceQuestion});
    EXPECT_FALSE(bar()->isVisible()) << "the file is ours again";
    const auto versions = TGxProjectVersions(TGxProjectVersions::RootForSaves(), project).List();
    ASSERT_FALSE(versions.empty());
    EXPECT_EQ(contentOf(versions.front().path), other);
    // The save knew nothing of the other program's file.
    EXPECT_FALSE(versions.front().counted);
    // Our save is not an outside change.
    dialogs().requests.clear();
    ASSERT_TRUE(document().setNoDossier(QStringLiteral("D-NOTRE-2")));
    saveAsPerson();
    EXPECT_TRUE(dialogs().requests.isEmpty());

    // The "Info" page counts the other program's version when it shows it, and only then.
    showInfoPage();
    auto *list = window->findChild<QTreeWidget *>(QStringLiteral("lstVersions"));
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->topLevelItemCount(), 2);
    for (int row : {0, 1}) {
        EXPECT_EQ(list->topLevelItem(row)->text(1), QStringLiteral("1")) << "buildings, row " << row;
        EXPECT_EQ(list->topLevelItem(row)->text(2), QStringLiteral("0")) << "measures, row " << row;
    }
    EXPECT_TRUE(TGxProjectVersions(TGxProjectVersions::RootForSaves(), project).List().at(1).counted)
        << "its counts are kept beside it";
}

TEST_F(FileWatchTest, OurOwnSavesRaiseNoAlarmThoughEachGivesTheFileANewInode)
{
    openSavedProject();
    for (const char *number : {"D-1", "D-2", "D-3"}) {
        const quint64 before = inodeOf(project);
        ASSERT_TRUE(document().setNoDossier(QString::fromLatin1(number)));
        saveAsPerson();
        EXPECT_NE(inodeOf(project), before) << "the save replaces the file by a rename";
        QTest::qWait(300);
        EXPECT_FALSE(bar()->isVisible()) << number;
    }
    EXPECT_TRUE(dialogs().requests.isEmpty()) << dialogs().messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(document().isModified());
}

// A rename over the file escapes the watcher on some file systems: coming back to the window looks
// again, whatever the watcher said.
TEST_F(FileWatchTest, ComingBackToTheWindowChecksTheFileAgain)
{
    openSavedProject();
    auto *watch = window->findChild<ProjectFileWatch *>();
    ASSERT_NE(watch, nullptr);
    watch->setQuietDelay(60 * 60 * 1000);
    ASSERT_TRUE(QFile::remove(project));
    ASSERT_TRUE(QFile::copy(dir.filePath("autre.gxorn"), project));
    QTest::qWait(300);
    ASSERT_FALSE(bar()->isVisible()) << "the watcher's news is held back here";

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(barText(), ChangedText);
}

TEST_F(FileWatchTest, IgnoreHidesTheBarButASaveStillAsks)
{
    openSavedProject();
    changeElsewhere();
    ASSERT_TRUE(clickAsPerson(barButton("btnIgnorer")));
    EXPECT_FALSE(bar()->isVisible());
    QTest::qWait(300);
    EXPECT_FALSE(bar()->isVisible()) << "the change set aside is not told again";
    dialogs().answers = {mrCancel};
    ASSERT_TRUE(document().setNoDossier(QStringLiteral("D-NOTRE")));
    saveAsPerson();
    EXPECT_EQ(dialogs().messages(), QStringList{ReplaceQuestion});
    EXPECT_EQ(contentOf(project), other);
}

TEST_F(FileWatchTest, ReloadAsksFirstAndKeepsUnsavedChangesAsARecoveryCopy)
{
    openSavedProject();
    ASSERT_TRUE(document().setNoDossier(QStringLiteral("D-NON-ENREGISTRE")));
    changeElsewhere();

    // Cancelled: the project and its changes stay.
    dialogs().answers = {mrCancel};
    ASSERT_TRUE(clickAsPerson(barButton("btnRecharger")));
    ASSERT_EQ(dialogs().requests.size(), 1);
    EXPECT_EQ(dialogs().requests[0].message, QStringLiteral("Recharger le projet depuis son fichier ?"));
    EXPECT_EQ(dialogs().requests[0].captionOf(mmbYes), QStringLiteral("Recharger"));
    EXPECT_EQ(document().project().NoDossier(), QStringLiteral("D-NON-ENREGISTRE"));

    dialogs().requests.clear();
    dialogs().answers = {mrYes};
    ASSERT_TRUE(clickAsPerson(barButton("btnRecharger")));
    EXPECT_EQ(dialogs().messages(), QStringList{QStringLiteral("Recharger le projet depuis son fichier ?")})
        << "the save question is not asked on top";
    EXPECT_EQ(document().project().NoDossier(), QStringLiteral("D-AUTRE"));
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(bar()->isVisible());
    // The changes wait in a recovery copy.
    const QStringList copies =
        QDir(window->recovery()->store().Folder()).entryList({QStringLiteral("*.gxorn")});
    ASSERT_EQ(copies.size(), 1);
    QString reason;
    const auto restored = TGxRecoveryStore::Read(
        app().ProjectContext(),
        TGxRecoveryEntry{window->recovery()->store().Folder() + QLatin1Char('/') + copies.first(), false, {}},
        reason);
    ASSERT_TRUE(restored) << reason.toStdString();
    EXPECT_EQ(restored->NoDossier(), QStringLiteral("D-NON-ENREGISTRE"));
}

TEST_F(FileWatchTest, TheInfoPageListsTheVersionsAndOpensOneAsAnUntitledCopy)
{
    openSavedProject();
    for (const char *number : {"D-DEUX", "D-DERNIER"}) {
        ASSERT_TRUE(document().setNoDossier(QString::fromLatin1(number)));
        saveAsPerson();
    }
    const QByteArray current = contentOf(project);

    showInfoPage();
    auto *list = window->findChild<QTreeWidget *>(QStringLiteral("lstVersions"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    shoot(QStringLiteral("versions"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("1")) << "buildings";
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("0")) << "measures";
    // The older one: the project as first saved.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(1)).center());
    ASSERT_EQ(list->currentItem(), list->topLevelItem(1));
    ASSERT_TRUE(clickAsPerson(window->findChild<QPushButton *>(QStringLiteral("btnOuvrirCopie"))));
    EXPECT_FALSE(window->fileViewShown());
    EXPECT_TRUE(document().fileName().isEmpty()) << "an untitled project";
    EXPECT_EQ(document().project().NoDossier(), QString());
    EXPECT_EQ(contentOf(project), current) << "the project file is untouched";
    EXPECT_FALSE(bar()->isVisible());

    // Back to the project, then remove a version after saying yes.
    ASSERT_TRUE(window->OpenProjectFile(project));
    showInfoPage();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    dialogs().requests.clear();
    dialogs().answers = {mrYes};
    ASSERT_TRUE(clickAsPerson(window->findChild<QPushButton *>(QStringLiteral("btnSupprimerVersion"))));
    ASSERT_EQ(dialogs().requests.size(), 1);
    EXPECT_TRUE(dialogs().requests[0].message.startsWith(QStringLiteral("Supprimer la version du ")));
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(TGxProjectVersions(TGxProjectVersions::RootForSaves(), project).List().size(), 1u);
}

const OutsideCase OutsideCases[] = {
    {"replaced", Outside::Replaced, false},
    {"rewritten_in_place", Outside::RewrittenInPlace, false},
    {"renamed", Outside::Renamed, true},
    {"removed", Outside::Removed, true},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, FileWatchOutside, ::testing::ValuesIn(OutsideCases),
                         [](const auto &info) { return std::string(info.param.name); });
