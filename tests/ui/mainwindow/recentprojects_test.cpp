// The recent projects: kept in the user's settings from one run to the next, listed by the file view,
// opened with one click.
#include "mainwindowfixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

using namespace gx;
using gx::test::MainWindowFixture;

namespace
{

// Works on the store alone, without a window. The ini file in the temporary folder outlives each
// store, so a second store on it stands for the next run of the program.
class RecentProjectsTest : public ::testing::Test
{
protected:
    std::unique_ptr<ui::RecentProjects> store() const
    {
        return std::make_unique<ui::RecentProjects>(
            std::make_unique<QSettings>(dir.filePath("reglages.ini"), QSettings::IniFormat));
    }
    // Creates a real, empty file, since files() drops a path whose file is gone. The check is an
    // EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    QString file(const QString &name) const
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    }

    QTemporaryDir dir;
};

TEST_F(RecentProjectsTest, KeepsTheTenLatestOnceEachMostRecentFirstFromOneRunToTheNext)
{
    QStringList added;
    for (int i = 0; i < 12; ++i)
        added << file(QStringLiteral("projet-%1.gxorn").arg(i));
    {
        // The block ends this store before another one reads the settings, as the end of a run
        // would.
        auto recent = store();
        for (const QString &path : added)
            recent->add(path);
        // The same file again, by another spelling: moved to the top, listed once.
        recent->add(dir.path() + QStringLiteral("/./projet-5.gxorn"));
    }
    // Adding 0 to 11 leaves 11 down to 2 as the ten latest. Adding 5 again moves it to the front
    // instead of taking an eleventh place, so 0 and 1 are the ones left out and 2 stays last.
    QStringList expected{added[5], added[11], added[10], added[9], added[8],
                         added[7], added[6],  added[4],  added[3], added[2]};
    EXPECT_EQ(store()->files(), expected) << "read back by a new run";
}

TEST_F(RecentProjectsTest, AVanishedFileIsDroppedFromTheSettingsAndReported)
{
    const QString kept = file(QStringLiteral("garde.gxorn"));
    const QString gone = file(QStringLiteral("disparu.gxorn"));
    store()->add(gone);
    store()->add(kept);
    ASSERT_TRUE(QFile::remove(gone));

    QStringList dropped;
    EXPECT_EQ(store()->files(&dropped), QStringList{kept});
    EXPECT_EQ(dropped, QStringList{gone});
    // Emptied so that the last check sees only what the second call reports.
    dropped.clear();
    EXPECT_EQ(store()->files(&dropped), QStringList{kept});
    EXPECT_TRUE(dropped.isEmpty()) << "told once: the settings no longer hold it";
}

class RecentProjectsWindowTest : public MainWindowFixture
{
protected:
    QListWidget *list() const { return window->findChild<QListWidget *>("lstProjetsRecents"); }
    void showRecents()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::mouseClick(window->findChild<QToolButton *>("btnFichier"), Qt::LeftButton);
        ASSERT_TRUE(window->fileViewShown());
        QTest::mouseClick(window->findChild<QToolButton *>("btnRecents"), Qt::LeftButton);
        ASSERT_NE(list(), nullptr);
        ASSERT_TRUE(list()->isVisible());
    }
    // The answer to the file dialog has to be set before the save is triggered. The final check
    // shows that the save went through, so closing the project afterwards has no changes to ask
    // about.
    void saveNewProjectAs(const QString &name, const QString &noDossier)
    {
        createProject(1);
        ASSERT_TRUE(document().setNoDossier(noDossier));
        saveAnswer = dir.filePath(name);
        trigger("SaveProjectACT");
        ASSERT_FALSE(document().isModified());
    }
};

TEST_F(RecentProjectsWindowTest, ASavedProjectIsListedAndOneClickOpensIt)
{
    saveNewProjectAs("premier.gxorn", "P-1");
    saveNewProjectAs("second.gxorn", "P-2");
    // With no document left open, the one found after the click can only come from the list.
    trigger("mnuFermer1");
    ASSERT_EQ(window->document(), nullptr);

    showRecents();
    ASSERT_EQ(list()->count(), 2);
    EXPECT_TRUE(list()->item(0)->text().startsWith("second\n")) << "the latest first";
    EXPECT_EQ(list()->item(0)->toolTip(), QDir::toNativeSeparators(dir.filePath("second.gxorn")));
    EXPECT_EQ(list()->accessibleName(), QStringLiteral("Projets récents"));

    // An item view takes its mouse events on the viewport, and visualItemRect() gives viewport
    // coordinates, so the click goes there and not to the list itself. Row 1 is "premier", the
    // older save, hence P-1 below.
    const QRect second = list()->visualItemRect(list()->item(1));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_NE(window->document(), nullptr);
    EXPECT_EQ(document().project().NoDossier(), "P-1");
    EXPECT_FALSE(window->fileViewShown()) << "back to the project";
    EXPECT_EQ(openDialogs, 0) << "no file dialog";

    // Opened, it comes first.
    showRecents();
    EXPECT_TRUE(list()->item(0)->text().startsWith("premier\n"));
}

TEST_F(RecentProjectsWindowTest, AProjectNoLongerThereIsDroppedWithANote)
{
    saveNewProjectAs("efface.gxorn", "P-3");
    trigger("mnuFermer1");
    // Removed only once saved and closed, so the list still holds the path when the view is shown
    // and has to drop it then.
    ASSERT_TRUE(QFile::remove(dir.filePath("efface.gxorn")));

    showRecents();
    EXPECT_EQ(list()->count(), 0);
    auto *note = window->findChild<QLabel *>("lblRecentsNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Retiré de la liste, car introuvable : ") +
                                QDir::toNativeSeparators(dir.filePath("efface.gxorn")));
}

} // namespace
