// The main window driven through its actions and widgets, as a person would.
#include "mainwindowfixture.h"
#include "support/personinput.h"
#include "ui/help/helpservice.h"

#include "ui/dialogs/reportviewer/frmhtmlreportview.h"
#include "ui/pages/incentive/incentivepage.h"
#include "ui/pages/sites/sitespage.h"
#include "ui/ribbon/ribbongroup.h"

#include "ui/controls/gxdxeditnumber.h"
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <ostream>

using namespace gx;
using gx::test::MainWindowFixture;
using gx::test::SaveQuestion;

namespace
{

// Expected titles are built from this text: alone while no project is open, then followed by " ::
// " and the project's NoDossier, so P-7 gives this text plus " :: P-7".
const QString OrnTitle = QString::fromUtf8("Progiciel pour l’éclairage industriel (Orn)");

// The tests tell pages apart by object name: lcFond at the start, lcSites for step 1,
// lcTechnicalData for step 2 and lcIncentive for step 3. The window must have a current page,
// since the pointer is used without a check.
QString pageName(const ui::TfrmTavMain &window)
{
    return window.currentPage()->objectName();
}

bool groupShown(const ui::TfrmTavMain &window, const char *name)
{
    // isHidden() tells whether the group itself was hidden, whatever the state of its window, so
    // the answer also holds in tests that never show the window. A name that matches no group
    // gives false, so only a true result proves that the group exists.
    auto *group = window.findChild<ui::RibbonGroup *>(QString::fromLatin1(name));
    return group && !group->isHidden();
}

// Adds nothing to the fixture; it gives these tests a suite name of their own. Googletest builds a
// new fixture object for each test, so no test may count on what another one left behind.
class MainWindowTest : public MainWindowFixture
{
};

TEST_F(MainWindowTest, NamedWidgetsActionsAndAccessibleNames)
{
    // The step pages and the file view are there once a project was made through "Fichier".
    createProject(1);
    const char *actions[] = {"actEtape1",
                             "actEtape2",
                             "actEtape3",
                             "actMesureAjout",
                             "actMesureSupprimer",
                             "actMesureModifier",
                             "actBonificationAjout",
                             "actBonificationSupprimer",
                             "actBonificationModifier",
                             "ActRappSaisie",
                             "ActRappSynthese",
                             "mnuAide1",
                             "actShowCalculator",
                             "actGrilleExpandAll",
                             "actGrilleCollapseAll",
                             "actModeAnalyse",
                             "SaveProjectACT",
                             "SaveAsProjectACT",
                             "OpenProjectACT",
                             "mnuFermer1",
                             "mnuQuit",
                             "actNewProjProgBatiment",
                             "actNewProjProgIndustriel",
                             "actAllBuildingUnder10000",
                             "actAllBuildingOver10000",
                             "actNewProjCreate",
                             "actAnnuler",
                             "actRetablir"};
    for (const char *name : actions)
        action(name);
    for (const char *widget : {"lcFond", "edNewNumberOfSites"})
        EXPECT_NE(window->findChild<QWidget *>(widget), nullptr) << widget;
    for (const char *page : {"lcSites", "lcTechnicalData", "lcIncentive"})
        EXPECT_NE(window->findChild<QWidget *>(page), nullptr) << page;

    // Every button says what it does, icon-only ones too.
    for (const QToolButton *button : window->findChildren<QToolButton *>()) {
        if (button->defaultAction() && button->defaultAction()->text().isEmpty())
            continue;
        EXPECT_FALSE(button->accessibleName().isEmpty()) << button->objectName().toStdString();
    }
    EXPECT_EQ(window->findChild<QToolButton *>("btnFichier")->accessibleName(), "Fichier");
    EXPECT_EQ(window->findChild<QToolButton *>("btnactAnnuler")->accessibleName(), "Annuler");
    EXPECT_EQ(window->findChild<QToolButton *>("btnActRappSynthese")->accessibleName(),
              QString::fromUtf8("Rapport synthèse"));
    EXPECT_EQ(window->findChild<ui::TGxdxEditNumber *>("edNewNumberOfSites")->accessibleName(),
              QString::fromUtf8("Nombre total de bâtiments"));
    EXPECT_EQ(window->findChild<QToolButton *>("btnactAllBuildingOver10000")->accessibleName(),
              QString::fromUtf8("La superficie de chacun des bâtiments est ≥ 10 000 m²"));

    // The groups of the tab "Projet", in order, with their captions.
    QStringList captions;
    for (const ui::RibbonGroup *group : window->findChildren<ui::RibbonGroup *>())
        captions << group->caption();
    EXPECT_EQ(captions,
              (QStringList{QString::fromUtf8("Étape"), "Mesures", "Bonification du montant unitaire",
                           "Outils", "Affichage des mesures", "Validation"}));
    // Small enough for a 1366 × 768 laptop.
    EXPECT_EQ(window->minimumSize(), ui::TfrmTavMain::smallestSize());
    EXPECT_LE(window->minimumWidth(), 1024);
    EXPECT_LE(window->minimumHeight(), 700);
    EXPECT_EQ(window->statusBar()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(), 6);
    EXPECT_EQ(action("OpenProjectACT")->toolTip(), "Ouvrir un porjet");
    EXPECT_EQ(action("SaveProjectACT")->toolTip(), "Enregistrer le projet courant");
    EXPECT_EQ(action("SaveAsProjectACT")->toolTip(), "Enregistrer le projet courant sous un autre nom");
}

// The start page shows first; the step pages and the file view follow in the next idle moment,
// without a project, and the commands that need a project stay off.
TEST_F(MainWindowTest, StepPagesAndFileViewAreBuiltOnceTheStartPageIsShown)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // QTRY_VERIFY keeps running the event loop while it waits, which gives the deferred building
    // its idle moment. A single check right after the window is exposed could come too early.
    QTRY_VERIFY(window->findChild<QWidget *>("lcSites") != nullptr);
    // Checked without waiting again: once the first step page exists, the last one and the file
    // view must exist as well.
    EXPECT_NE(window->findChild<QWidget *>("lcIncentive"), nullptr);
    EXPECT_NE(window->findChild<QWidget *>("edNewNumberOfSites"), nullptr);
    // Building the file view must not bring it to the front: the start page stays the current one.
    EXPECT_FALSE(window->fileViewShown());
    EXPECT_EQ(window->currentPage()->objectName(), "lcFond");
    QCoreApplication::processEvents();
    EXPECT_FALSE(enabled("actMesureAjout"));
    EXPECT_FALSE(enabled("actEtape1"));
}

