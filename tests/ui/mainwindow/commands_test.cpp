// Every command of the main window, triggered as a person triggers it, does what it is there for: a
// table names each action and check-style button with its expected effect, and a command that changes
// the project outside the document (no undo step) fails, as does a command that no row of the table
// triggers.
#include "mainwindowfixture.h"

#include "../accessibilitywalk.h"

#include "ui/controls/gxdxeditnumber.h"
#include "ui/mainwindow/fileview.h"
#include "ui/pages/measures/measuregrid.h"
#include "ui/pages/measures/measuregridmodel.h"
#include "ui/pages/measures/measurespage.h"

#include "core/project/measureinputs.h"
#include "core/project/mesureimplantee.h"
#include "document/sitefield.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace gx::test
{
namespace
{

// Where the window is when the command is triggered.
enum class State {
    Start,      // the start page, no project
    FileView,   // "Fichier" clicked, no project
    NewProject, // "Fichier", "Nouveau projet", in the edition that offers both programs
    Step1,      // a custom-part project of two defined buildings, not sealed
    Step2,      // the same sealed, one measure on the first building, selected
    Step3,      // step 3, the first building's row selected, a bonification given to it
};

// What the command must do; `detail` says which page, undo text or window caption.
enum class Effect {
    Page,        // the page `detail` is shown
    FilePage,    // the file view shows its page `detail`
    UndoStep,    // the project changed through the document: one step named `detail`
    Undone,      // the last step is undone
    Redone,      // the undone step is done again
    Message,     // the dialog service is asked (a question or a message), the project unchanged
    Modal,       // a modal window captioned `detail` opens (closed by the test)
    FileDialog,  // the open or save dialog is asked for
    Checked,     // the command's check state flips, the project unchanged
    Expanded,    // the measures' grid shows the groups expanded
    Collapsed,   // the measures' grid shows the groups collapsed
    NewDocument, // a project is created
    Closed,      // the project is closed
    WindowClosed // the window closes
};

class CommandsFixture;

struct CommandCase {
    const char *name;
    State state;
    Effect effect;
    const char *detail = "";
    // Sets up what the command acts on, once the state is reached.
    std::function<void(CommandsFixture &)> prepare = {};
};

void PrintTo(const CommandCase &c, std::ostream *os)
{
    *os << c.name;
}

// Commands not triggered by the table, each with the reason.
const std::map<QString, const char *> &excluded()
{
    static const std::map<QString, const char *> reasons = {};
    return reasons;
}

// The window in one of the states above; its members are open to the table's preparations.
class CommandsFixture : public MainWindowFixture
{
public:
    using MainWindowFixture::dialogs;
    using MainWindowFixture::document;
    using MainWindowFixture::window;

    // What the test looks at to tell that the project changed, through the document or not.
    QString fingerprint() const
    {
        if (!window->document())
            return {};
        const TGxTavProject &project = window->document()->project();
        QStringList out{project.NoDossier(), QString::number(project.IsConfirmedByUser()),
                        QString::number(project.IsSealed())};
        for (const auto &site : project.Sites()) {
            for (const QVariant &value : SiteInputs::of(*site).values)
                out << value.toString();
            out << QString::number(site->MesureImplantee().Count()) << QString::number(site->AppuiKWhBonis());
            for (const TGxTavMesureImplantee *measure : site->MesureImplantee().Values())
                out << QString::number(ReadMeasureInputs(*measure).SaisiValeur);
        }
        return out.join(QLatin1Char('|'));
    }

    void reach(State state)
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        if (state == State::Start)
            return;
        if (state == State::FileView || state == State::NewProject) {
            app().SetProgrammeMode(TGxAppTavProgrammeMode::MEL);
            QTest::mouseClick(window->findChild<QToolButton *>("btnFichier"), Qt::LeftButton);
            if (state == State::NewProject)
                window->findChild<ui::FileView *>()->showNewProjectPage();
            return;
        }
        createProject(3, 2);
        defineBuildings(20000);
        if (state == State::Step1)
            return;
        seal();
        TGxTavSite &first = *document().project().Sites()[0];
        TGxTavMesureImplantee *measure = addMeasureOfFigures(first);
        ASSERT_NE(measure, nullptr);
        if (state == State::Step2) {
            auto *page = window->findChild<ui::MeasuresPage *>("lcTechnicalData");
            ASSERT_NE(page, nullptr);
            auto *model = qobject_cast<ui::MeasureGridModel *>(page->grid()->model());
            ASSERT_NE(model, nullptr);
            page->grid()->setCurrentIndex(model->indexOf(measure));
            return;
        }
        trigger("actEtape3");
        ASSERT_TRUE(document().setBonification(first, BonificationState{{{201, true}}, 0.01}));
        auto *summary = window->findChild<QTableView *>("tvSommaireAppui");
        ASSERT_NE(summary, nullptr);
        summary->selectRow(0);
    }

    // The named commands the window holds: its actions and its checkable buttons that carry no action.
    // The dialogs it owns (the wizard) have their own commands and tests.
    QStringList commands() const
    {
        QStringList names;
        for (const QAction *action : window->findChildren<QAction *>()) {
            const auto *owner = qobject_cast<const QWidget *>(action->parent());
            if (!action->objectName().isEmpty() && !action->isSeparator() && owner &&
                owner->window() == window.get())
                names << action->objectName();
        }
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            const auto *tool = qobject_cast<const QToolButton *>(button);
            if (button->isCheckable() && !button->objectName().isEmpty() &&
                !(tool && tool->defaultAction()) && button->window() == window.get())
                names << button->objectName();
        }
        names.removeDuplicates();
        names.sort();
        return names;
    }
};

