// The whole path by keyboard and on a laptop's screen: the window at its smallest shows every control
// of every page (or scrolls to it), Tab walks each page and dialog in reading order and comes back
// out, and the keys people expect do what the commands do.
#include "mainwindowfixture.h"

#include "support/personinput.h"
#include "ui/dialogs/importinventaire/frmimportinventaire.h"
#include "ui/dialogs/recovery/frmrecovery.h"
#include "ui/dialogs/reportviewer/frmhtmlreportview.h"
#include "ui/mainwindow/aboutpage.h"
#include "ui/mainwindow/fileview.h"
#include "ui/pages/measures/measuregrid.h"
#include "ui/pages/measures/measuregridmodel.h"
#include "ui/pages/measures/measurespage.h"

#include "core/app/helpservice.h"
#include "core/app/morveventlog.h"
#include "core/catalogue/catalogue.h"
#include "core/file/recoverystore.h"
#include "core/project/measureinputs.h"
#include "core/project/mesureimplantee.h"
#include "core/project/project.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>
#include <QUrl>

#include <functional>

namespace gx::test
{
namespace
{

// Where the window is before the keys are pressed.
enum class WalkState {
    Start,      // the start page
    FileView,   // "Fichier" clicked, no project
    NewProject, // "Nouveau projet" of the edition that offers both programs
    Step1,      // a custom-part project of two defined buildings
    Step2,      // sealed, one measure on the first building, its row current
    Step3,      // step 3, the first building's row current
};

class KeyboardFixture : public MainWindowFixture
{
protected:
    void reach(WalkState state)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        if (state == WalkState::Start)
            return;
        if (state == WalkState::FileView || state == WalkState::NewProject) {
            app().SetProgrammeMode(TGxAppTavProgrammeMode::MEL);
            ASSERT_TRUE(clickAsPerson(window->findChild<QToolButton *>("btnFichier")));
            if (state == WalkState::NewProject)
                ASSERT_TRUE(clickAsPerson(window->findChild<QToolButton *>("btnNouveauProjet")));
            return;
        }
        createProject(3, 2);
        defineBuildings(20000);
        if (state == WalkState::Step1)
            return;
        seal();
        TGxTavMesureImplantee *measure = addMeasureOfFigures(*document().project().Sites()[0]);
        ASSERT_NE(measure, nullptr);
        auto *page = window->findChild<ui::MeasuresPage *>("lcTechnicalData");
        auto *model = qobject_cast<ui::MeasureGridModel *>(page->grid()->model());
        page->grid()->setCurrentIndex(model->indexOf(measure));
        if (state == WalkState::Step2)
            return;
        ASSERT_TRUE(clickActionAsPerson(window.get(), action("actEtape3")));
        window->findChild<QTableView *>("tvSommaireAppui")->selectRow(0);
    }

