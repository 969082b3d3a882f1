// The wizard's data pages: which rows show, when "Terminer" may be pressed, what is stored.
#include "wizardfixture.h"

#include "../accessibilitywalk.h"

#include "core/project/mesureimplanteelist.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/controls/gxdxlabel.h"
#include "ui/dialogs/ajoutmesure/autrepage.h"
#include "ui/dialogs/ajoutmesure/selectionpage.h"
#include "ui/dialogs/ajoutmesure/standardpage.h"
#include "ui/dialogs/ajoutmesure/virampage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QUndoStack>

using namespace gx;
using namespace gx::test;
using ui::TfrmAjoutMesure;
using ui::TGxdxEditNumber;

namespace
{

// Opens measures in the wizard, fills their data page by field name and checks two things: which
// rows show and when "Terminer" is enabled, while the script runs, then what the project holds
// once the wizard has closed. New measures are reached by walking down the category tree. Tests of
// editing instead put a measure straight into the document, open it with modifier and compare its
// inputs before and after. The wizard is kept between calls within a test, so some tests open it
// twice to see what carries over. The last test needs no wizard and questions the pages directly.
class WizardPages : public WizardFixture
{
protected:
    // Walks down the tree; a level skipped by the wizard is passed by.
    void open(const QStringList &path)
    {
        for (const QString &caption : path) {
            // Buttons are rebuilt after a choice, not during it. Without this wait the captions
            // read next could still be those of the level before.
            settle();
            // An absent caption in the middle of the path is passed over, but the last one is
            // tried in any case. A wrong path therefore ends on the selection page and fails the
            // check below.
            if (buttonCaptions().contains(caption) || caption == path.last())
                choose(caption);
        }
        // Relies on the data pages having the indexes from tsEditMesureStd upwards. A failure
        // returns from this helper only; the calling script goes on.
        ASSERT_GE(wizard->ActivePageIndex(), TfrmAjoutMesure::tsEditMesureStd) << header().toStdString();
    }
    double value(const char *field) const { return find<TGxdxEditNumber>(field)->Value(); }
    // isVisibleTo asks whether the widget would show if the wizard did, so a field inside a hidden
    // row counts as hidden too.
    bool shown(const char *name) const { return find<QWidget>(name)->isVisibleTo(wizard.get()); }
    // Takes the first measure of the building at that index, so the building must already hold
    // one.
    TGxTavMesureImplantee &only(int site = 0) const
    {
        return *document->project().Sites()[site]->MesureImplantee().Values().front();
    }
    // Goes round the wizard, so editing tests start from known inputs. The callers check for null
    // before using the result.
    TGxTavMesureImplantee *addDirectly(const TGxTavMeasureInputs &inputs)
    {
        return document->addMeasure(*document->project().Sites().front(), inputs);
    }

