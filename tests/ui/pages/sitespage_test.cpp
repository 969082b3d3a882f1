/*
 * Drives the sites page through its named widgets and checks the building, the undo history and
 * the controls against each other. A test starts by calling show, which makes a project and binds
 * a page to it; entries typed or triggered on the page must reach the document as undo steps, and
 * undo or redo must come back to the controls without adding steps. Further tests cover what
 * depends on the program, the building's nature and sealing. The page is never shown on screen, so
 * visibility is mostly asked relative to the page.
 */
#include "pagesfixture.h"

#include "core/project/project.h"
#include "core/project/site.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/pages/measures/measuregridmodel.h"
#include "ui/pages/sites/sitespage.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QUndoStack>

using namespace gx;
using namespace gx::ui;
using namespace gx::test;

namespace
{

class SitesPageTest : public PagesFixture
{
protected:
    void show(TGxProgramme programme, int buildings = 1,
              TGxTavNature nature = TGxTavNature::tavnBatimentExistant)
    {
        document = newProject(programme, buildings, nature);
        page = std::make_unique<SitesPage>();
        page->resize(1000, 800);
        page->setDocument(document.get());
    }
    TGxTavSite &site(int i = 0) const { return *document->project().Sites()[i]; }
    template <class T> T *field(const char *name) const { return child<T>(page.get(), name); }
    // Replaces the whole content instead of appending to it. Tests read the building straight
    // afterwards without any commit call, so they also rely on the page passing the value on
    // during the insert.
    void type(const char *name, const QString &text) const
    {
        auto *edit = field<TGxdxEdit>(name);
        edit->selectAll();
        edit->insert(text);
    }

    // Declared before the page so that it is destroyed after it: when a test ends, the page goes
    // while the document it shows still exists.
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<SitesPage> page;
};

TEST_F(SitesPageTest, ShowingAProjectWritesNothingBackAndListsEveryBuilding)
{
    show(3, 3);
    EXPECT_EQ(document->undoStack()->count(), 0);
    auto *list = field<QListWidget>("nbSites");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), site(2).GetNoEtNom());
    EXPECT_EQ(page->currentSite(), &site(0));
    page->selectSite(&site(1));
    EXPECT_EQ(page->currentSite(), &site(1));
    EXPECT_EQ(field<TGxdxEdit>("edSiteTitle")->text(), site(1).Name);
    // Committing when nothing was typed must not create a step either.
    page->commitPendingEntry();
    EXPECT_EQ(document->undoStack()->count(), 0);

    // The window fills its pages with the display counter raised: the first building is still shown.
    page->setDocument(nullptr);
    app().SetDisplayingData(true);
    page->setDocument(document.get());
    app().SetDisplayingData(false);
    EXPECT_EQ(page->currentSite(), &site(0));
    EXPECT_EQ(field<TGxdxEdit>("edSiteTitle")->text(), site(0).Name);
    EXPECT_EQ(document->undoStack()->count(), 0);
}

TEST_F(SitesPageTest, EachFieldGoesToTheBuildingAndUndoShowsTheFormerValue)
{
    show(2, 2);
    type("edSiteLieuxAdresse1", QStringLiteral("12 rue du Port"));
    type("edSiteLieuxVille", QStringLiteral("Rimouski"));
    // Typed in lower case and without the space; the field is expected to deliver it as G5L 1A1.
    type("meSiteLieuxCodePostal", QStringLiteral("g5l1a1"));
    EXPECT_EQ(site().Address, "12 rue du Port");
    EXPECT_EQ(site().City, "Rimouski");
    EXPECT_EQ(site().PostalCode, "G5L 1A1");

    // Steps come back last first: this undo clears the postal code, the next one the city, and the
    // redo restores the city. The address step is never undone.
    document->undoStack()->undo();
    EXPECT_EQ(site().PostalCode, "");
    // Trimmed because only the absence of a code matters here, not blanks in the field's value.
    EXPECT_EQ(field<TGxdxEdit>("meSiteLieuxCodePostal")->EditValue().trimmed(), "");
    document->undoStack()->undo();
    EXPECT_EQ(field<TGxdxEdit>("edSiteLieuxVille")->text(), "");
    document->undoStack()->redo();
    EXPECT_EQ(field<TGxdxEdit>("edSiteLieuxVille")->text(), "Rimouski");
}