// How the command is given: its action triggered (the keyboard shortcut, the menu), or its button
// activated as a screen reader activates it (the button's accessible press or toggle action).
enum class Way { Trigger, ScreenReader };

void PrintTo(Way way, std::ostream *os)
{
    *os << (way == Way::Trigger ? "triggered" : "screen reader");
}

class CommandsTest : public CommandsFixture,
                     public ::testing::WithParamInterface<std::tuple<CommandCase, Way>>
{
protected:
    // The button that shows the command: the one whose action it is, or the check-style button itself.
    QAbstractButton *buttonOf(const QString &name) const
    {
        if (auto *button = window->findChild<QAbstractButton *>(name))
            return button;
        for (QToolButton *button : window->findChildren<QToolButton *>()) {
            if (button->defaultAction() && button->defaultAction()->objectName() == name)
                return button;
        }
        return nullptr;
    }
};

const CommandCase Commands[] = {
    {"OpenProjectACT", State::FileView, Effect::FileDialog},
    {"mnuQuit", State::FileView, Effect::WindowClosed},
    {"mnuAide1", State::Start, Effect::Message},
    {"actShowCalculator", State::Start, Effect::Message},
    {"btnInfo", State::FileView, Effect::FilePage, "bvtsInfo",
     [](CommandsFixture &f) { f.window->findChild<ui::FileView *>()->showRecentPage(); }},
    {"btnRecents", State::FileView, Effect::FilePage, "bvtsRecents"},
    {"actNouveauProjet", State::Start, Effect::FilePage, "bvtsNouveauProjet"},
    {"btnNouveauProjet", State::FileView, Effect::FilePage, "bvtsNouveauProjet"},
    {"btnAPropos", State::FileView, Effect::FilePage, "bvtsAPropos"},
    {"actNewProjProgBatiment", State::NewProject, Effect::Checked, "",
     [](CommandsFixture &f) { f.window->findChild<QAction *>("actNewProjProgIndustriel")->trigger(); }},
    {"actNewProjProgIndustriel", State::NewProject, Effect::Checked},
    {"actAllBuildingUnder10000", State::NewProject, Effect::Checked},
    {"actAllBuildingOver10000", State::NewProject, Effect::Checked},
    {"actNewProjCreate", State::NewProject, Effect::NewDocument, "",
     [](CommandsFixture &f) {
         f.window->findChild<ui::TGxdxEditNumber *>("edNewNumberOfSites")->SetValue(2);
         f.window->findChild<QAction *>("actAllBuildingOver10000")->trigger();
     }},
    {"actNatureNew", State::Step1, Effect::UndoStep, "Modifier la nature du bâtiment"},
    {"actNatureExistant", State::Step1, Effect::UndoStep, "Modifier la nature du bâtiment",
     [](CommandsFixture &f) {
         f.window->findChild<QAction *>("actNatureNew")->trigger();
         // Another step between the two: consecutive changes of one field make a single step.
         ASSERT_TRUE(f.document().setNoDossier(QStringLiteral("A-1")));
     }},
    {"actSourceEnergyCombustible", State::Step1, Effect::UndoStep,
     "Modifier la source d’énergie du bâtiment"},
    {"actSourceEnergyElectricity", State::Step1, Effect::UndoStep, "Modifier la source d’énergie du bâtiment",
     [](CommandsFixture &f) {
         f.window->findChild<QAction *>("actSourceEnergyCombustible")->trigger();
         ASSERT_TRUE(f.document().setNoDossier(QStringLiteral("A-1")));
     }},
    {"actEtape2", State::Step1, Effect::Page, "lcTechnicalData",
     [](CommandsFixture &) { CommandsFixture::dialogs().answers = {mrYes}; }},
    {"SaveProjectACT", State::Step1, Effect::FileDialog},
    {"SaveAsProjectACT", State::Step1, Effect::FileDialog},
    {"mnuFermer1", State::Step1, Effect::Closed, "",
     [](CommandsFixture &) { CommandsFixture::dialogs().answers = {mrNo}; }},
    {"actAnnuler", State::Step1, Effect::Undone, "",
     [](CommandsFixture &f) { ASSERT_TRUE(f.document().setNoDossier(QStringLiteral("A-1"))); }},
    {"actRetablir", State::Step1, Effect::Redone, "",
     [](CommandsFixture &f) {
         ASSERT_TRUE(f.document().setNoDossier(QStringLiteral("A-1")));
         f.document().undoStack()->undo();
     }},
    {"actEtape1", State::Step2, Effect::Page, "lcSites"},
    {"actEtape3", State::Step2, Effect::Page, "lcIncentive"},
    {"actMesureAjout", State::Step2, Effect::Modal, "Assistant - sélection d’un bâtiment"},
    {"actMesureModifier", State::Step2, Effect::Modal, "Assistant - données sur la mesure"},
    {"actMesureSupprimer", State::Step2, Effect::UndoStep, "Supprimer la mesure « ",
     [](CommandsFixture &) { CommandsFixture::dialogs().answers = {mrYes}; }},
    {"actMesureImporter", State::Step2, Effect::Modal, "Importer un inventaire"},
    {"ActRappSaisie", State::Step2, Effect::Modal, "Rapport de saisie"},
    {"ActRappSynthese", State::Step2, Effect::Modal, "Rapport synthèse"},
    {"actGrilleCollapseAll", State::Step2, Effect::Collapsed},
    {"actGrilleExpandAll", State::Step2, Effect::Expanded, "",
     [](CommandsFixture &f) { f.window->findChild<QAction *>("actGrilleCollapseAll")->trigger(); }},
    {"actModeAnalyse", State::Step2, Effect::Checked, "",
     [](CommandsFixture &f) { f.window->LogoClicked(Qt::ControlModifier | Qt::ShiftModifier); }},
    {"actBonificationModifier", State::Step3, Effect::Modal, "Grille de bonification"},
    {"actBonificationAjout", State::Step3, Effect::Modal, "Grille de bonification",
     [](CommandsFixture &f) { f.document().undoStack()->undo(); }},
    {"actBonificationSupprimer", State::Step3, Effect::UndoStep, "Modifier la bonification de l’appui",
     [](CommandsFixture &) { CommandsFixture::dialogs().answers = {mrYes}; }},
    {"chkConfirmedByUser", State::Step3, Effect::UndoStep, "Cocher la déclaration"},
};

