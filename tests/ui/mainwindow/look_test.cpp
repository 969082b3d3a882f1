// Pictures of the window at its smallest size in each state, for a person to look at
// (build/bin/screenshots/mainwindow-*.png), with the layout checks a picture would show.
#include "mainwindowfixture.h"

#include "ribbon/ribbongroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>

using gx::test::MainWindowFixture;

namespace
{

class MainWindowLookTest : public MainWindowFixture
{
protected:
    void shoot(const QString &name)
    {
        window->updateActions();
        QCoreApplication::processEvents();
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(window->grab().save(dir + QStringLiteral("/mainwindow-%1.png").arg(name)));
        // No ribbon caption is cut: each button is as wide as its text needs.
        for (const QToolButton *button : window->findChildren<QToolButton *>()) {
            if (button->isVisible()) {
                EXPECT_GE(button->width(), button->sizeHint().width())
                    << name.toStdString() << " " << button->objectName().toStdString();
            }
        }
    }
};

TEST_F(MainWindowLookTest, EachStateAtTheSmallestSize)
{
    window->show();
    window->resize(window->minimumSize());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->size(), window->minimumSize());
    shoot("start");
    QTest::mouseClick(window->findChild<QToolButton *>("btnFichier"), Qt::LeftButton);
    shoot("file-new-project");
    createProject(1);
    shoot("step1");
    defineBuildings(1500);
    seal();
    shoot("step2");
    trigger("actEtape3");
    shoot("step3");
    QTest::mouseClick(window->findChild<QToolButton *>("btnFichier"), Qt::LeftButton);
    shoot("file-info");

    // The edition that offers both programs, with the buildings program chosen.
    app().SetProgrammeMode(gx::TGxAppTavProgrammeMode::TAV);
    dialogs().answers = {gx::mrNo};
    trigger("mnuFermer1");
    ASSERT_EQ(window->document(), nullptr);
    QTest::mouseClick(window->findChild<QToolButton *>("btnFichier"), Qt::LeftButton);
    action("actNewProjProgBatiment")->trigger();
    action("actAllBuildingUnder10000")->trigger();
    shoot("file-new-project-buildings");
}

} // namespace