// The fields that are no text: each shows what undo and redo put back (the page follows the document
// through one list of field bindings).
TEST_F(SitesPageTest, AreaVocationAndSourceShowWhatUndoAndRedoPutBack)
{
    show(2, 1);
    auto *vocation = field<QComboBox>("cboSiteVocation");
    auto *area = field<TGxdxEditNumber>("edSiteTotalArea");
    auto *electric = field<QAction>("actSourceEnergyElectricity");
    // Written straight to the building, outside the history, so the page has to be reloaded by
    // hand before the combo box shows no selection.
    site().SetVocationID(-1); // as a new building's
    page->LoadSiteIntoControls(&site());
    ASSERT_EQ(vocation->currentIndex(), -1);
    const double areaBefore = site().Area;

    vocation->setCurrentIndex(2);
    // The expected ID is read from the combo box itself, so the test needs at least three
    // vocations but no particular one.
    const int chosen = vocation->itemData(2).toInt();
    type("edSiteTotalArea", QStringLiteral("2500"));
    electric->trigger();
    EXPECT_EQ(site().VocationID(), chosen);
    EXPECT_EQ(site().Area, 2500);
    EXPECT_TRUE(site().IsTAE());
    // Vocation, area and source make one step each, although the area is typed as a whole text.
    // The undos below depend on this count.
    ASSERT_EQ(document->undoStack()->count(), 3);

    // Takes back the source, which was the last change. The fixture gave the building the
    // combustible source, so the electricity action must be unchecked again.
    document->undoStack()->undo();
    EXPECT_FALSE(electric->isChecked());
    document->undoStack()->undo();
    EXPECT_EQ(area->Value(), areaBefore);
    document->undoStack()->undo();
    EXPECT_EQ(site().VocationID(), -1) << "the building had no vocation";
    EXPECT_EQ(vocation->currentIndex(), -1);

    for (int i = 0; i < 3; ++i)
        document->undoStack()->redo();
    EXPECT_EQ(vocation->currentData().toInt(), chosen);
    EXPECT_EQ(area->Value(), 2500);
    EXPECT_TRUE(electric->isChecked());
    EXPECT_EQ(document->undoStack()->count(), 3) << "showing a value sends nothing back";
}

TEST_F(SitesPageTest, ProjectNumberFollowsItsMask)
{
    show(1);
    QSignalSpy changed(document.get(), &ProjectDocument::noDossierChanged);
    // The lower-case letters are stored as capitals, and one undo is enough to return to the empty
    // number of a new project.
    type("edNumeroDossier", QStringLiteral("abc1-12345"));
    EXPECT_EQ(document->project().NoDossier(), "ABC1-12345");
    EXPECT_FALSE(changed.isEmpty());
    document->undoStack()->undo();
    EXPECT_EQ(document->project().NoDossier(), "");
}

TEST_F(SitesPageTest, RenamingABuildingUpdatesTheListAndItsGridRowsAtOnce)
{
    show(2, 2);
    // A second view on the same document. It is never refreshed by hand, so its new text can only
    // come from the document's own notifications.
    MeasureGridModel grid;
    grid.setDocument(document.get());
    // The building needs a measure so that the grid has rows for it.
    ASSERT_NE(addMeasureOfType(*document, site(0), TGxTavTypeSaisieMesure::Aucun), nullptr);
    type("edSiteTitle", QStringLiteral("Entrepôt nord"));
    EXPECT_EQ(site().Name, "Entrepôt nord");
    EXPECT_EQ(field<QListWidget>("nbSites")->item(0)->text(), " 1 - Entrepôt nord");
    EXPECT_EQ(grid.indexOf(&site()).data().toString(), " 1 - Entrepôt nord");
}