TEST_P(CommandsTest, DoesWhatItIsThereFor)
{
    const auto &[c, way] = GetParam();
    ASSERT_NO_FATAL_FAILURE(reach(c.state));
    if (c.prepare) {
        ASSERT_NO_FATAL_FAILURE(c.prepare(*this));
    }
    window->updateActions();
    const QString name = QString::fromUtf8(c.name);
    auto *action = window->findChild<QAction *>(name);
    QAbstractButton *button = buttonOf(name);
    ASSERT_TRUE(action || button) << "no command " << c.name;
    if (way == Way::ScreenReader && !button)
        GTEST_SKIP() << "no button shows " << c.name;
    const bool checkedBefore = action ? action->isChecked() : button->isChecked();

    ProjectDocument *before = window->document();
    const QString project = fingerprint();
    const int steps = before ? before->undoStack()->count() : 0;
    const int index = before ? before->undoStack()->index() : 0;
    const int fileDialogs = openDialogs + int(suggestedNames.size());
    dialogs().requests.clear();

    // Each modal window that opens is recorded and closed.
    ModalCloser closer;
    const QStringList &modals = closer.captions;
    if (way == Way::ScreenReader) {
        ASSERT_TRUE(button->isEnabled()) << c.name;
        ASSERT_TRUE(activateAccessibly(button)) << c.name << " offers a screen reader no action";
    } else if (action) {
        ASSERT_TRUE(action->isEnabled()) << c.name;
        action->trigger();
    } else {
        ASSERT_TRUE(button->isEnabled()) << c.name;
        button->click();
    }
    window->updateActions();
    closer.stop();

    ProjectDocument *after = window->document();
    const bool sameDocument = before && after == before;
    // The invariant of every command: a project changes only through the document, one undo step.
    if (sameDocument && fingerprint() != project && c.effect != Effect::Page) {
        EXPECT_NE(before->undoStack()->index(), index)
            << c.name << " changed the project without the document";
        EXPECT_TRUE(before->isModified()) << c.name;
    }
    switch (c.effect) {
    case Effect::Page:
        EXPECT_EQ(window->currentPage()->objectName(), QString::fromUtf8(c.detail));
        break;
    case Effect::FilePage: {
        auto *page = window->findChild<QWidget *>(QString::fromUtf8(c.detail));
        ASSERT_NE(page, nullptr) << c.detail;
        EXPECT_TRUE(page->isVisible()) << c.detail;
        break;
    }
    case Effect::UndoStep:
        ASSERT_TRUE(sameDocument);
        EXPECT_NE(fingerprint(), project) << "the project did not change";
        EXPECT_EQ(before->undoStack()->count(), steps + 1);
        EXPECT_TRUE(before->undoStack()->undoText().startsWith(QString::fromUtf8(c.detail)))
            << before->undoStack()->undoText().toStdString();
        break;
    case Effect::Undone:
        ASSERT_TRUE(sameDocument);
        EXPECT_EQ(before->undoStack()->index(), index - 1);
        break;
    case Effect::Redone:
        ASSERT_TRUE(sameDocument);
        EXPECT_EQ(before->undoStack()->index(), index + 1);
        break;
    case Effect::Message:
        EXPECT_FALSE(dialogs().requests.isEmpty());
        break;
    case Effect::Modal:
        ASSERT_FALSE(modals.isEmpty()) << "no window opened";
        EXPECT_TRUE(modals.front().startsWith(QString::fromUtf8(c.detail))) << modals.front().toStdString();
        break;
    case Effect::FileDialog:
        EXPECT_EQ(openDialogs + int(suggestedNames.size()), fileDialogs + 1);
        break;
    case Effect::Checked:
        EXPECT_NE(action ? action->isChecked() : button->isChecked(), checkedBefore);
        break;
    case Effect::Expanded:
    case Effect::Collapsed: {
        auto *grid = window->findChild<ui::MeasureGrid *>("grdMesure");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->isExpanded(grid->model()->index(0, 0)), c.effect == Effect::Expanded);
        break;
    }
    case Effect::NewDocument:
        EXPECT_NE(after, nullptr);
        EXPECT_EQ(window->currentPage()->objectName(), QStringLiteral("lcSites"));
        break;
    case Effect::Closed:
        EXPECT_EQ(after, nullptr);
        break;
    case Effect::WindowClosed:
        EXPECT_FALSE(window->isVisible());
        break;
    }
    if (c.effect != Effect::UndoStep && c.effect != Effect::Undone && c.effect != Effect::Redone &&
        c.effect != Effect::Page && sameDocument) {
        EXPECT_EQ(fingerprint(), project) << c.name << " changed the project";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CommandsTest,
                         ::testing::Combine(::testing::ValuesIn(Commands),
                                            ::testing::Values(Way::Trigger, Way::ScreenReader)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Way::Trigger ? "" : "_ScreenReader");
                         });

class CommandTableTest : public CommandsFixture
{
};

// A command added to the window without a row (or a reason to leave it out) fails here: the table
// above is the list of every command.
TEST_F(CommandTableTest, EveryCommandOfTheWindowHasARow)
{
    std::set<QString> inTable;
    for (const CommandCase &c : Commands)
        inTable.insert(QString::fromUtf8(c.name));
    QStringList missing;
    // Every page built: step 3 of a custom-part project, the file view built once the start page shows.
    ASSERT_NO_FATAL_FAILURE(reach(State::Step3));
    for (const QString &name : commands()) {
        if (!inTable.count(name) && !excluded().count(name))
            missing << name;
    }
    EXPECT_TRUE(missing.isEmpty()) << "commands no test triggers: "
                                   << missing.join(QStringLiteral(", ")).toStdString();
    for (const auto &[name, reason] : excluded())
        EXPECT_FALSE(inTable.count(name)) << name.toStdString() << " is both triggered and left out";
}

} // namespace
} // namespace gx::test