TEST_F(MainWindowTest, WithoutProjectOnlyOpenQuitAndToolsAreAvailable)
{
    EXPECT_EQ(pageName(*window), "lcFond");
    EXPECT_EQ(caption(), OrnTitle);
    for (const char *name : {"actEtape1", "actEtape2", "actEtape3", "ActRappSaisie", "SaveProjectACT",
                             "SaveAsProjectACT", "mnuFermer1", "actAnnuler", "actRetablir"})
        EXPECT_FALSE(enabled(name)) << name;
    for (const char *name : {"OpenProjectACT", "mnuQuit", "mnuAide1", "actShowCalculator"})
        EXPECT_TRUE(enabled(name)) << name;
    for (const char *name : {"actEtape1", "actEtape2", "actEtape3"})
        EXPECT_FALSE(action(name)->isChecked()) << name;
    for (const char *group : {"grpMesures", "grpBonification", "grpAffichageMesures", "grpValidation"})
        EXPECT_FALSE(groupShown(*window, group)) << group;
}

// One edition and what its new-project page must look like right after "Fichier" is clicked,
// before any choice is made.
struct EditionCase {
    TGxAppTavProgrammeMode edition;
    bool programButtonsShown;
    // Which program is already chosen. At most one is true in the cases below: ORN starts with the
    // industrial one, MEL with the buildings one, and TAV with neither, as it leaves the choice to
    // the person.
    bool batiment, industriel;
    // True only where nothing is left to choose: the buildings program still needs an area class,
    // and TAV still needs a program.
    bool createEnabled;
};

std::string editionName(const EditionCase &c)
{
    switch (c.edition) {
    case TGxAppTavProgrammeMode::TAV:
        return "TAV";
    case TGxAppTavProgrammeMode::MEL:
        return "MEL";
    case TGxAppTavProgrammeMode::ORN:
        return "ORN";
    }
    // Reached only by a value outside the three editions. The number keeps the result usable as a
    // test name, which may hold only letters, digits and underscores.
    return "Edition" + std::to_string(static_cast<int>(c.edition));
}

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// EditionCase; otherwise a failing case would be printed as raw bytes.
void PrintTo(const EditionCase &c, std::ostream *os)
{
    *os << editionName(c);
}