    const QStringList luminaires{QStringLiteral("Éclairage"), QStringLiteral("Intérieur"),
                                 QStringLiteral("Luminaires DEL")};
};

TEST_F(WizardPages, PowerAndQuantityMustBothBeAboveZero)
{
    addSite(2, 1000);
    afficher([&] {
        open(luminaires);
        EXPECT_TRUE(shown("edPuissance"));
        EXPECT_TRUE(shown("edPuissanceQte"));
        EXPECT_FALSE(shown("edMesureDetailSuperficie"));
        EXPECT_FALSE(shown("cboChoix"));
        EXPECT_TRUE(shown("cboEclIntCtrl"));
        // Program 2 does not let the hours be overridden.
        EXPECT_FALSE(shown("cgbOverride"));
        EXPECT_EQ(find<QWidget>("edPuissance")->property("helpContext").toInt(), 10366);
        // Control modes with a gain for interior lighting, by name.
        auto *control = find<QComboBox>("cboEclIntCtrl");
        ASSERT_EQ(control->count(), 2);
        EXPECT_EQ(control->itemText(0), QStringLiteral("Détecteur de présence"));
        // The second entry is the control mode with identifier 2, which is checked on the stored
        // measure below.
        control->setCurrentIndex(1);

        EXPECT_FALSE(enabled("btnTerminer"));
        // Power alone (150) is not enough; with quantity 4 the measure can be finished, and
        // setting power back to 0 blocks it again. The last 150 is typed so that finish() has a
        // valid page.
        type("edPuissance", QStringLiteral("150"));
        EXPECT_FALSE(enabled("btnTerminer"));
        type("edPuissanceQte", QStringLiteral("4"));
        EXPECT_TRUE(enabled("btnTerminer"));
        type("edPuissance", QStringLiteral("0"));
        EXPECT_FALSE(enabled("btnTerminer"));
        type("edPuissance", QStringLiteral("150"));
        finish();
    });
    ASSERT_EQ(document->project().Sites().front()->MesureImplantee().Count(), 1);
    const TGxTavMesureImplantee &m = only();
    EXPECT_EQ(m.SaisiValeur, 150);
    EXPECT_EQ(m.Quantite, 4);
    ASSERT_NE(m.ModeControl, nullptr);
    EXPECT_EQ(m.ModeControl->ID, 2);
    // Neither space row was ticked, so the ordinary kind of space is stored.
    EXPECT_EQ(m.TypeEspace, TGxTavTypeEspace::EspaceRegulier);
}

TEST_F(WizardPages, TickedRefrigeratedSpaceNeedsATemperature)
{
    addSite(2, 1000);
    afficher([&] {
        open(luminaires);
        find<QComboBox>("cboEclIntCtrl")->setCurrentIndex(0);
        type("edPuissance", QStringLiteral("100"));
        type("edPuissanceQte", QStringLiteral("2"));
        ASSERT_TRUE(shown("cgbEspaceRefrigere"));
        EXPECT_FALSE(shown("cgbZoneProduction"));
        EXPECT_TRUE(enabled("btnTerminer"));
        // The row is optional until it is ticked. From then on a temperature must be chosen, so a
        // page that could be finished a moment ago no longer can.
        find<QGroupBox>("cgbEspaceRefrigere")->setChecked(true);
        EXPECT_FALSE(enabled("btnTerminer"));
        find<QPushButton>("btnEspaceRefrigereBT")->click();
        EXPECT_TRUE(enabled("btnTerminer"));
        finish();
    });
    EXPECT_EQ(only().TypeEspace, TGxTavTypeEspace::EspaceRefrigereBasseTemperature);
}

// One line of the table: the program and vocation given to the building, then whether the
// production and refrigerated rows are expected.
struct SpaceCase {
    TGxProgramme programme;
    int vocation;
    bool production;
    bool refrigerated;
};

// GoogleTest needs a distinct name of letters, digits or underscores for each case. Program and
// vocation together are enough, as in "Programme2Vocation24"; a second case with the same pair
// would clash.
std::string spaceCaseName(const SpaceCase &c)
{
    return "Programme" + std::to_string(c.programme) + "Vocation" + std::to_string(c.vocation);
}

// GoogleTest finds this function by the type of its argument and uses it in failure messages, in
// place of a dump of the struct's bytes.
void PrintTo(const SpaceCase &c, std::ostream *os)
{
    *os << spaceCaseName(c);
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WizardSpaceRows : public WizardPages, public ::testing::WithParamInterface<SpaceCase>
{
};

TEST_P(WizardSpaceRows, SpaceGroupFollowsProgramAndUse)
{
    const SpaceCase c = GetParam();
    addSite(c.programme, 1000, c.vocation);
    afficher([&] {
        open(luminaires);
        EXPECT_EQ(shown("cgbZoneProduction"), c.production);
        EXPECT_EQ(shown("cgbEspaceRefrigere"), c.refrigerated);
    });
}

// With vocation 10, program 1 shows the production row and program 2 the refrigerated one. With
// vocation 24, programs 2 and 3 show neither, so the program alone doesn't decide.
INSTANTIATE_TEST_SUITE_P(ProgramAndUse, WizardSpaceRows,
                         ::testing::Values(SpaceCase{1, 10, true, false}, SpaceCase{2, 10, false, true},
                                           SpaceCase{2, 24, false, false}, SpaceCase{3, 24, false, false}),
                         [](const auto &info) { return spaceCaseName(info.param); });

TEST_F(WizardPages, ProductionZoneOfProgramOneIsStored)
{
    addSite(1, 1000);
    afficher([&] {
        open(luminaires);
        find<QComboBox>("cboEclIntCtrl")->setCurrentIndex(0);
        type("edPuissance", QStringLiteral("100"));
        type("edPuissanceQte", QStringLiteral("2"));
        find<QGroupBox>("cgbZoneProduction")->setChecked(true);
        // Ticking the zone without saying which kind blocks "Terminer", the same rule as for the
        // refrigerated row of program 2.
        EXPECT_FALSE(enabled("btnTerminer"));
        find<QPushButton>("btnZoneProdNonRefrigere")->click();
        finish();
    });
    EXPECT_EQ(only().TypeEspace, TGxTavTypeEspace::EspaceProductionNonRefrigere);
}

// The list of powers opens as wide as its longest choice, and each choice's tooltip holds its whole
// text: the power, the key figure, ends the text and is never cut away.
TEST_F(WizardPages, TheListOfChoicesShowsWholeTexts)
{
    addSite(2, 1000);
    afficher([&] {
        open({QStringLiteral("Autres mesures"), QStringLiteral("Pompe à horaire du bâtiment")});
        auto *choices = find<QComboBox>("cboChoix");
        ASSERT_GT(choices->count(), 0);
        EXPECT_GE(choices->view()->minimumWidth(), choices->view()->sizeHintForColumn(0));
        EXPECT_EQ(choices->view()->textElideMode(), Qt::ElideNone);
        for (int i = 0; i < choices->count(); ++i)
            EXPECT_EQ(choices->itemData(i, Qt::ToolTipRole).toString(), choices->itemText(i));
    });
}

// The hours of "Mon cas est particulier" take no typing while the group is unticked (its caption is
// grey, whatever the field's own options), and take it once it is ticked.
TEST_F(WizardPages, AnUntickedGroupsFieldTakesNoTyping)
{
    addSite(1, 1000);
    afficher([&] {
        open(luminaires);
        ASSERT_TRUE(shown("cgbOverride"));
        auto *hours = find<TGxdxEditNumber>("edOverrideNbHeure");
        ASSERT_FALSE(find<QGroupBox>("cgbOverride")->isChecked());
        EXPECT_FALSE(hours->isEnabled());
        const QString before = hours->text();
        QTest::keyClicks(hours, QStringLiteral("12"));
        EXPECT_EQ(hours->text(), before);
        find<QGroupBox>("cgbOverride")->setChecked(true);
        EXPECT_TRUE(hours->isEnabled());
    });
}

TEST_F(WizardPages, HoursOverrideAboveTheYearIsReplacedByTheLimit)
{
    addSite(1, 1000);
    afficher([&] {
        open(luminaires);
        ASSERT_TRUE(shown("cgbOverride"));
        auto *hours = find<TGxdxEditNumber>("edOverrideNbHeure");
        // A new measure starts with the catalogue hours of program 1.
        EXPECT_EQ(hours->Value(), 2000);
        // Button 0 puts the catalogue hours back and is disabled while the field already holds
        // them. Button 1 shows only when the value is out of range.
        EXPECT_FALSE(hours->Button(0)->isEnabled());
        EXPECT_FALSE(hours->Button(1)->isVisible());
        find<QComboBox>("cboEclIntCtrl")->setCurrentIndex(0);
        type("edPuissance", QStringLiteral("100"));
        type("edPuissanceQte", QStringLiteral("2"));
        find<QGroupBox>("cgbOverride")->setChecked(true);
        // 9000 is above the 8760 hours of a year (365 × 24). The field keeps the number as typed,
        // and it is "Terminer" that refuses it until the value is corrected.
        type("edOverrideNbHeure", QStringLiteral("9000"));
        find<QPlainTextEdit>("memOverrideJust")->setPlainText(QStringLiteral("Trois quarts de travail"));
        EXPECT_TRUE(hours->Button(1)->isVisible());
        EXPECT_TRUE(hours->Button(0)->isEnabled());
        EXPECT_FALSE(enabled("btnTerminer"));

        // Triggering the button first gives the message, then replaces 9000 by the limit, 8760.
        // That removes the button and, as a justification has been entered, lets the measure be
        // finished.
        hours->Button(1)->trigger();
        ASSERT_EQ(dialogs->requests.size(), 1);
        EXPECT_EQ(dialogs->requests.front().title, QStringLiteral("Erreur"));
        EXPECT_EQ(dialogs->requests.front().message,
                  QStringLiteral(
                      "Le nombre d'heures/année doit se retrouver entre 0 et 8760, la valeur saisie sera "
                      "donc ignorée et substituée par la valeur limite."));
        EXPECT_EQ(hours->Value(), 8760);
        EXPECT_FALSE(hours->Button(1)->isVisible());
        EXPECT_TRUE(enabled("btnTerminer"));

        // A justification made of spaces counts as empty, so valid hours alone are not enough
        // while the override is ticked.
        find<QPlainTextEdit>("memOverrideJust")->setPlainText(QStringLiteral("  "));
        EXPECT_FALSE(enabled("btnTerminer"));
        find<QPlainTextEdit>("memOverrideJust")->setPlainText(QStringLiteral("Trois quarts de travail"));
        finish();
    });
    const TGxTavMesureImplantee &m = only();
    EXPECT_TRUE(m.HoraireOverride);
    EXPECT_EQ(m.HoraireAnnuelOverride, 8760);
    EXPECT_EQ(m.HoraireJust, QStringLiteral("Trois quarts de travail"));
}

TEST_F(WizardPages, HoursResetButtonPutsTheCatalogueHoursBack)
{
    addSite(1, 1000);
    afficher([&] {
        open(luminaires);
        auto *hours = find<TGxdxEditNumber>("edOverrideNbHeure");
        find<QGroupBox>("cgbOverride")->setChecked(true);
        type("edOverrideNbHeure", QStringLiteral("3000"));
        EXPECT_TRUE(hours->Button(0)->isEnabled());
        // 3000 is a permitted value, so only the reset applies. It restores 2000 and disables
        // itself, since there is nothing left to restore.
        hours->Button(0)->trigger();
        EXPECT_EQ(hours->Value(), 2000);
        EXPECT_FALSE(hours->Button(0)->isEnabled());
    });
}

TEST_F(WizardPages, DlcPremiumMustBeTicked)
{
    addSite(2, 1000);
    afficher([&] {
        open({QStringLiteral("Éclairage"), QStringLiteral("Intérieur"),
              QStringLiteral("Luminaires DLC Premium")});
        type("edPuissance", QStringLiteral("40"));
        type("edPuissanceQte", QStringLiteral("10"));
        find<QLineEdit>("edDescModele")->setText(QStringLiteral("DLC-40"));
        // Power, quantity and model are all filled in, so the missing tick is the only thing
        // holding "Terminer" back.
        EXPECT_FALSE(enabled("btnTerminer"));
        // This button only explains the category in a message; it doesn't tick the box, which is
        // done separately below.
        find<QToolButton>("btnEfficaciteLuminaire")->click();
        ASSERT_EQ(dialogs->requests.size(), 1);
        EXPECT_TRUE(dialogs->requests.front().message.startsWith(
            QStringLiteral("La catégorie «Luminaire DLC Premium»")));
        // The spelling must match the widget's object name letter for letter, because find looks
        // it up by that name.
        find<QCheckBox>("chkEfficactieLuminaire")->setChecked(true);
        EXPECT_TRUE(enabled("btnTerminer"));
        // A model made of a single space counts as missing, so it has to be typed again before
        // finishing.
        find<QLineEdit>("edDescModele")->setText(QStringLiteral(" "));
        EXPECT_FALSE(enabled("btnTerminer"));
        find<QLineEdit>("edDescModele")->setText(QStringLiteral("DLC-40"));
        finish();
    });
    EXPECT_TRUE(only().IsDLCPremium);
    EXPECT_EQ(only().DescModele, QStringLiteral("DLC-40"));
}

TEST_F(WizardPages, RawSavingsAreConvertedToKWh)
{
    addSite(2, 1000);
    afficher([&] {
        open({QStringLiteral("Procédés"), QStringLiteral("Moteur & entraînement")});
        EXPECT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsEditMesureAutre);
        EXPECT_TRUE(find<QRadioButton>("rbSaisiAutreEquiv")->isChecked());
        EXPECT_FALSE(find<QWidget>("edAutreConsGazNaturel")->isEnabled());
        // The two modes are exclusive: choosing raw amounts opens the raw fields and closes the
        // kWh ones, which are then filled by conversion.
        find<QRadioButton>("rbSaisiAutreBrute")->click();
        EXPECT_TRUE(find<QWidget>("edAutreConsGazNaturel")->isEnabled());
        EXPECT_FALSE(find<QWidget>("edAutreConsGazNaturelkWh")->isEnabled());
        type("edAutreConsGazNaturel", QStringLiteral("1000"));
        type("edAutreConsMazout", QStringLiteral("3"));
        type("edAutreConsPropane", QStringLiteral("-3"));
        // 1000 of natural gas gives 7750, that is 7.75 kWh per unit. The small amounts give whole
        // numbers, 23 for 3 of oil and -16 for -3 of propane: a negative saving is accepted and
        // keeps its sign.
        EXPECT_EQ(value("edAutreConsGazNaturelkWh"), 7750);
        EXPECT_EQ(value("edAutreConsMazoutkWh"), 23);
        EXPECT_EQ(value("edAutreConsPropanekWh"), -16);
        // Amounts alone don't complete the page; the measure also needs a name.
        EXPECT_FALSE(enabled("btnTerminer"));
        find<QLineEdit>("edAutreNom")->setText(QStringLiteral("Récupération sur compresseur"));
        EXPECT_TRUE(enabled("btnTerminer"));
        finish();
    });
    const TGxTavMesureImplantee &m = only();
    EXPECT_TRUE(m.ModeSaisiConsBrut);
    EXPECT_EQ(m.DescModele, QStringLiteral("Récupération sur compresseur"));
    // Both figures are kept on the measure: the amount as typed, 1000, and its conversion, 7750.
    EXPECT_EQ(m.GetConsommation(TGxTavTypeEnergie::tavteGazNaturel, TGxTavTypeEnergieUnit::tavteuEnergy),
              1000);
    EXPECT_EQ(m.GetConsommation(TGxTavTypeEnergie::tavteGazNaturel, TGxTavTypeEnergieUnit::tavteukWh), 7750);
    EXPECT_EQ(m.GetConsommation(TGxTavTypeEnergie::tavteMazout, TGxTavTypeEnergieUnit::tavteukWh), 23);
}

// A screen reader's toggle on a category or measure button, or on a savings mode, does what a click does.
TEST_F(WizardPages, ChoicesWorkThroughTheAccessibilityInterface)
{
    addSite(2, 1000);
    afficher([&] {
        // "Moteurs" is left out of the path because the wizard skips that level by itself.
        for (const QString &caption : {QStringLiteral("Procédés"), QStringLiteral("Moteur & entraînement")}) {
            settle();
            QPushButton *button = nullptr;
            // Compared by accessible name, the one a screen reader announces. In a button's text
            // Qt takes a single "&" as the mark of a shortcut, which would matter for the second
            // caption.
            for (QPushButton *b : wizard->findChild<ui::TMeasureSelectionPage *>()->Buttons())
                if (b->accessibleName() == caption)
                    button = b;
            ASSERT_NE(button, nullptr)
                << caption.toStdString() << " among " << buttonCaptions().join(", ").toStdString();
            ASSERT_TRUE(gx::test::activateAccessibly(button));
            // The next level brings other buttons, so the search above has to start again from the
            // rebuilt page.
            settle();
        }
        EXPECT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsEditMesureAutre);
        ASSERT_TRUE(gx::test::activateAccessibly(find<QRadioButton>("rbSaisiAutreBrute")));
        EXPECT_TRUE(find<QWidget>("edAutreConsGazNaturel")->isEnabled());
        EXPECT_FALSE(find<QWidget>("edAutreConsGazNaturelkWh")->isEnabled());
    });
}