TEST_F(SitesPageTest, NatureSwitchClearsTheConsumptionsInOneStep)
{
    show(3);
    auto *group = field<QGroupBox>("grpSiteConsommation");
    EXPECT_EQ(group->title(), "Consommation d’énergie annuelle avant les travaux");
    type("edSiteConsElectric", QStringLiteral("50000"));
    type("edSiteConsGazNaturel", QStringLiteral("1000"));
    // Counted after both entries, so that steps + 1 below proves the nature change and the
    // clearing of all consumptions share a single step.
    const int steps = document->undoStack()->count();
    ASSERT_EQ(site().GetConsRef(TGxTavTypeEnergie::tavteGazNaturel), 1000);

    field<QAction>("actNatureNew")->trigger();
    EXPECT_TRUE(site().IsNouveau());
    // Goes through each energy kind, not just the two typed, and checks both the quantity and its
    // kWh equivalent.
    for (int i = 0; i < EnergyKindCount; ++i) {
        EXPECT_EQ(site().GetConsRef(TGxTavTypeEnergie(i)), 0) << i;
        EXPECT_EQ(site().GetConsRefkWh(TGxTavTypeEnergie(i)), 0) << i;
    }
    EXPECT_EQ(group->title(), "Consommation d’énergie annuelle de référence établie par Viram");
    // Asked relative to the page, since a plain isVisible would be false for any child of a page
    // that was never shown.
    EXPECT_FALSE(field<TGxdxEditNumber>("edSiteConsGazNaturel")->isVisibleTo(page.get()));
    EXPECT_FALSE(field<TGxdxEditNumber>("edSiteConsGazNaturelkWh")->isReadOnly());
    EXPECT_EQ(document->undoStack()->count(), steps + 1);

    // One undo has to restore the nature and the 1000 of natural gas together, in the building and
    // in the controls.
    document->undoStack()->undo();
    EXPECT_TRUE(site().IsExistant());
    EXPECT_EQ(site().GetConsRef(TGxTavTypeEnergie::tavteGazNaturel), 1000);
    EXPECT_TRUE(field<QAction>("actNatureExistant")->isChecked());
    EXPECT_EQ(field<TGxdxEditNumber>("edSiteConsGazNaturel")->Value(), 1000);
}

TEST_F(SitesPageTest, ExistingBuildingComputesTheEquivalentAndItsKWhFieldsAreReadOnly)
{
    show(3);
    type("edSiteConsGazNaturel", QStringLiteral("1000"));
    const int equivalent = site().GetConsRefkWh(TGxTavTypeEnergie::tavteGazNaturel);
    // The conversion factor is not pinned down: it is enough that the equivalent exceeds the 1000
    // typed and that the field shows the same number.
    EXPECT_GT(equivalent, 1000);
    auto *kWh = field<TGxdxEditNumber>("edSiteConsGazNaturelkWh");
    EXPECT_EQ(kWh->Value(), equivalent);
    EXPECT_TRUE(kWh->isReadOnly());
    EXPECT_TRUE(field<TGxdxEditNumber>("edSiteConsElectrickWh")->isReadOnly());
}

TEST_F(SitesPageTest, ConsumptionGroupOnlyForProgramThreeOnceTheNatureIsChosen)
{
    show(2);
    EXPECT_FALSE(field<QGroupBox>("grpSiteConsommation")->isVisibleTo(page.get()));
    EXPECT_TRUE(field<QComboBox>("cboSiteVocation")->isVisibleTo(page.get()));
    // Program 3 alone is not enough: with an undefined nature the group stays hidden and neither
    // nature action is checked, until one is triggered below.
    show(3, 1, TGxTavNature::tavnNonDefini);
    EXPECT_FALSE(field<QGroupBox>("grpSiteConsommation")->isVisibleTo(page.get()));
    EXPECT_EQ(field<QGroupBox>("grpSiteConsommation")->title(), "Nature non spécifiée");
    EXPECT_FALSE(field<QAction>("actNatureNew")->isChecked());
    EXPECT_FALSE(field<QAction>("actNatureExistant")->isChecked());
    field<QAction>("actNatureExistant")->trigger();
    EXPECT_TRUE(field<QGroupBox>("grpSiteConsommation")->isVisibleTo(page.get()));
    show(1);
    EXPECT_FALSE(field<QComboBox>("cboSiteVocation")->isVisibleTo(page.get()));
}

// One typed area and what the page should make of it. The replacement and the message are read
// only when the button is expected; the other cases leave them at 0 and empty.
struct AreaCase {
    TGxProgramme programme;
    const char *typed;
    bool button;
    double replacement;
    const char *message;
};

// Gives names such as Programme2_10000m2. GoogleTest accepts only letters, digits and underscores
// here and needs each name to be unique, so two cases may not share both program and typed text.
std::string areaCaseName(const AreaCase &c)
{
    return "Programme" + std::to_string(c.programme) + "_" + c.typed + "m2";
}

// GoogleTest finds this overload by argument type and prints the case by name in its messages
// instead of dumping the bytes of the structure.
void PrintTo(const AreaCase &c, std::ostream *os)
{
    *os << areaCaseName(c);
}

class SitesPageAreaCheckTest : public SitesPageTest, public ::testing::WithParamInterface<AreaCase>
{
};