class NewProjectPageTest : public MainWindowFixture, public ::testing::WithParamInterface<EditionCase>
{
};

TEST_P(NewProjectPageTest, ChoicesOfTheEditionAndCreateEnabling)
{
    const EditionCase &c = GetParam();
    app().SetProgrammeMode(c.edition);
    // isVisible() is true only when every parent is shown too, so without this call the visibility
    // checks below would give false for each edition.
    window->show();
    QTest::mouseClick(window->findChild<QToolButton *>("btnFichier"), Qt::LeftButton);
    EXPECT_EQ(window->findChild<QToolButton *>("btnactNewProjProgIndustriel")->isVisible(),
              c.programButtonsShown);
    EXPECT_EQ(action("actNewProjProgBatiment")->isChecked(), c.batiment);
    EXPECT_EQ(action("actNewProjProgIndustriel")->isChecked(), c.industriel);
    EXPECT_EQ(action("actNewProjCreate")->isEnabled(), c.createEnabled);
    // The number of buildings belongs to the buildings program, so the field shows exactly when
    // that program is chosen; with TAV it stays hidden at first.
    EXPECT_EQ(window->findChild<ui::TGxdxEditNumber *>("edNewNumberOfSites")->isVisible(), c.batiment);
    // Only the MEL case goes on from here: ORN has no area class to choose, and TAV has no program
    // chosen yet.
    if (!c.batiment)
        return;
    // Buildings program: an area class makes "Créer" available; both classes may be up.
    action("actAllBuildingOver10000")->trigger();
    EXPECT_TRUE(action("actNewProjCreate")->isEnabled());
    // The second trigger takes the check off again. With no area class left, creating must become
    // unavailable, so the state has to be worked out anew at each change and not just switched on
    // once.
    action("actAllBuildingOver10000")->trigger();
    EXPECT_FALSE(action("actNewProjCreate")->isEnabled());
}

// The number of buildings is the forms' numeric field: a third digit is taken, the value is clamped
// when the person leaves the field, and it stands on the right like every number.
TEST_F(MainWindowTest, BuildingCountTakesThreeDigitsAndClampsOnLeaving)
{
    // MEL starts with the buildings program chosen, so the number field is there without another
    // click.
    app().SetProgrammeMode(TGxAppTavProgrammeMode::MEL);
    window->show();
    // Keyboard focus works only in the active window, and the value is clamped when the field
    // loses focus, so the test waits for activation before typing.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(window->findChild<QToolButton *>("btnFichier"), Qt::LeftButton);
    auto *count = window->findChild<ui::TGxdxEditNumber *>("edNewNumberOfSites");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->alignment() & Qt::AlignRight);
    count->setFocus();
    // Selecting the present value makes the first typed digit replace it; otherwise 150 would be
    // inserted into the old number.
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("150"));
    EXPECT_EQ(count->text(), QStringLiteral("150"));
    QTest::keyClick(count, Qt::Key_Tab);
    EXPECT_EQ(count->text(), QStringLiteral("100"));
    action("actAllBuildingUnder10000")->trigger();
    // Creating needs an area class, hence the trigger just before. The project must get the
    // clamped value and not the typed one: 150 is typed, 100 stays after Tab, and 100 buildings
    // are made.
    trigger("actNewProjCreate");
    ASSERT_NE(window->document(), nullptr);
    EXPECT_EQ(document().project().Sites().size(), 100u);
}

// After the edition, each row gives the program buttons, the buildings program, the industrial
// program and whether creating is available. The last argument names each test after its edition,
// so an edition may appear only once.
INSTANTIATE_TEST_SUITE_P(
    Editions, NewProjectPageTest,
    ::testing::Values(EditionCase{TGxAppTavProgrammeMode::ORN, false, false, true, true},
                      EditionCase{TGxAppTavProgrammeMode::MEL, false, true, false, false},
                      EditionCase{TGxAppTavProgrammeMode::TAV, true, false, false, false}),
    [](const auto &info) { return editionName(info.param); });