    template <typename T = QWidget> T *named(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Runs `script` in the next modal window, then closes it (without the question some ask).
    static void onNextModal(const std::function<void(QDialog *)> &script)
    {
        QTimer::singleShot(0, [script] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(modal, nullptr);
            script(modal);
            if (modal->isVisible())
                modal->QDialog::done(QDialog::Rejected);
        });
    }
};

// ---------------------------------------------------------------------------------------------------
// A laptop: the smallest window shows or scrolls to every control.

class LaptopTest : public KeyboardFixture,
                   public ::testing::WithParamInterface<std::pair<const char *, WalkState>>
{
};

TEST_P(LaptopTest, EveryControlIsWithinReachAtTheSmallestSize)
{
    ASSERT_NO_FATAL_FAILURE(reach(GetParam().second));
    const QSize smallest = ui::TfrmTavMain::smallestSize();
    EXPECT_LE(smallest.width(), 1024);
    EXPECT_LE(smallest.height(), 700);
    window->resize(smallest);
    QTest::qWait(20);
    ASSERT_EQ(window->size(), smallest) << "the pages' layout keeps the window larger";
    EXPECT_EQ(outOfReach(window.get()), QStringList());
    // A ribbon row wider than the window shows its scroll bar, for the mouse.
    auto *ribbonRow = named<QScrollArea>("ribbonGroupsScroller");
    if (ribbonRow->isVisible() && ribbonRow->widget()->width() > ribbonRow->viewport()->width())
        EXPECT_TRUE(ribbonRow->horizontalScrollBar()->isVisible());
    // The ribbon and the status bar stay in view with the pages.
    if (!window->fileViewShown()) {
        for (const char *part : {"btnFichier", "dxRibbonStatusBar1"})
            EXPECT_EQ(named(part)->visibleRegion().boundingRect().size(), named(part)->size()) << part;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LaptopTest,
    ::testing::Values(std::pair{"Start", WalkState::Start}, std::pair{"FileView", WalkState::FileView},
                      std::pair{"NewProject", WalkState::NewProject}, std::pair{"Step1", WalkState::Step1},
                      std::pair{"Step2", WalkState::Step2}, std::pair{"Step3", WalkState::Step3}),
    [](const auto &info) { return std::string(info.param.first); });

// What a 1024 × 700 screen leaves of the dialog: its size bounded to the screen, then the controls
// neither inside it nor reachable by its scroll areas (or the size it keeps beyond the screen).
QStringList cutOnALaptop(QWidget *dialog)
{
    const QSize room(1024, 700);
    dialog->resize(dialog->size().boundedTo(room));
    QTest::qWait(10);
    if (dialog->width() > room.width() || dialog->height() > room.height())
        return {QStringLiteral("the dialog keeps %1 × %2").arg(dialog->width()).arg(dialog->height())};
    // A picture of each page, for a person to look at (bin/screenshots/laptop-*.png).
    static QHash<QString, int> pages;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    const QString name = dialog->objectName();
    EXPECT_TRUE(
        dialog->grab().save(folder + QStringLiteral("/laptop-%1-%2.png").arg(name).arg(++pages[name])));
    return outOfReach(dialog);
}

struct LaptopDialogCase {
    const char *name;
    WalkState state;
    const char *command; // the action that opens the dialog (null: the test opens it)
    // Goes from the dialog's first page to each of the others, returning what was cut on each.
    std::function<QStringList(QDialog *, const TGxTavCatalogue &)> pages;
};

void PrintTo(const LaptopDialogCase &c, std::ostream *os)
{
    *os << c.name;
}

class LaptopDialogTest : public KeyboardFixture, public ::testing::WithParamInterface<LaptopDialogCase>
{
};

const auto onePage = [](QDialog *dialog, const TGxTavCatalogue &) { return cutOnALaptop(dialog); };

// The measure wizard's pages on the way down to an "Autre" measure, chosen by mouse.
QStringList wizardPages(QDialog *wizard, const TGxTavCatalogue &catalogue)
{
    const TGxTavMesureInfo *autre = catalogue.CategorieMesure().FindMesureByID(500003);
    EXPECT_NE(autre, nullptr);
    if (!autre)
        return {};
    QStringList path;
    for (const TGxTavCategorieMesureInfo *c : catalogue.CategorieMesure().Lineage(autre->Categorie()))
        path.prepend(c->Nom);
    path << autre->Nom;
    QStringList cut = cutOnALaptop(wizard);
    wizard->findChild<QComboBox *>(QStringLiteral("cboBatiment"))->setCurrentIndex(0);
    const auto click = [&](const QString &caption) {
        for (QAbstractButton *button : wizard->findChildren<QAbstractButton *>())
            if (button->isVisible() && spokenName(button) == caption) {
                EXPECT_TRUE(clickAsPerson(button)) << caption.toStdString();
                QTest::qWait(10);
                return true;
            }
        return false;
    };
    EXPECT_TRUE(click(QStringLiteral("Suivant")));
    for (const QString &caption : path) {
        cut << cutOnALaptop(wizard);
        click(caption); // a level of one choice is passed by on its own
    }
    EXPECT_TRUE(wizard->findChild<QWidget *>(QStringLiteral("edAutreNom"))->isVisible());
    cut << cutOnALaptop(wizard);
    return cut;
}

const LaptopDialogCase LaptopDialogs[] = {
    {"MeasureWizard", WalkState::Step2, "actMesureAjout", wizardPages},
    {"Bonification", WalkState::Step3, "actBonificationAjout", onePage},
    {"ReportViewer", WalkState::Step2, "ActRappSaisie", onePage},
    // An inventory is imported before the project is sealed; the dialog is opened on its own.
    {"InventoryImport", WalkState::Step1, nullptr, onePage},
};

TEST_P(LaptopDialogTest, EveryControlIsWithinReachOnALaptop)
{
    const LaptopDialogCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(reach(c.state));
    if (c.state == WalkState::Step3 && document().project().GxProg() != 3)
        GTEST_SKIP() << "the bonification is the custom part's";
    QStringList cut;
    bool opened = false;
    onNextModal([&](QDialog *dialog) {
        opened = true;
        cut = c.pages(dialog, document().project().Catalogue());
    });
    window->updateActions();
    if (c.command) {
        ASSERT_TRUE(clickActionAsPerson(window.get(), action(c.command)));
    } else {
        ui::TfrmImportInventaire dialog(document(), window.get());
        dialog.exec();
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(cut, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LaptopDialogTest, ::testing::ValuesIn(LaptopDialogs),
                         [](const auto &info) { return std::string(info.param.name); });

// Step 3's summary on a laptop keeps a readable part of the building's name (the table scrolls
// sideways for the figures) and gives the whole name in the cell's tooltip.
TEST_F(KeyboardFixture, TheSummaryKeepsTheBuildingNameReadableOnALaptop)
{
    ASSERT_NO_FATAL_FAILURE(reach(WalkState::Step3));
    const QString name =
        QStringLiteral("Centre de distribution régional et entrepôt frigorifique de Saint-Hyacinthe-Nord");
    ASSERT_TRUE(document().setSiteField(*document().project().Sites()[0], {SiteField::Name}, name));
    window->resize(ui::TfrmTavMain::smallestSize());
    QTest::qWait(20);
    auto *summary = named<QTableView>("tvSommaireAppui");
    const QModelIndex cell = summary->model()->index(0, 1);
    ASSERT_TRUE(summary->model()->data(cell).toString().contains(name));
    const QFontMetrics metrics = summary->horizontalHeader()->fontMetrics();
    EXPECT_GE(summary->columnWidth(1), 2 * metrics.horizontalAdvance(QStringLiteral("Identification")));
    EXPECT_TRUE(summary->model()->data(cell, Qt::ToolTipRole).toString().contains(name));
    // On a wide window it takes what the figures leave: nothing is left empty past the last column.
    window->resize(1920, 1080);
    QTest::qWait(20);
    const QHeaderView *header = summary->horizontalHeader();
    EXPECT_EQ(header->length(), summary->viewport()->width());
}

TEST_F(KeyboardFixture, TheWindowOpensNoLargerThanItsScreenAndMaySmallerThanALaptop)
{
    window->show();
    const QSize room = window->screen()->availableGeometry().size();
    const QSize smallest = ui::TfrmTavMain::smallestSize();
    EXPECT_LE(window->width(), std::max(room.width(), smallest.width()));
    EXPECT_LE(window->height(), std::max(room.height(), smallest.height()));
    EXPECT_EQ(window->minimumSize(), smallest);
}

// ---------------------------------------------------------------------------------------------------
// Tab walks: from a page's first control, the inputs in reading order, then out.

struct WalkCase {
    const char *name;
    WalkState state;
    const char *scope; // the page or part walked, by object name
    const char *first; // the object name of the control the walk starts from
    QStringList expected;
};

void PrintTo(const WalkCase &c, std::ostream *os)
{
    *os << c.name;
}

class TabWalkTest : public KeyboardFixture, public ::testing::WithParamInterface<WalkCase>
{
};

const WalkCase Walks[] = {
    {"FileView",
     WalkState::FileView,
     "fileViewMenu",
     "btnFileViewBack",
     // Without a project "Enregistrer", "Enregistrer sous..." and "Fermer" are disabled and passed by.
     {"Retour", "Ouvrir...", "Info", "Récents", "Nouveau projet", "À propos", "Quitter"}},
    // "Créer" waits for an area class.
    {"NewProject",
     WalkState::NewProject,
     "bvtsNouveauProjet",
     "edNewNumberOfSites",
     {"Nombre total de bâtiments", "La superficie de chacun des bâtiments est < 10 000 m²",
      "La superficie de chacun des bâtiments est ≥ 10 000 m²"}},
    {"Step1",
     WalkState::Step1,
     "lcSites",
     "nbSites",
     {"Bâtiments",
      "Numéro de projet",
      "Nom",
      "Adresse",
      "Ville",
      "Code postal",
      "Superficie totale",
      "Vocation",
      "Nouveau bâtiment",
      "Bâtiment existant",
      "Tout à l'électricité",
      "Combustible ou multisource",
      "Électricité",
      "Électricité (kWh)",
      "Gaz naturel",
      "Gaz naturel (kWh)",
      "Propane",
      "Propane (kWh)",
      "Mazout",
      "Mazout (kWh)"}},
    {"Step3",
     WalkState::Step3,
     "lcIncentive",
     "tvValidation",
     {"Validation", "Sommaire de l'appui financier",
      "Je déclare que toutes les informations fournies relativement à la mise en oeuvre des mesures "
      "d'efficacité énergétique ayant fait l'objet d'une demande d'appui financier dans la cadre de ce "
      "projet sont exactes.",
      // While the amounts are hidden, the buttons that tell why stand in their place.
      "Montant de l'appui financier", "Économies d'énergie admissibles"}},
};

TEST_P(TabWalkTest, VisitsTheInputsInReadingOrderAndComesBackOut)
{
    const WalkCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(reach(c.state));
    QWidget *first = named(c.first);
    ASSERT_TRUE(whyNotClickable(first).isEmpty()) << whyNotClickable(first).toStdString();
    first->setFocus(Qt::TabFocusReason);
    QWidget *page = named(c.scope);
    const TabWalk forward = tabWalk(page);
    EXPECT_EQ(forward.names, c.expected);
    EXPECT_TRUE(forward.cameOut) << "Tab stays in " << forward.names.join(", ").toStdString();

    // Backwards from the last, the same controls the other way round, and out.
    named(c.first)->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < c.expected.size(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const TabWalk backward = tabWalk(page, Qt::ShiftModifier);
    QStringList reversed(c.expected.rbegin(), c.expected.rend());
    EXPECT_EQ(backward.names, reversed);
    EXPECT_TRUE(backward.cameOut);
}

INSTANTIATE_TEST_SUITE_P(Pages, TabWalkTest, ::testing::ValuesIn(Walks),
                         [](const auto &info) { return std::string(info.param.name); });

// The measure wizard by keyboard: each page from its first control round to it again, and the way
// down to a measure by Tab, Enter and Space alone.
TEST_F(KeyboardFixture, TheWizardIsWalkedAndFilledByKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(reach(WalkState::Step2));
    const TGxTavCatalogue &catalogue = document().project().Catalogue();
    const TGxTavMesureInfo *autre = catalogue.CategorieMesure().FindMesureByID(500003);
    ASSERT_NE(autre, nullptr);
    QStringList path;
    for (const TGxTavCategorieMesureInfo *c : catalogue.CategorieMesure().Lineage(autre->Categorie()))
        path.prepend(c->Nom);
    path << autre->Nom;

    QStringList buildingPage, selectionPage, autrePage;
    bool reachedAutre = false;
    QStringList clashes;
    onNextModal([&](QDialog *wizard) {
        // The desktop gives a new dialog the keyboard; the test platform is told to.
        QApplication::setActiveWindow(wizard);
        ASSERT_EQ(QApplication::activeWindow(), wizard);
        wizard->findChild<QWidget *>(QStringLiteral("rbBatimentUnique"))->setFocus(Qt::TabFocusReason);
        buildingPage = tabWalk(wizard).names;
        clashes = mnemonicClashes(wizard);
        // The first building in the list, then Enter: "Suivant" is the default button.
        auto *building = wizard->findChild<QComboBox *>(QStringLiteral("cboBatiment"));
        building->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(keyAsPerson(Qt::Key_Down));
        ASSERT_TRUE(keyAsPerson(Qt::Key_Return));
        QTest::qWait(10);
        selectionPage = tabWalk(wizard).names;
        for (const QString &caption : path) {
            QTest::qWait(10);
            // Tab to the choice, then Enter, as a person would.
            for (int i = 0; i < 40 && spokenName(QApplication::focusWidget()) != caption; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (spokenName(QApplication::focusWidget()) != caption)
                continue; // a level of one choice is passed by on its own
            ASSERT_TRUE(keyAsPerson(Qt::Key_Return));
        }
        QTest::qWait(10);
        auto *name = wizard->findChild<QWidget *>(QStringLiteral("edAutreNom"));
        ASSERT_NE(name, nullptr);
        reachedAutre = name->isVisible();
        name->setFocus(Qt::TabFocusReason);
        autrePage = tabWalk(wizard).names;
    });
    ASSERT_TRUE(clickActionAsPerson(window.get(), action("actMesureAjout")));
    // The radio buttons of one choice are one stop (the arrows move between them); the disabled
    // buttons are passed by.
    EXPECT_EQ(buildingPage, (QStringList{"Bâtiment unique", "Bâtiment unique", "Annuler"}));
    // Every category is a stop, then the buttons below.
    EXPECT_EQ(selectionPage,
              (QStringList{"Éclairage", "Régulation de l'éclairage", "Réfrigération",
                           "Chauffage, ventilation et conditionnement d'air", "Enveloppe du bâtiment",
                           "Mesures saisies en énergie", "Précédent", "Annuler"}));
    EXPECT_TRUE(reachedAutre);
    EXPECT_EQ(clashes, QStringList());
    // The equivalent savings are typed in kWh: those four fields are the ones Tab reaches.
    EXPECT_EQ(autrePage, (QStringList{"Nom de la mesure", "Saisir les économies d’énergie équivalentes",
                                      "Électricité (kWh)", "Gaz naturel (kWh)", "Propane (kWh)",
                                      "Mazout (kWh)", "Précédent", "Annuler"}));
}

// The bonification dialog by keyboard: Tab goes through both grids (each gives Tab back) to
// "Terminer" and round; Escape closes it, storing the ticks as "Terminer" and the close box do (the
// dialog has no cancellation).
TEST_F(KeyboardFixture, TheBonificationDialogIsWalkedAndLeftByKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(reach(WalkState::Step3));
    if (document().project().GxProg() != 3)
        GTEST_SKIP() << "the bonification is the custom part's";
    QStringList walk;
    bool closedByEscape = false;
    onNextModal([&](QDialog *dialog) {
        QApplication::setActiveWindow(dialog);
        ASSERT_EQ(QApplication::activeWindow(), dialog);
        walk = tabWalk(dialog).names;
        ASSERT_TRUE(keyAsPerson(Qt::Key_Escape));
        closedByEscape = !dialog->isVisible();
    });
    window->updateActions();
    ASSERT_TRUE(clickActionAsPerson(window.get(), action("actBonificationAjout")));
    EXPECT_EQ(walk, (QStringList{"Section 1", "Sections 2 à 5", "Terminer"}));
    EXPECT_TRUE(closedByEscape);
}

// The restore dialog by keyboard: Tab from the list of copies through its buttons and round; Enter
// restores the current copy ("Rétablir" is the default button, the list gives Enter to it), Escape is
// "Plus tard".
TEST_F(KeyboardFixture, TheRestoreDialogIsWalkedAndAnsweredByKeyboard)
{
    const auto items = [this] {
        std::vector<ui::RecoveryItem> made(2);
        made[0].entry.info.originalPath = dir.filePath(QStringLiteral("usine.gxorn"));
        made[0].entry.info.savedAt = QDateTime::currentDateTimeUtc();
        made[0].project = std::make_unique<TGxTavProject>(app().ProjectContext());
        made[1].entry.info.noDossier = QStringLiteral("B-2");
        made[1].reason = QStringLiteral("fichier tronqué");
        return made;
    };
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ui::TfrmRecovery dialog(items(), {});
        const QSize room = dialog.screen()->availableGeometry().size();
        EXPECT_EQ(dialog.size().boundedTo(room), dialog.size()) << "opens wider than its screen";
        TabWalk forward, backward;
        QTimer::singleShot(0, [&] {
            QApplication::setActiveWindow(&dialog);
            ASSERT_EQ(QApplication::activeWindow(), &dialog);
            auto *list = dialog.findChild<QWidget *>(QStringLiteral("lvRecoveryCopies"));
            list->setFocus(Qt::TabFocusReason);
            forward = tabWalk(&dialog);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            backward = tabWalk(&dialog, Qt::ShiftModifier);
            list->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(keyAsPerson(key));
        });
        const int result = dialog.exec();
        EXPECT_EQ(cutOnALaptop(&dialog), QStringList());
        const QStringList order{"Copies de récupération", "Rétablir", "Supprimer", "Plus tard"};
        EXPECT_EQ(forward.names, order);
        EXPECT_TRUE(forward.cameOut) << "Tab stays in " << forward.names.join(", ").toStdString();
        EXPECT_EQ(backward.names, QStringList(order.rbegin(), order.rend()));
        EXPECT_TRUE(backward.cameOut);
        EXPECT_EQ(mnemonicClashes(&dialog), QStringList());
        if (key == Qt::Key_Return) {
            EXPECT_EQ(result, QDialog::Accepted);
            ASSERT_NE(dialog.chosen(), nullptr);
            EXPECT_TRUE(dialog.chosen()->entry.info.originalPath.endsWith(QStringLiteral("usine.gxorn")));
        } else {
            EXPECT_EQ(result, QDialog::Rejected);
            EXPECT_EQ(dialog.chosen(), nullptr);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// The keys people expect, pressed where the focus is.

class ShortcutFixture;

struct KeyCase {
    const char *name;
    WalkState state;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Sets up what the key acts on and where the focus is.
    std::function<void(ShortcutFixture &)> prepare;
    // The key's effect, seen after it is pressed; `modals` are the captions of the windows it opened.
    std::function<void(ShortcutFixture &, const QStringList &modals)> check;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class ShortcutFixture : public KeyboardFixture
{
public:
    using KeyboardFixture::action;
    using KeyboardFixture::dialogs;
    using KeyboardFixture::document;
    using KeyboardFixture::named;
    using KeyboardFixture::window;
    int fileDialogs() const { return openDialogs + int(suggestedNames.size()); }
    int before = 0;
};

class ShortcutTest : public ShortcutFixture, public ::testing::WithParamInterface<KeyCase>
{
};

const auto focusGrid = [](ShortcutFixture &f) { f.named<QWidget>("grdMesure")->setFocus(); };
const auto countFileDialogs = [](ShortcutFixture &f) { f.before = f.fileDialogs(); };
const auto askedForAFile = [](ShortcutFixture &f, const QStringList &) {
    EXPECT_EQ(f.fileDialogs(), f.before + 1);
};

// A step done then undone, ready to be done again.
const auto undoneStep = [](ShortcutFixture &f) {
    ASSERT_TRUE(f.document().setNoDossier(QStringLiteral("A-1")));
    f.document().undoStack()->undo();
    f.before = f.document().undoStack()->index();
};
const auto redoneStep = [](ShortcutFixture &f, const QStringList &) {
    EXPECT_EQ(f.document().undoStack()->index(), f.before + 1);
};

const KeyCase Keys[] = {
    {"CtrlN",
     WalkState::Start,
     Qt::Key_N,
     Qt::ControlModifier,
     {},
     [](ShortcutFixture &f, const QStringList &) {
         EXPECT_TRUE(f.window->fileViewShown());
         EXPECT_TRUE(f.named<QWidget>("bvtsNouveauProjet")->isVisible());
         EXPECT_TRUE(f.named<QWidget>("bvtsNouveauProjet")->isAncestorOf(QApplication::focusWidget()));
     }},
    {"CtrlO", WalkState::Start, Qt::Key_O, Qt::ControlModifier, countFileDialogs, askedForAFile},
    {"CtrlS", WalkState::Step1, Qt::Key_S, Qt::ControlModifier, countFileDialogs, askedForAFile},
    {"CtrlShiftS", WalkState::Step1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, countFileDialogs,
     askedForAFile},
    {"F12", WalkState::Step1, Qt::Key_F12, {}, countFileDialogs, askedForAFile},
    {"CtrlW", WalkState::Step1, Qt::Key_W, Qt::ControlModifier,
     [](ShortcutFixture &) { ShortcutFixture::dialogs().answers = {mrNo}; },
     [](ShortcutFixture &f, const QStringList &) { EXPECT_EQ(f.window->document(), nullptr); }},
    {"CtrlQ",
     WalkState::Start,
     Qt::Key_Q,
     Qt::ControlModifier,
     {},
     [](ShortcutFixture &f, const QStringList &) { EXPECT_FALSE(f.window->isVisible()); }},
    {"CtrlZ", WalkState::Step1, Qt::Key_Z, Qt::ControlModifier,
     [](ShortcutFixture &f) {
         ASSERT_TRUE(f.document().setNoDossier(QStringLiteral("A-1")));
         f.before = f.document().undoStack()->index();
     },
     [](ShortcutFixture &f, const QStringList &) {
         EXPECT_EQ(f.document().undoStack()->index(), f.before - 1);
     }},
    {"CtrlY", WalkState::Step1, Qt::Key_Y, Qt::ControlModifier, undoneStep, redoneStep},
    {"CtrlShiftZ", WalkState::Step1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, undoneStep,
     redoneStep},
    {"F1",
     WalkState::Start,
     Qt::Key_F1,
     {},
     {},
     [](ShortcutFixture &, const QStringList &) {
         // No guide beside the tests: the person is told so.
         EXPECT_FALSE(ShortcutFixture::dialogs().requests.isEmpty());
     }},
    {"GridEnter",
     WalkState::Step2,
     Qt::Key_Return,
     {},
     focusGrid,
     [](ShortcutFixture &, const QStringList &modals) {
         EXPECT_EQ(modals, QStringList{QStringLiteral("Assistant - données sur la mesure")});
     }},
    {"GridDelete",
     WalkState::Step2,
     Qt::Key_Delete,
     {},
     [](ShortcutFixture &f) {
         focusGrid(f);
         ShortcutFixture::dialogs().answers = {mrYes};
     },
     [](ShortcutFixture &f, const QStringList &) {
         EXPECT_EQ(ShortcutFixture::dialogs().messages(),
                   QStringList{QStringLiteral("Supprimer la mesure ?")});
         EXPECT_EQ(f.document().project().Sites()[0]->MesureImplantee().Count(), 0);
     }},
};

TEST_P(ShortcutTest, DoesWhatItsCommandDoes)
{
    const KeyCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(reach(c.state));
    if (c.prepare) {
        ASSERT_NO_FATAL_FAILURE(c.prepare(*this));
    }
    dialogs().requests.clear();
    ModalCloser closer;
    ASSERT_TRUE(keyAsPerson(c.key, c.modifiers));
    QTest::qWait(10);
    closer.stop();
    c.check(*this, closer.captions);
}

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutTest, ::testing::ValuesIn(Keys),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------
// The desktop's habits.

TEST_F(KeyboardFixture, TheTitleMarksUnsavedChangesAfterTheCaption)
{
    ASSERT_NO_FATAL_FAILURE(reach(WalkState::Step1));
    ASSERT_TRUE(document().setNoDossier(QStringLiteral("P-7")));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->windowTitle().right(3), QStringLiteral("[*]"));
    EXPECT_TRUE(caption().endsWith(QStringLiteral(" :: P-7")));
    saveAnswer = dir.filePath(QStringLiteral("marque.gxorn"));
    ASSERT_TRUE(window->SaveProject(false));
    EXPECT_FALSE(window->isWindowModified());
    document().undoStack()->undo();
    EXPECT_TRUE(window->isWindowModified());
}

TEST_F(KeyboardFixture, AProjectFileDroppedOnTheWindowOpensAsOuvrirWould)
{
    ASSERT_NO_FATAL_FAILURE(reach(WalkState::Step1));
    ASSERT_TRUE(document().setNoDossier(QStringLiteral("P-9")));
    const QString path = dir.filePath(QStringLiteral("depose") + app().Edition().extension);
    saveAnswer = path;
    ASSERT_TRUE(window->SaveProject(false));
    window->CloseFile(false, false);
    ASSERT_EQ(window->document(), nullptr);

    QMimeData files;
    const auto drop = [&](const QList<QUrl> &urls) {
        files.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &dropped);
        QTest::qWait(10);
        return dropped.isAccepted();
    };
    // Something else than one project file is refused.
    EXPECT_FALSE(drop({QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes.txt")))}));
    EXPECT_FALSE(drop({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
    EXPECT_EQ(window->document(), nullptr);
    EXPECT_TRUE(drop({QUrl::fromLocalFile(path)}));
    ASSERT_NE(window->document(), nullptr);
    EXPECT_EQ(document().project().NoDossier(), QStringLiteral("P-9"));
}

// What a support call asks for first, on the file view's "À propos" page, reached by keyboard.
TEST_F(KeyboardFixture, TheAboutPageTellsTheVersionsLicenceAndFolders)
{
    ASSERT_NO_FATAL_FAILURE(reach(WalkState::FileView));
    auto *about = named<QAbstractButton>("btnAPropos");
    about->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(keyAsPerson(Qt::Key_Return));
    auto *page = named<ui::AboutPage>("bvtsAPropos");
    ASSERT_TRUE(page->isVisible());
    const QString text = page->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Version du programme : ") +
                              app().VersionsInfo().Application().VersionNoMMRB()))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Version du catalogue de référence : 1.0")));
    EXPECT_TRUE(text.contains(QStringLiteral("Licence : Logiciel propriétaire de Nordavel")));
    EXPECT_TRUE(text.contains(QStringLiteral("Réglages : ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Copies de récupération : ") +
                              QDir::toNativeSeparators(TGxRecoveryStore::DefaultFolder())));
    EXPECT_TRUE(text.contains(QStringLiteral("Journal des événements : ") +
                              (EventLogGoesToFile() ? QDir::toNativeSeparators(EventLogFilePath())
                                                    : QStringLiteral("journal du système"))))
        << text.toStdString();
}

// F1 on a step-1 field opens that field's section of the guide (the keyword of its anchor); a field
// without a section of its own opens the step's page.
TEST_F(KeyboardFixture, F1OnAFieldOpensItsSection)
{
    struct Recording : IHelpService {
        bool showTopic(int contextId) override
        {
            topics << contextId;
            return true;
        }
        bool showPage(const QString &) override { return true; }
        bool showContents() override { return true; }
        QList<int> topics;
    };
    auto help = std::make_shared<Recording>();
    app().SetHelpService(help);
    ASSERT_NO_FATAL_FAILURE(reach(WalkState::Step1));
    const std::pair<const char *, int> fields[] = {
        {"edNumeroDossier", 10700},
        {"edSiteTotalArea", 10701},
        {"cboSiteVocation", 10702},
        {"btnNatureNew", 10703},
        {"btnSourceEnergyElectricity", 10704},
        {"edSiteConsElectric", 10705},
        {"edSiteTitle", window->currentPage()->property("helpContext").toInt()}};
    QList<int> expected;
    for (const auto &[field, topic] : fields) {
        named(field)->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(keyAsPerson(Qt::Key_F1)) << field;
        expected << topic;
    }
    app().SetHelpService(nullptr);
    EXPECT_EQ(help->topics, expected);
}

} // namespace
} // namespace gx::test