// Fields the person cannot fill in the default mode once had red captions: no caption of the data pages
// is an associate that signals a required field, on the "Autre" page nor on the "Viram" page.
TEST_F(WizardPages, DataPageCaptionsAreNeverRed)
{
    addSite(2, 1000);
    const auto noRedCaption = [this](const char *page) {
        // This searches the whole wizard, so number fields of pages not currently open are checked
        // as well. The captions below are taken from the named page only.
        for (ui::TGxdxEditNumber *field : wizard->findChildren<ui::TGxdxEditNumber *>())
            EXPECT_EQ(field->Associate(), nullptr) << page << ' ' << field->objectName().toStdString();
        for (const ui::TGxdxLabel *caption :
             wizard->findChild<QWidget *>(QString::fromLatin1(page))->findChildren<ui::TGxdxLabel *>())
            EXPECT_FALSE(caption->Required()) << page << ' ' << caption->text().toStdString();
    };
    afficher([&] {
        open({QStringLiteral("Procédés"), QStringLiteral("Moteur & entraînement")});
        ASSERT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsEditMesureAutre);
        noRedCaption("tsEditMesureAutre");
    });
    // Opened a second time because one run of the wizard stops at one data page; the other measure
    // leads to the other page.
    afficher([&] {
        open({QStringLiteral("Procédés"), QStringLiteral("Variateur de vitesse")});
        ASSERT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsEditMesureViram);
        noRedCaption("tsEditMesureViram");
    });
}