TEST_F(MainWindowTest, NewProjectShowsStepOneWithBlankNumberCaption)
{
    createProject(1);
    const TGxTavProject &project = document().project();
    EXPECT_EQ(project.GxProg(), 1);
    ASSERT_EQ(project.Sites().size(), 1u);
    EXPECT_EQ(project.Sites().front()->Name, QString::fromUtf8("Bâtiment 1"));
    EXPECT_EQ(pageName(*window), "lcSites");
    EXPECT_TRUE(action("actEtape1")->isChecked());
    EXPECT_TRUE(caption().endsWith(" :: "));
    EXPECT_EQ(window->findChild<QLabel *>("sbEtat")->text(), "Nouveau projet");
    EXPECT_EQ(window->findChild<QLabel *>("sbProgramme")->text(),
              QString::fromUtf8("programme Systèmes industriels"));
    EXPECT_TRUE(enabled("actEtape2"));
    EXPECT_FALSE(enabled("actEtape3"));
    EXPECT_FALSE(enabled("ActRappSynthese"));

    ASSERT_TRUE(document().setNoDossier("P-7"));
    EXPECT_EQ(caption(), OrnTitle + " :: P-7");
    EXPECT_EQ(window->findChild<QLabel *>("sbEtat")->text(), QString::fromUtf8("Données modifiées"));
}

TEST_F(MainWindowTest, BuildingsProgramProjectsHaveTheirProgramAndBuildingCount)
{
    createProject(3, 4);
    EXPECT_EQ(document().project().GxProg(), 3);
    EXPECT_EQ(document().project().Sites().size(), 4u);
    EXPECT_EQ(document().project().Sites().back()->Name, QString::fromUtf8("Bâtiment 4"));
    EXPECT_EQ(window->findChild<QLabel *>("sbVolet")->text(), "Volet sur mesure");
}

// A program, the area entered for its building, and the refusal expected when actEtape2 is
// triggered.
struct AreaCase {
    TGxProgramme programme;
    double area;
    QString message; // empty: the check passes and the confirmation comes
};

// The area is cut to a whole number because a test name may not hold a decimal point: program 2
// with 9999 gives Programme2_9999m2. Two cases with the same program and whole area would clash,
// and googletest refuses duplicate names.
std::string areaCaseName(const AreaCase &c)
{
    return "Programme" + std::to_string(c.programme) + "_" + std::to_string(qint64(c.area)) + "m2";
}

void PrintTo(const AreaCase &c, std::ostream *os)
{
    *os << areaCaseName(c);
}

class AreaCheckTest : public MainWindowFixture, public ::testing::WithParamInterface<AreaCase>
{
};

TEST_P(AreaCheckTest, StepTwoChecksTheAreaByProgram)
{
    const AreaCase &c = GetParam();
    createProject(c.programme);
    defineBuildings(c.area);
    // Drops whatever creating and filling the project may have asked, so the single request
    // counted below comes from actEtape2 alone.
    dialogs().requests.clear();
    dialogs().answers = {mrNo};
    trigger("actEtape2");
    ASSERT_EQ(dialogs().requests.size(), 1);
    if (c.message.isEmpty()) {
        // Only the opening words are compared, because the fields listed further on depend on the
        // program; the full text is checked for program 2 in the next test.
        EXPECT_TRUE(
            dialogs().messages()[0].startsWith(QString::fromUtf8("Une fois que vous passerez à l’étape 2")));
        EXPECT_EQ(dialogs().requests[0].buttons, buttonBit(mmbYes) | buttonBit(mmbNo));
    } else {
        EXPECT_EQ(dialogs().requests[0].type, TMorvDlgType::Error);
        EXPECT_EQ(dialogs().messages()[0], c.message);
    }
    // Refused or declined: still on step 1, nothing sealed.
    EXPECT_FALSE(document().project().IsSealed());
    // Triggering actEtape2 must not leave it looking like the current step after a refusal or a
    // "No": the check mark has to be on step 1 again.
    EXPECT_TRUE(action("actEtape1")->isChecked());
    EXPECT_EQ(pageName(*window), "lcSites");
    for (const char *name : {"actEtape3", "ActRappSaisie", "ActRappSynthese"})
        EXPECT_FALSE(enabled(name)) << name;
}