TEST_P(SitesPageAreaCheckTest, ButtonShowsOutsideTheProgramClassAndPutsTheLimit)
{
    const AreaCase c = GetParam();
    show(c.programme);
    auto *area = field<TGxdxEditNumber>("edSiteTotalArea");
    type("edSiteTotalArea", QString::fromLatin1(c.typed));
    EXPECT_EQ(area->Button(0)->isVisible(), c.button);
    if (!c.button)
        return;
    // The signal is emitted directly in place of a mouse click on the button.
    emit area->buttonClicked(0);
    // Exactly one dialog is expected, which works because the records are emptied before each
    // test. It is an assertion because the next lines index the first request.
    ASSERT_EQ(dialogs().requests.size(), 1);
    EXPECT_EQ(dialogs().requests[0].message, QString::fromUtf8(c.message));
    EXPECT_EQ(dialogs().requests[0].title, "Erreur");
    // The limit replaces the entry in both the building and the field: 10000 becomes 9999 in
    // program 2, and 9999 becomes 10000 in program 3. The new value is within the class, so the
    // button disappears.
    EXPECT_EQ(site().Area, c.replacement);
    EXPECT_EQ(area->Value(), c.replacement);
    EXPECT_FALSE(area->Button(0)->isVisible());
}

// The first two cases sit just across the limit of programs 2 and 3. The rest expect no button: an
// area of 0 in either program, 9999 as the largest whole value program 2 accepts, and 25000 in
// program 1.
INSTANTIATE_TEST_SUITE_P(
    Programs, SitesPageAreaCheckTest,
    ::testing::Values(
        AreaCase{2, "10000", true, 9999,
                 "La superficie du bâtiment doit être de moins de 10 000 m².\n\nLa valeur saisie sera "
                 "donc remplacée par la valeur limite."},
        AreaCase{3, "9999", true, 10000,
                 "La superficie des bâtiments doit être d’au moins 10 000 m².\n\nLa valeur saisie sera "
                 "donc remplacée par la valeur limite."},
        AreaCase{2, "0", false, 0, ""}, AreaCase{3, "0", false, 0, ""}, AreaCase{2, "9999", false, 0, ""},
        AreaCase{1, "25000", false, 0, ""}),
    [](const auto &info) { return areaCaseName(info.param); });

TEST_F(SitesPageTest, SealingLocksNatureSourceVocationAndAreaOnly)
{
    show(2, 2);
    for (const auto &s : document->project().Sites()) {
        s->Address = QStringLiteral("1 rue A");
        s->City = QStringLiteral("Québec");
        s->PostalCode = QStringLiteral("G1A 1A1");
    }
    // If sealing is refused, the recorded dialog messages are printed, as they tell the reason.
    ASSERT_TRUE(document->seal()) << dialogs().messages().join('\n').toStdString();
    // The page is told about the seal explicitly; the test does not expect it to notice by itself.
    page->applySealedLook();
    for (const char *locked : {"edSiteTotalArea", "cboSiteVocation", "grpSiteNature", "grpSiteSource"})
        EXPECT_FALSE(field<QWidget>(locked)->isEnabled()) << locked;
    for (const char *open : {"edSiteLieuxAdresse1", "edSiteLieuxVille", "meSiteLieuxCodePostal",
                             "edSiteTitle", "edNumeroDossier", "edSiteConsElectric"})
        EXPECT_TRUE(field<QWidget>(open)->isEnabled()) << open;
    EXPECT_TRUE(field<QAction>("actNatureExistant")->isChecked());
    // Loading another building into the controls must not enable the locked fields again, while an
    // open field still writes to the building now selected.
    page->selectSite(&site(1));
    EXPECT_FALSE(field<QWidget>("edSiteTotalArea")->isEnabled());
    type("edSiteLieuxAdresse1", QStringLiteral("2 rue B"));
    EXPECT_EQ(site(1).Address, "2 rue B");
}

TEST_F(SitesPageTest, NoProjectEmptiesTheList)
{
    show(2, 2);
    page->setDocument(nullptr);
    EXPECT_EQ(field<QListWidget>("nbSites")->count(), 0);
    EXPECT_EQ(page->currentSite(), nullptr);
    // Looking up a field by name must work without a project too, and return the very widget that
    // a search by object name finds.
    EXPECT_EQ(page->fieldByName(QStringLiteral("edSiteLieuxVille")), field<QWidget>("edSiteLieuxVille"));
}

} // namespace