TEST_F(WizardPages, EquivalentSavingsReopenAsStored)
{
    addSite(2, 1000);
    TGxTavMeasureInputs inputs;
    inputs.MesureID = 131;
    inputs.DescModele = QStringLiteral("Mesure autre");
    // The second index 1 is the kWh figure: 1234 comes back in the kWh field, while the raw field
    // reads 0. The page therefore opens in equivalent mode.
    inputs.Consommation[int(TGxTavTypeEnergie::tavteGazNaturel)][1] = 1234;
    TGxTavMesureImplantee *measure = addDirectly(inputs);
    ASSERT_NE(measure, nullptr);
    const bool changed = modifier(*document->project().Sites().front(), *measure, [&] {
        EXPECT_EQ(wizard->ActivePageIndex(), TfrmAjoutMesure::tsEditMesureAutre);
        EXPECT_TRUE(find<QRadioButton>("rbSaisiAutreEquiv")->isChecked());
        EXPECT_EQ(value("edAutreConsGazNaturelkWh"), 1234);
        EXPECT_EQ(value("edAutreConsGazNaturel"), 0);
        EXPECT_EQ(find<QLineEdit>("edAutreNom")->text(), QStringLiteral("Mesure autre"));
        // Changing mode recomputes the kWh from the raw amount, which is 0, so the 1234 on the
        // page is lost. Closing without finishing must still leave the stored measure as it was.
        find<QRadioButton>("rbSaisiAutreBrute")->click();
        EXPECT_EQ(value("edAutreConsGazNaturelkWh"), 0);
        dialogs->answers = {mrYes};
        wizard->close();
    });
    EXPECT_FALSE(changed);
    EXPECT_EQ(ReadMeasureInputs(*measure), inputs);
}