// The cases sit on both sides of the limit of 10000. Program 2 accepts 9999 and refuses 10000,
// program 3 refuses 9999 and accepts 10000, and program 1 accepts even 250000.
INSTANTIATE_TEST_SUITE_P(
    Programs, AreaCheckTest,
    ::testing::Values(
        AreaCase{1, 250000, QString()}, AreaCase{2, 9999, QString()}, AreaCase{3, 10000, QString()},
        AreaCase{2, 10000,
                 QString::fromUtf8("La superficie de l’un des bâtiments est hors de la limite du volet "
                                   "Prescriptif.\nIdentifiez le bâtiment fautif et corrigez la "
                                   "superficie saisie.")},
        AreaCase{3, 9999,
                 QString::fromUtf8("La superficie de l’un des bâtiments est hors de la limite du volet "
                                   "Sur mesure.\nIdentifiez le bâtiment fautif et corrigez la "
                                   "superficie saisie.")}),
    [](const auto &info) { return areaCaseName(info.param); });

TEST_F(MainWindowTest, ConfirmationAndRefusalListTheLockedFieldsOfTheProgram)
{
    createProject(2);
    dialogs().requests.clear();
    trigger("actEtape2");
    EXPECT_EQ(
        dialogs().messages(),
        QStringList{QString::fromUtf8("Vous devez fournir les informations suivantes relativement à chaque "
                                      "bâtiment pour pouvoir passer à l’étape 2 : \n\n- nature du bâtiment\n"
                                      "- source d’énergie\n- superficie totale\n- vocation\n")});
    // The message names the building that misses them.
    EXPECT_EQ(dialogs().requests.front().content,
              QStringLiteral("Bâtiment à compléter : ") + document().project().Sites()[0]->GetNoEtNom());
    EXPECT_TRUE(action("actEtape1")->isChecked());

    defineBuildings(500);
    dialogs().requests.clear();
    dialogs().answers = {mrYes};
    trigger("actEtape2");
    EXPECT_EQ(dialogs().messages(),
              QStringList{
                  QString::fromUtf8("Une fois que vous passerez à l’étape 2, vous ne pourrez plus modifier "
                                    "les éléments suivants:\n\n- nature du bâtiment\n- source d’énergie\n"
                                    "- superficie totale\n- vocation\n\nVoulez-vous passer à l’étape 2 ?")});
    EXPECT_TRUE(document().project().IsSealed());
    EXPECT_EQ(pageName(*window), "lcTechnicalData");
    EXPECT_TRUE(action("actEtape2")->isChecked());
    EXPECT_FALSE(action("actEtape1")->isChecked());
    EXPECT_TRUE(groupShown(*window, "grpMesures"));
    EXPECT_TRUE(groupShown(*window, "grpAffichageMesures"));
    for (const char *name : {"actEtape3", "ActRappSaisie", "ActRappSynthese"})
        EXPECT_TRUE(enabled(name)) << name;

    // Sealed: no question any more; step 3 shows its page, without the bonification group (program 2).
    dialogs().requests.clear();
    trigger("actEtape1");
    trigger("actEtape2");
    EXPECT_TRUE(dialogs().requests.isEmpty());
    trigger("actEtape3");
    EXPECT_EQ(pageName(*window), "lcIncentive");
    EXPECT_FALSE(groupShown(*window, "grpMesures"));
    EXPECT_FALSE(groupShown(*window, "grpBonification"));
}

TEST_F(MainWindowTest, BonificationGroupOnlyOnStepThreeOfTheCustomPart)
{
    createProject(3);
    // The area must be at least 10000 for program 3; with a smaller one the project could not be
    // sealed and step 3 would stay out of reach.
    defineBuildings(20000);
    seal();
    trigger("actEtape3");
    EXPECT_TRUE(groupShown(*window, "grpBonification"));
    trigger("actEtape1");
    EXPECT_FALSE(groupShown(*window, "grpBonification"));
}

TEST_F(MainWindowTest, ClosingWithUnsavedChangesCancelKeepsNoQuitsWithoutSaving)
{
    window->show();
    createProject(1);
    // The save dialog is given a usable path although nothing should be saved: an unwanted save
    // would then succeed and leave the file that is looked for at the end.
    saveAnswer = dir.filePath("projet.gxorn");
    dialogs().answers = {mrCancel};
    // close() returns false when the window refuses to close. A project just created already
    // counts as unsaved, so the question comes without any further change.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(window->document(), nullptr);
    EXPECT_EQ(dialogs().messages(), QStringList{SaveQuestion});

    dialogs().answers = {mrNo};
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(QFile::exists(saveAnswer));
    // The save dialog records the name proposed at each call, so an empty list means that it was
    // never opened.
    EXPECT_TRUE(suggestedNames.isEmpty());
}

