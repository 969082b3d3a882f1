#include "mainwindowfixture.h"

#include "core/project/measureinputs.h"

#include "ui/mainwindow/newprojectpage.h"

#include "core/catalogue/catalogue.h"

#include "ui/controls/gxdxeditnumber.h"
#include <QTest>
#include <QToolButton>

namespace gx::test
{

void MainWindowFixture::createProject(TGxProgramme programme, int buildings)
{
    // SetUp leaves the mode at ORN, which programme 1 keeps; TearDown puts it back after MEL.
    if (programme != 1)
        s_app->SetProgrammeMode(TGxAppTavProgrammeMode::MEL);
    auto *fichier = window->findChild<QToolButton *>("btnFichier");
    ASSERT_NE(fichier, nullptr);
    QTest::mouseClick(fichier, Qt::LeftButton);
    ASSERT_TRUE(window->fileViewShown());
    // Programme 1 ignores the buildings argument; 3 picks the over-10000 choice, any other value
    // the under-10000 one.
    if (programme != 1) {
        window->findChild<ui::TGxdxEditNumber *>("edNewNumberOfSites")->SetValue(buildings);
        action(programme == 3 ? "actAllBuildingOver10000" : "actAllBuildingUnder10000")->trigger();
    }
    trigger("actNewProjCreate");
    ASSERT_NE(window->document(), nullptr);
    ASSERT_FALSE(window->fileViewShown());
}

void MainWindowFixture::defineBuildings(double area)
{
    // Every building shares the first vocation by name, so the catalogue must not be empty.
    const int vocation = s_app->Catalogue().Vocations().SortedByName().front()->ID;
    for (const auto &site : document().project().Sites()) {
        ASSERT_TRUE(
            document().setSiteField(*site, {SiteField::Nature}, int(TGxTavNature::tavnBatimentExistant)));
        ASSERT_TRUE(document().setSiteField(*site, {SiteField::Source}, int(TGxTavSource::tavsElectrique)));
        ASSERT_TRUE(document().setSiteField(*site, {SiteField::Area}, area));
        if (document().project().GxProg() != 1) {
            ASSERT_TRUE(document().setSiteField(*site, {SiteField::Vocation}, vocation));
        }
    }
}

void MainWindowFixture::seal()
{
    // Set before the trigger, because the confirmation is answered while the action runs.
    dialogs().answers = {mrYes};
    trigger("actEtape2");
    ASSERT_TRUE(document().project().IsSealed()) << dialogs().messages().join('|').toStdString();
}

TGxTavMesureImplantee *MainWindowFixture::addMeasureOfFigures(TGxTavSite &site)
{
    TGxTavMeasureInputs inputs;
    inputs.MesureID = 500002;
    inputs.Consommation[int(TGxTavTypeEnergie::tavteElectricite)][int(TGxTavTypeEnergieUnit::tavteukWh)] =
        600000;
    return document().addMeasure(site, inputs);
}

} // namespace gx::test