TEST_F(WizardPages, ModifierClosedKeepsTheMeasureAndTerminerIsOneUndoableStep)
{
    addSite(2, 1000);
    TGxTavMeasureInputs inputs;
    inputs.MesureID = 101;
    inputs.SaisiValeur = 100;
    inputs.Quantite = 2;
    inputs.ModeControlID = 1;
    TGxTavMesureImplantee *measure = addDirectly(inputs);
    ASSERT_NE(measure, nullptr);
    // Read back from the measure rather than taken from the inputs given, so the comparisons below
    // are between two readings of the same kind.
    const TGxTavMeasureInputs before = ReadMeasureInputs(*measure);
    // Counted after the measure was added, so the checks below hold whatever that addition put on
    // the stack.
    const int steps = document->undoStack()->count();
    TGxTavSite &site = *document->project().Sites().front();

    EXPECT_FALSE(modifier(site, *measure, [&] {
        EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Assistant - données sur la mesure"));
        // Editing can't change which measure it is: the selection page is hidden and "Précédent"
        // is disabled.
        EXPECT_FALSE(wizard->IsTabVisible(TfrmAjoutMesure::tsSelMesure));
        EXPECT_EQ(value("edPuissance"), 100);
        EXPECT_EQ(find<QComboBox>("cboEclIntCtrl")->currentText(), QStringLiteral("Détecteur de présence"));
        EXPECT_FALSE(enabled("btnPrecedent"));
        type("edPuissance", QStringLiteral("150"));
        // Several fields are altered before closing, so that any value written to the measure too
        // early would show in the comparison after the call.
        find<QGroupBox>("cgbEspaceRefrigere")->setChecked(true);
        find<QPushButton>("btnEspaceRefrigereMT")->click();
        dialogs->answers = {mrYes};
        wizard->close();
    }));
    EXPECT_EQ(ReadMeasureInputs(*measure), before);
    EXPECT_EQ(document->undoStack()->count(), steps);

    EXPECT_TRUE(modifier(site, *measure, [&] {
        // 100 again and not the 150 given up before: the page is filled from the measure at each
        // opening.
        EXPECT_EQ(value("edPuissance"), 100);
        type("edPuissance", QStringLiteral("150"));
        finish();
    }));
    EXPECT_EQ(measure->SaisiValeur, 150);
    EXPECT_EQ(document->undoStack()->count(), steps + 1);
    // After the undo the same measure object is read, and all its inputs must equal those taken at
    // the start.
    document->undoStack()->undo();
    EXPECT_EQ(ReadMeasureInputs(*measure), before);
}