TEST_F(MainWindowTest, ClosingWithYesSavesFirstAndACancelledSaveDialogKeepsTheWindow)
{
    window->show();
    createProject(1);
    dialogs().answers = {mrYes};
    EXPECT_FALSE(window->close()); // the save dialog was cancelled
    // One call, with an empty proposed name: a project that was never saved has no file name to
    // offer.
    EXPECT_EQ(suggestedNames, QStringList{QString()});
    saveAnswer = dir.filePath("projet.gxorn");
    dialogs().answers = {mrYes};
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(saveAnswer));
}

TEST_F(MainWindowTest, OpeningWhileModifiedAsksOnceAndCancelKeepsTheProject)
{
    createProject(1);
    saveAnswer = dir.filePath("autre.gxorn");
    trigger("SaveAsProjectACT");
    ASSERT_FALSE(document().isModified());
    // The file to open is the one just saved, in which NoDossier is still empty. Reopening it
    // after the change below therefore shows in the project: "modifié" must give way to an empty
    // text.
    openAnswer = saveAnswer;

    ASSERT_TRUE(document().setNoDossier("modifié"));
    dialogs().requests.clear();
    dialogs().answers = {mrCancel};
    trigger("OpenProjectACT");
    EXPECT_EQ(dialogs().messages(), QStringList{SaveQuestion});
    // The question about saving comes before the open dialog, so cancelling it means that no file
    // is ever asked for.
    EXPECT_EQ(openDialogs, 0);
    EXPECT_EQ(document().project().NoDossier(), QString::fromUtf8("modifié"));

    dialogs().requests.clear();
    dialogs().answers = {mrNo};
    trigger("OpenProjectACT");
    EXPECT_EQ(dialogs().messages(), QStringList{SaveQuestion});
    EXPECT_EQ(openDialogs, 1);
    EXPECT_EQ(document().project().NoDossier(), QString());
    EXPECT_FALSE(document().isModified());
}

TEST_F(MainWindowTest, AFileThatCannotBeOpenedLeavesTheOpenProject)
{
    createProject(1);
    ASSERT_TRUE(document().setNoDossier("gardé"));
    const QString notAProject = dir.filePath("texte.gxorn");
    QFile file(notAProject);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("pas un projet");
    file.close();
    openAnswer = notAProject;
    dialogs().requests.clear();
    dialogs().answers = {mrNo};
    trigger("OpenProjectACT");
    // Two requests in this order: the question about the unsaved changes, answered "No", then the
    // error about the file.
    ASSERT_EQ(dialogs().requests.size(), 2);
    EXPECT_EQ(dialogs().requests[1].type, TMorvDlgType::Error);
    // Answering "No" gives up the changes only if another project really takes over. The open
    // project must therefore stay in place until the new file has been read, and it is still
    // marked as modified afterwards.
    ASSERT_NE(window->document(), nullptr);
    EXPECT_EQ(document().project().NoDossier(), QString::fromUtf8("gardé"));
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(pageName(*window), "lcSites");
}

TEST_F(MainWindowTest, CommandLineFileOnlyWithTheEditionsExtension)
{
    createProject(1);
    const QString saved = dir.filePath("ligne.gxorn");
    saveAnswer = saved;
    trigger("SaveAsProjectACT");
    trigger("mnuFermer1");
    ASSERT_EQ(window->document(), nullptr);

    const QString other = dir.filePath("ligne.gxtav");
    // A plain copy, so its content is a valid project and the extension alone can be the reason
    // why it is not opened.
    ASSERT_TRUE(QFile::copy(saved, other));
    dialogs().requests.clear();
    window->OpenCommandLineFile({other});
    EXPECT_EQ(window->document(), nullptr);
    EXPECT_EQ(pageName(*window), "lcFond");
    // A file with another extension is passed over silently, without an error message.
    EXPECT_TRUE(dialogs().requests.isEmpty());

    const QString upper = dir.filePath("LIGNE.GXORN");
    ASSERT_TRUE(QFile::copy(saved, upper));
    // The extension is compared without regard to case, so .GXORN is accepted like .gxorn.
    window->OpenCommandLineFile({upper});
    ASSERT_NE(window->document(), nullptr);
    EXPECT_EQ(pageName(*window), "lcSites");
}

