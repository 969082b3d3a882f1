// Pictures of the window at its smallest size in each state, for a person to look at
// (build/bin/screenshots/mainwindow-*.png), with the layout checks a picture would show.
#include "mainwindowfixture.h"

#include "ui/ribbon/ribbongroup.h"

#include "core/project/measureinputs.h"

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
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

// Long building names wrap in the building list; the wrapped lines keep to the name's column.
TEST_F(MainWindowLookTest, LongBuildingNamesInTheList)
{
    window->show();
    window->resize(window->minimumSize());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    createProject(2, 12);
    const auto &sites = document().project().Sites();
    ASSERT_EQ(sites.size(), 12u);
    ASSERT_TRUE(
        document().setSiteField(*sites[0], {gx::SiteField::Name},
                                QStringLiteral("Centre de distribution régional et entrepôt frigorifique "
                                               "de la zone industrielle nord")));
    ASSERT_TRUE(document().setSiteField(*sites[1], {gx::SiteField::Name}, QStringLiteral("Atelier")));
    shoot("step1-long-names");
    // The long name takes the lines it needs; the entry's caption is still the building's label.
    auto *list = window->findChild<QListWidget *>("nbSites");
    ASSERT_NE(list, nullptr);
    const int lineHeight = list->fontMetrics().height();
    EXPECT_GE(list->visualItemRect(list->item(0)).height(), 3 * lineHeight);
    EXPECT_LT(list->visualItemRect(list->item(1)).height(), 3 * lineHeight);
    EXPECT_EQ(list->item(1)->text(), sites[1]->GetNoEtNom());
}

// The longest texts a person types, on a laptop and on a wide screen: an 80-character building name,
// 999 999 999 kWh of reference consumption and a measure of as many kWh saved.
TEST_F(MainWindowLookTest, LongestTextsOnALaptopAndAWideScreen)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    createProject(3, 1);
    defineBuildings(20000);
    gx::TGxTavSite &site = *document().project().Sites()[0];
    const QString name =
        QStringLiteral("Centre de distribution régional et entrepôt frigorifique de Saint-Hyacinthe-Nord");
    ASSERT_EQ(name.size(), 80);
    ASSERT_TRUE(document().setSiteField(site, {gx::SiteField::Name}, name));
    ASSERT_TRUE(document().setSiteField(
        site, {gx::SiteField::ConsRefkWh, gx::TGxTavTypeEnergie::tavteElectricite}, 999999999.0));
    seal();
    gx::TGxTavMeasureInputs inputs;
    inputs.MesureID = 500002;
    inputs.Consommation[int(gx::TGxTavTypeEnergie::tavteElectricite)]
                       [int(gx::TGxTavTypeEnergieUnit::tavteukWh)] = 999999999;
    document().addMeasure(site, inputs);
    for (const QSize size : {QSize(1024, 700), QSize(1920, 1080)}) {
        window->resize(size);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        trigger("actEtape1");
        shoot(QStringLiteral("longest-step1-") + tag);
        trigger("actEtape2");
        shoot(QStringLiteral("longest-step2-") + tag);
        trigger("actEtape3");
        shoot(QStringLiteral("longest-step3-") + tag);
    }
}

} // namespace