TEST_F(WizardPages, AnAreaLimitStaysForTheNextAreaMeasure)
{
    addSite(2, 2000);
    afficher([&] {
        open({QStringLiteral("Enveloppe"), QStringLiteral("Isolation du toit plat")});
        // The building has 2000, so the maximum of 500 comes from the measure. Unlike the hours
        // field, this one cuts the entry at once: 900 becomes 500.
        EXPECT_EQ(find<TGxdxEditNumber>("edMesureDetailSuperficie")->MaxValue(), 500);
        type("edMesureDetailSuperficie", QStringLiteral("900"));
        EXPECT_EQ(value("edMesureDetailSuperficie"), 500);
        finish();
    });
    EXPECT_EQ(only().SaisiValeur, 500);
    afficher([&] {
        open({QStringLiteral("Enveloppe"), QStringLiteral("Isolation de la toiture")});
        // The area starts again at 0 for the new measure, but the maximum of 500 is kept from the
        // one before, although the building has 2000.
        EXPECT_EQ(value("edMesureDetailSuperficie"), 0);
        EXPECT_EQ(find<TGxdxEditNumber>("edMesureDetailSuperficie")->MaxValue(), 500);
    });
}

// Each input type has exactly one data page, which the wizard finds by asking the pages: a page added
// with the wrong answer, or an input type no page takes, fails here.
TEST_F(WizardPages, EachInputTypeIsTakenByExactlyOnePage)
{
    using T = TGxTavTypeSaisieMesure;
    // The pages are built alone, without wizard or project: Takes needs nothing but the input
    // type.
    ui::TStandardPage standard;
    ui::TAutrePage autre;
    ui::TViramPage viram;
    const std::pair<const ui::TMeasureDataPage *, const char *> pages[] = {
        {&standard, "tsEditMesureStd"}, {&autre, "tsEditMesureAutre"}, {&viram, "tsEditMesureViram"}};
    // Walks the numbers from Aucun to Autre, so it counts on Autre being the last type. One
    // numbered above it would not be visited.
    for (int t = int(T::Aucun); t <= int(T::Autre); ++t) {
        std::vector<std::string> takers;
        for (const auto &[page, name] : pages) {
            if (page->Takes(T(t)))
                takers.push_back(name);
        }
        // Both no taker and two takers fail here, and the test stops at the first such type
        // because front() below needs an entry.
        ASSERT_EQ(takers.size(), 1u) << "input type " << t;
        // VIRAM and Autre each have a page of their own; the other types in the range, Aucun
        // included, belong to the standard page.
        const char *expected = T(t) == T::VIRAM   ? "tsEditMesureViram"
                               : T(t) == T::Autre ? "tsEditMesureAutre"
                                                  : "tsEditMesureStd";
        EXPECT_EQ(takers.front(), expected) << "input type " << t;
    }
}

} // namespace