TEST_F(MainWindowTest, RoundTripNewSealSaveCloseOpen)
{
    createProject(1);
    defineBuildings(1234);
    seal();
    ASSERT_TRUE(document().setNoDossier("P-42"));
    saveAnswer = dir.filePath("aller-retour.gxorn");
    EXPECT_TRUE(enabled("SaveProjectACT"));
    trigger("SaveProjectACT"); // never saved: the dialog is asked for a name
    EXPECT_EQ(suggestedNames, QStringList{QString()});
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(enabled("SaveProjectACT"));
    EXPECT_EQ(caption(), OrnTitle + " :: P-42");
    EXPECT_EQ(window->findChild<QLabel *>("sbEtat")->text(), QString());

    // Save as suggests the current name without folder and extension.
    trigger("SaveAsProjectACT");
    EXPECT_EQ(suggestedNames.last(), "aller-retour");

    trigger("mnuFermer1");
    EXPECT_EQ(window->document(), nullptr);
    EXPECT_EQ(pageName(*window), "lcFond");
    EXPECT_EQ(caption(), OrnTitle);
    EXPECT_FALSE(action("actEtape2")->isChecked());

    openAnswer = saveAnswer;
    dialogs().requests.clear();
    trigger("OpenProjectACT");
    ASSERT_NE(window->document(), nullptr);
    EXPECT_TRUE(dialogs().requests.isEmpty()) << dialogs().messages().join('|').toStdString();
    const TGxTavProject &project = document().project();
    EXPECT_EQ(project.NoDossier(), "P-42");
    EXPECT_TRUE(project.IsSealed());
    ASSERT_EQ(project.Sites().size(), 1u);
    EXPECT_EQ(project.Sites().front()->Area, 1234);
    EXPECT_EQ(project.Sites().front()->Source, TGxTavSource::tavsElectrique);
    EXPECT_EQ(pageName(*window), "lcSites");
    EXPECT_TRUE(action("actEtape1")->isChecked());
    EXPECT_TRUE(enabled("actEtape3"));
    EXPECT_EQ(caption(), OrnTitle + " :: P-42");
    EXPECT_EQ(window->findChild<QLabel *>("sbFichier")->toolTip(), saveAnswer);
}

TEST_F(MainWindowTest, UndoAndRedoButtonsFollowTheHistory)
{
    createProject(1);
    EXPECT_FALSE(enabled("actAnnuler"));
    ASSERT_TRUE(document().setNoDossier("A-1"));
    ASSERT_TRUE(enabled("actAnnuler"));
    EXPECT_FALSE(enabled("actRetablir"));
    EXPECT_TRUE(action("actAnnuler")->toolTip().startsWith("Annuler : "))
        << action("actAnnuler")->toolTip().toStdString();
    EXPECT_EQ(action("actAnnuler")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(action("actRetablir")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));

    trigger("actAnnuler");
    EXPECT_EQ(document().project().NoDossier(), QString());
    EXPECT_TRUE(caption().endsWith(" :: "));
    EXPECT_TRUE(enabled("actRetablir"));
    EXPECT_TRUE(action("actRetablir")->toolTip().startsWith(QString::fromUtf8("Rétablir : ")));
    trigger("actRetablir");
    EXPECT_EQ(document().project().NoDossier(), "A-1");
    EXPECT_FALSE(enabled("actRetablir"));
}

TEST_F(MainWindowTest, ReportsOpenTheViewerWithTheirCaption)
{
    createProject(1);
    defineBuildings(800);
    seal();
    QStringList captions;
    for (const char *name : {"ActRappSaisie", "ActRappSynthese"}) {
        // The timer must be set before the command is triggered: the viewer is modal and runs its
        // own event loop inside trigger(), and the timer fires there to note the caption and close
        // it. Without it the test would wait forever.
        QTimer::singleShot(0, [&captions] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                captions << modal->windowTitle();
                modal->close();
            }
        });
        trigger(name);
        EXPECT_TRUE(enabled(name));
    }
    EXPECT_EQ(captions, (QStringList{"Rapport de saisie", QString::fromUtf8("Rapport synthèse")}));
    // Two reports were opened one after the other, yet a single viewer is left below the window,
    // so viewers must not pile up with each report.
    EXPECT_EQ(window->findChildren<ui::TfrmHTMLReportView *>().size(), 1);
}

// With a guide that cannot be opened, F1 says so once: the help service tells why, the window adds
// nothing of its own.
TEST_F(MainWindowTest, F1OnADamagedGuideShowsOneMessage)
{
    QTemporaryDir noGuide;
    QTemporaryDir cache;
    app().SetHelpService(std::make_shared<ui::TQtHelpService>(noGuide.path(), cache.path()));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    window->setFocus();
    EXPECT_TRUE(test::keyAsPerson(Qt::Key_F1));
    app().SetHelpService(nullptr);
    ASSERT_EQ(dialogs().requests.size(), 1) << dialogs().messages().join(" | ").toStdString();
    EXPECT_EQ(dialogs().messages()[0], QString::fromUtf8(ui::HelpMissingMessage));
}

// The test program names a calculator that does not exist (tests/ui/main.cpp), so that no real one starts.
TEST_F(MainWindowTest, HelpAndCalculatorTellWhenTheyAreMissing)
{
    trigger("mnuAide1");
    trigger("actShowCalculator");
    ASSERT_EQ(dialogs().requests.size(), 2) << dialogs().messages().join(" | ").toStdString();
    EXPECT_EQ(dialogs().messages()[0],
              QString::fromUtf8("Le guide méthodologique n'est pas installé sur cet ordinateur."));
    EXPECT_EQ(dialogs().messages()[1],
              QString::fromUtf8("La calculatrice « /nonexistent/calculatrice » n'a pas pu être lancée."));
    EXPECT_EQ(action("mnuAide1")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(action("actShowCalculator")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(
        action("SaveAsProjectACT")->shortcuts(),
        (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), QKeySequence(Qt::Key_F12)}));
    EXPECT_EQ(action("SaveProjectACT")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(action("OpenProjectACT")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

TEST_F(MainWindowTest, StepThreeLeadsToAFieldOfStepOneOrToTheMeasures)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    createProject(3, 2);
    defineBuildings(20000);
    seal();
    auto *sites = window->findChild<ui::SitesPage *>("lcSites");
    // Stands for the field to reach: the window must find it on the page by the object name that
    // the signal carries. The page is its parent and deletes it.
    auto *field = new QLineEdit(sites);
    field->setObjectName("edSiteName");
    trigger("actEtape3");
    auto *incentive = window->findChild<ui::IncentivePage *>("lcIncentive");
    gx::TGxTavSite *second = document().project().Sites().back().get();

    // The signals are emitted by the test in the page's place, so only the window's reaction is
    // checked. The second building is asked for because reaching the first could go unnoticed if
    // it were already the current one.
    emit incentive->fieldRequested(second, "edSiteName");
    EXPECT_EQ(pageName(*window), "lcSites");
    EXPECT_TRUE(action("actEtape1")->isChecked());
    EXPECT_EQ(sites->currentSite(), second);
    EXPECT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); })); // at the next idle moment

    trigger("actEtape3");
    emit incentive->measuresRequested();
    EXPECT_EQ(pageName(*window), "lcTechnicalData");
    EXPECT_TRUE(action("actEtape2")->isChecked());
    EXPECT_TRUE(groupShown(*window, "grpMesures"));
}

TEST_F(MainWindowTest, LogoWithCtrlShiftSwitchesTheAnalysisPermission)
{
    window->show();
    ASSERT_FALSE(window->modeAnalyseAllowed());
    // Ctrl alone must change nothing; both keys are needed.
    window->LogoClicked(Qt::ControlModifier);
    EXPECT_FALSE(window->modeAnalyseAllowed());
    window->LogoClicked(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window->modeAnalyseAllowed());
    EXPECT_TRUE(groupShown(*window, "grpValidation"));
    // The permission only shows the group and its command; the analysis mode itself is a separate
    // state that starts when the command is triggered.
    action("actModeAnalyse")->trigger();
    EXPECT_TRUE(window->modeAnalyse());

    // The permission is kept for the next run: a window reading the same settings has it.
    QSettings settings(dir.filePath("utilisateur.ini"), QSettings::IniFormat);
    EXPECT_EQ(settings.value("ModeSuperUser").toString(), ui::MachineUnlockCode());

    window->LogoClicked(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(window->modeAnalyseAllowed());
    // Withdrawing the permission also ends the mode that was still on; otherwise it would go on
    // with its command hidden and no way to turn it off there.
    EXPECT_FALSE(window->modeAnalyse());
    EXPECT_FALSE(groupShown(*window, "grpValidation"));
}

} // namespace
