#include "incentivefixture.h"

#include "../modelsignals.h"

#include "ui/dialogs/detailappui/frmdetailappui.h"
#include "ui/pages/incentive/bonificationdelegate.h"
#include "ui/pages/incentive/incentivepage.h"
#include "ui/pages/incentive/supportsummarymodel.h"
#include "ui/pages/incentive/validationobjectpointer.h"

#include "core/project/measureinputs.h"
#include "core/project/mesureimplantee.h"
#include "core/project/project.h"
#include "core/project/refusal.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>

#include <stdexcept>

namespace gx::ui::test
{

namespace
{

class IncentivePageTest : public IncentiveTest
{
protected:
    // The document must be set before the step is entered, because entering it is what shows that
    // document's problems. Shift and Ctrl change what the tree lists and how it opens, so they are
    // passed on. The page is a fixture member and outlives the test's local document.
    void open(ProjectDocument &document, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        page.setDocument(&document);
        page.enterStep(modifiers);
    }
    QTreeView *tree() const { return page.findChild<QTreeView *>(QStringLiteral("tvValidation")); }
    QTableView *summary() const { return page.findChild<QTableView *>(QStringLiteral("tvSommaireAppui")); }
    QCheckBox *declaration() const
    {
        return page.findChild<QCheckBox *>(QStringLiteral("chkConfirmedByUser"));
    }
    // isVisibleTo() tells whether the widget would be visible if the page were, so tests can ask
    // without showing the page. The name must exist on the page: the pointer is used unchecked.
    bool shown(const char *name) const
    {
        return page.findChild<QWidget *>(QLatin1String(name))->isVisibleTo(&page);
    }
    // Flattens the tree into one string per node, parents included, with " › " between levels; a
    // single problem under a group therefore gives two entries.
    QStringList paths() const { return treePaths(*tree()->model()); }
    void selectRow(int row) { summary()->selectRow(row); }

    IncentivePage page;
};

TEST_F(IncentivePageTest, AddressIsRequiredOnlyFromTwoBuildings)
{
    // Only the first building loses its address. With one building that is accepted and the
    // project stays valid; with two, exactly one path names the address and the project is
    // invalid. Each turn destroys its document while the page remains, and the next open()
    // replaces it.
    for (int buildings : {1, 2}) {
        auto document = makeCustomProject(buildings);
        document->setSiteField(*document->project().Sites()[0], {SiteField::Address}, QString());
        open(*document);
        const bool listed = paths().filter(QStringLiteral("Adresse du bâtiment")).size() == 1;
        EXPECT_EQ(listed, buildings == 2) << buildings;
        EXPECT_EQ(document->project().IsValid(), buildings == 1) << buildings;
    }
}

TEST_F(IncentivePageTest, BlankNumberAloneMakesTheProjectInvalidAndHidesTheTotals)
{
    auto document = makeCustomProject();
    // A number made only of spaces and a dash counts as blank, so the mandatory-data group appears
    // with its one child.
    document->setNoDossier(QStringLiteral("  -  "));
    open(*document);
    QAbstractItemModelTester tester(tree()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(paths(), (QStringList{"Données obligatoires", "Données obligatoires › Numéro de dossier"}));
    EXPECT_FALSE(document->project().IsValid());

    // The declaration can be ticked on an invalid project and is stored there, but the totals stay
    // hidden: they need both a valid project and the declaration.
    declaration()->click();
    EXPECT_TRUE(document->project().IsConfirmedByUser());
    EXPECT_FALSE(page.totalsShown());
    EXPECT_FALSE(shown("lblAppuiTotal"));
    EXPECT_TRUE(shown("btnAppuiTotalInfo"));
    // The total column and its picture column stand in for each other: one is hidden exactly when
    // the other is shown.
    EXPECT_TRUE(summary()->isColumnHidden(SupportSummaryModel::ColTotal));
    EXPECT_FALSE(summary()->isColumnHidden(SupportSummaryModel::ColTotalPicture));

    // The information button explains the hidden totals through a message, which the fixture's
    // dialogs() records instead of waiting for a person.
    page.findChild<QToolButton *>(QStringLiteral("btnAppuiTotalInfo"))->click();
    EXPECT_EQ(dialogs().messages(), QStringList{supportHiddenMessage()});
}

TEST_F(IncentivePageTest, TotalsShowOnlyWhileDeclared)
{
    auto document = makeCustomProject(2);
    open(*document);
    EXPECT_TRUE(paths().isEmpty()) << paths().join('\n').toStdString();
    ASSERT_TRUE(document->project().IsValid());
    // A valid project is not enough: until the box is ticked the totals stay hidden behind their
    // information buttons.
    EXPECT_FALSE(page.totalsShown());
    EXPECT_TRUE(shown("btnEconomiesTotalInfo"));

    declaration()->click();
    EXPECT_TRUE(page.totalsShown());
    EXPECT_TRUE(shown("lblAppuiTotal"));
    EXPECT_FALSE(shown("btnAppuiTotalInfo"));
    EXPECT_FALSE(summary()->isColumnHidden(SupportSummaryModel::ColTotal));
    EXPECT_TRUE(summary()->isColumnHidden(SupportSummaryModel::ColTotalPicture));
    const auto *economies = page.findChild<QLabel *>(QStringLiteral("lblEconomiesTotal"));
    EXPECT_EQ(economies->text(), grouped("1 200 000") + QStringLiteral(" kWh"));

    // Unticking is itself a step on the document's undo stack, so a single undo ticks the box
    // again. The checkbox and the totals must therefore follow the document, not just the person's
    // clicks.
    declaration()->click();
    EXPECT_FALSE(page.totalsShown());
    document->undoStack()->undo(); // ticked again, through the document
    EXPECT_TRUE(declaration()->isChecked());
    EXPECT_TRUE(page.totalsShown());
}

TEST_F(IncentivePageTest, ThresholdBarRoundsHalvesToEvenAndStopsAt100)
{
    // Percentages are of 50 000 kWh: 250 gives 0.5, which rounds to the even 0, and 750 gives 1.5,
    // which rounds to the even 2. 100 000 gives 200 and is cut to 100. The alarm is already off at
    // exactly 50 000, so reaching the threshold is enough.
    struct Case {
        double kWh; // program 1: threshold 50 000 kWh
        int percent;
        bool alarm;
    };
    for (const Case c : {Case{100000, 100, false}, Case{50000, 100, false}, Case{25000, 50, true},
                         Case{250, 0, true}, Case{750, 2, true}}) {
        auto document = makeProject({});
        addEnteredSavings(*document, *document->project().Sites()[0], 500004, c.kWh);
        // Checks first that the entered savings reach the project total unchanged, so that a wrong
        // percentage below can only come from the threshold computation.
        ASSERT_EQ(document->project().EconomiesAdmissiblesTotal(), int(c.kWh));
        const ThresholdState state = IncentivePage::thresholdState(document->project());
        EXPECT_EQ(state.percent, c.percent) << c.kWh;
        EXPECT_EQ(state.alarm, c.alarm) << c.kWh;
        EXPECT_EQ(state.label, document->project().GetSeuilAdmissibiliteString());
    }
}

TEST_F(IncentivePageTest, ShiftKeepsCorrectNodesAndCtrlExpands)
{
    auto document = makeCustomProject();
    open(*document);
    // Without a modifier a valid project leaves the tree empty; Shift, below, also lists the nodes
    // that have nothing wrong.
    EXPECT_EQ(tree()->model()->rowCount(), 0);

    page.enterStep(Qt::ShiftModifier);
    const QStringList all = paths();
    EXPECT_TRUE(all.contains(QStringLiteral("Conditions obligatoires")));
    EXPECT_TRUE(all.contains(QStringLiteral("Prévalidation")));
    // Shift alone adds the nodes but leaves them collapsed; expanding takes Ctrl. Indexes are
    // looked up again after each enterStep(), since the tree may have been rebuilt.
    const QModelIndex group = findPath(*tree()->model(), QStringLiteral("Conditions obligatoires"));
    EXPECT_FALSE(tree()->isExpanded(group));

    document->setNoDossier(QString());
    page.enterStep(Qt::ShiftModifier | Qt::ControlModifier);
    const QModelIndex number = findPath(*tree()->model(), QStringLiteral("Données obligatoires"));
    ASSERT_TRUE(number.isValid());
    EXPECT_TRUE(tree()->isExpanded(number));
    // With both modifiers, the building's own node is expanded as well as the group that holds the
    // new problem.
    const QString building = document->project().Sites()[0]->GetNoEtNom();
    EXPECT_TRUE(tree()->isExpanded(findPath(*tree()->model(), building)));
}

TEST_F(IncentivePageTest, DoubleClickLeadsToTheFieldTheStepOrNowhere)
{
    auto document = makeCustomProject(2);
    TGxTavSite &second = *document->project().Sites()[1];
    // The blank name is the problem to double-click later. The building's path is built with
    // GetNoEtNom() after this change, so it matches the text the tree shows.
    document->setSiteField(second, {SiteField::Name}, QString());
    // The first building loses its measure: its "no measure" rule leads to step 2.
    document->removeMeasure(*document->project().Sites()[0]->MesureImplantee().Values().front());
    open(*document, Qt::ControlModifier);
    page.resize(900, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    std::vector<std::pair<TGxTavSite *, QString>> fields;
    QObject::connect(&page, &IncentivePage::fieldRequested,
                     [&fields](TGxTavSite *site, const QString &name) { fields.emplace_back(site, name); });
    QSignalSpy measures(&page, &IncentivePage::measuresRequested);
    // ASSERT_TRUE leaves only this lambda, not the test: a path that is not found prints the whole
    // tree, and the counts checked after the call then fail too.
    const auto doubleClick = [&](const QString &path) {
        const QModelIndex index = findPath(*tree()->model(), path);
        ASSERT_TRUE(index.isValid()) << path.toStdString() << '\n' << paths().join('\n').toStdString();
        doubleClickRow(*tree(), index);
    };

    doubleClick(second.GetNoEtNom() + QStringLiteral(" › Données obligatoires › Nom du bâtiment"));
    ASSERT_EQ(fields.size(), 1);
    // The request must carry the very building that has the problem, hence the comparison of
    // addresses, along with the object name of the field to reach.
    EXPECT_EQ(fields[0].first, &second);
    EXPECT_EQ(fields[0].second, QStringLiteral("edSiteTitle"));

    const QString first = document->project().Sites()[0]->GetNoEtNom();
    doubleClick(first + QStringLiteral(" › Prévalidation › Aucune mesure saisie pour ce bâtiment"));
    EXPECT_EQ(measures.size(), 1);

    // A group node leads nowhere. The counts are cumulative, so both staying at 1 shows that this
    // double-click requested nothing.
    doubleClick(first + QStringLiteral(" › Prévalidation"));
    EXPECT_EQ(fields.size(), 1);
    EXPECT_EQ(measures.size(), 1);
}

TEST_F(IncentivePageTest, BonificationCommandsFollowTheSelectedRow)
{
    auto document = makeCustomProject(2);
    open(*document);
    // The model testers stay attached for the whole test and abort it if an edit, an undo or a
    // redo breaks the rules of Qt's item models.
    QAbstractItemModelTester rows(summary()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester problems(tree()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Adding needs a selected row whose building has no bonification; modifying or removing needs
    // one that has it. The two commands are thus not available together.
    EXPECT_FALSE(page.canAddBonification());
    selectRow(1);
    TGxTavSite &site = *document->project().Sites()[1];
    EXPECT_TRUE(page.canAddBonification());
    EXPECT_FALSE(page.canModifyOrRemoveBonification());

    // The building's whole row is repainted (its rate, its support, its total), on undo and redo too.
    QSignalSpy changed(summary()->model(), &QAbstractItemModel::dataChanged);
    document->setBonification(site, BonificationState{{{201, true}}, 0.01});
    // The helper returns the columns of the row that no dataChanged signal covered, so an empty
    // list means the whole row was announced.
    EXPECT_EQ(gx::test::unannouncedColumns(changed, summary()->model()->index(1, 0)), QList<int>());
    // Undo comes first and redo second, which leaves the bonification in place for the checks that
    // follow. Clearing the spy makes each step announce the row by itself.
    for (const bool undo : {true, false}) {
        changed.clear();
        undo ? document->undoStack()->undo() : document->undoStack()->redo();
        EXPECT_EQ(gx::test::unannouncedColumns(changed, summary()->model()->index(1, 0)), QList<int>())
            << undo;
    }
    EXPECT_FALSE(page.canAddBonification());
    EXPECT_TRUE(page.canModifyOrRemoveBonification());
    const QModelIndex bonis = summary()->model()->index(1, SupportSummaryModel::ColBonification);
    EXPECT_EQ(bonis.data().toString(), QStringLiteral("0,010"));

    // Answers are used in order: the refusal must leave the rate at 0.01, and the second call,
    // accepted, removes it. Both calls must ask the question.
    dialogs().answers = {mrNo, mrYes};
    page.removeBonification();
    EXPECT_EQ(site.AppuiKWhBonis(), 0.01);
    page.removeBonification();
    EXPECT_EQ(dialogs().messages(),
              QStringList(2, QString::fromUtf8("Supprimer la bonification de l’appui pour le site  ?")));
    EXPECT_EQ(site.AppuiKWhBonis(), 0);
    // Removal also clears the selected item 201, not just the rate; otherwise the building would
    // keep a choice without its bonification.
    EXPECT_FALSE(site.GetAppuiSelectionner(201));
    EXPECT_TRUE(page.canAddBonification());
    EXPECT_EQ(bonis.data().toString(), QStringLiteral("0,000"));
}

// The guide tells the person to click the button of a building's row: it opens that building's grid.
// The button is painted in the row's "Bonification" cell: a click on it, or Space on the cell, opens
// the dialog for that row's building, and a screen reader reads the cell as the command.
TEST_F(IncentivePageTest, EachSummaryRowHasItsBonificationButton)
{
    auto document = makeCustomProject(3);
    TfrmDetailAppui dialog;
    page.setBonificationDialog(&dialog);
    open(*document);
    page.resize(1100, 720);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTableView *grid = summary();
    EXPECT_TRUE(grid->findChildren<QToolButton *>().isEmpty()) << "no widget per row";
    const auto cell = [grid](int row) {
        return grid->model()->index(row, SupportSummaryModel::ColBonification);
    };
    const auto building = [&](int row) -> const TGxTavSite & { return *document->project().Sites()[row]; };
    QString title;
    // The script must be registered before the click, because the modal dialog is opened and dealt
    // with before mouseClick() returns.
    onNextModal([&](QWidget *modal) { title = modal->windowTitle(); });

    // A click on the button of the second row.
    const QRect second = grid->visualRect(cell(1));
    // Item views receive mouse events on their viewport, and visualRect() is in viewport
    // coordinates. The delegate's own buttonRect() gives the target, so the click follows the
    // button wherever it is painted in the cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      BonificationButtonDelegate::buttonRect(second).center());
    EXPECT_TRUE(title.endsWith(building(1).Name)) << title.toStdString();
    EXPECT_EQ(grid->selectionModel()->selectedRows().value(0).row(), 1);

    // A click beside the button only selects the row.
    title.clear();
    // Four pixels in from the cell's top right corner: still inside the cell, but outside the
    // painted button.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.topRight() + QPoint(-4, 4));
    EXPECT_TRUE(title.isEmpty()) << title.toStdString();

    // Space on the third row's cell, as on a button.
    onNextModal([&](QWidget *modal) { title = modal->windowTitle(); });
    grid->setFocus();
    grid->setCurrentIndex(cell(2));
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_TRUE(title.endsWith(building(2).Name)) << title.toStdString();
    EXPECT_EQ(grid->selectionModel()->selectedRows().value(0).row(), 2);

    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    // With no widget in the cell, the table's accessibility interface is where a screen reader
    // finds it. The name must identify the building, and the description must contain the rate
    // displayed.
    QAccessibleInterface *read = table->tableInterface()->cellAt(1, SupportSummaryModel::ColBonification);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name),
              QStringLiteral("Bonification du bâtiment « %1 »").arg(building(1).GetNoEtNom()));
    EXPECT_TRUE(read->text(QAccessible::Description).contains(cell(1).data().toString()))
        << read->text(QAccessible::Description).toStdString();
}

// Savings whose project total no longer fits the project's sums (as a hundred thousand buildings
// reach): the page and the threshold say so and show no total, and the window stays up.
TEST_F(IncentivePageTest, ATotalBeyondTheProjectSumsIsToldNotThrown)
{
    ProjectSpec spec;
    spec.buildings = 2;
    auto document = makeProject(spec);
    TGxTavSite &second = *document->project().Sites()[1];
    ASSERT_NE(addEnteredSavings(*document, *document->project().Sites()[0], 500004, 1.5e9), nullptr);
    // The window refuses to take the total past the sums; a file written before that rule may hold such
    // a project all the same.
    EXPECT_EQ(addEnteredSavings(*document, second, 500004, 1.5e9), nullptr);
    TGxTavMeasureInputs inputs;
    inputs.MesureID = 500004;
    inputs.Consommation[int(TGxTavTypeEnergie::tavteElectricite)][int(TGxTavTypeEnergieUnit::tavteukWh)] =
        1.5e9;
    second.MesureImplantee().Ajouter(BuildImplementedMeasure(document->project(), second, inputs));
    dialogs().requests.clear();
    EXPECT_THROW(document->project().EconomiesAdmissiblesTotal(), TGxRefusal);
    EXPECT_NO_THROW(open(*document));
    EXPECT_FALSE(page.totalsShown());
    EXPECT_TRUE(shown("btnAppuiTotalInfo"));
    const ThresholdState state = IncentivePage::thresholdState(document->project());
    EXPECT_TRUE(state.alarm);
    EXPECT_TRUE(state.label.startsWith(QStringLiteral("Dépassement de capacité")))
        << state.label.toStdString();
}

TEST_F(IncentivePageTest, ProgramsOtherThanTheCustomPartHaveNoBonificationOrUnitColumns)
{
    auto document = makeProject({});
    addEnteredSavings(*document, *document->project().Sites()[0], 500004, 60000);
    open(*document);
    // A row is selected so that the missing command is due to the program and not to an empty
    // selection.
    selectRow(0);
    EXPECT_FALSE(page.canAddBonification());
    EXPECT_EQ(summary()->findChildren<QToolButton *>().size(), 0);
    EXPECT_TRUE(summary()->isColumnHidden(SupportSummaryModel::ColBonification));
    EXPECT_TRUE(summary()->isColumnHidden(SupportSummaryModel::ColAdmissible));
    EXPECT_FALSE(shown("grpEconomiesTotal"));
    // Analysis mode brings back the admissible column but not the bonification column, which does
    // not depend on it here.
    page.setAnalysisMode(true);
    EXPECT_FALSE(summary()->isColumnHidden(SupportSummaryModel::ColAdmissible));
    EXPECT_TRUE(summary()->isColumnHidden(SupportSummaryModel::ColBonification));
    // The entered-figures measure needs prevalidation: a project rule.
    EXPECT_EQ(paths().filter(QStringLiteral("Prévalidation › ")).size(), 1)
        << paths().join('\n').toStdString();
}

TEST(ValidationObjectPointerTest, PicturesByKindAndLevel)
{
    using Kind = TGxTavValidationObjectPointerType;
    using Level = TGxTavValidationStateLevel;
    // The same level gives different pictures by kind: a warning is 3 for a control but 2 for a
    // group. A measure record shows 0 even on an error.
    struct Case {
        Kind kind;
        Level level;
        int picture;
    };
    for (const Case c :
         {Case{Kind::voptControl, Level::vslOk, 0}, Case{Kind::voptControl, Level::vslMessage, 1},
          Case{Kind::voptControl, Level::vslWarning, 3}, Case{Kind::voptGroup, Level::vslOk, 0},
          Case{Kind::voptGroup, Level::vslErrorOverride, 1}, Case{Kind::voptGroup, Level::vslWarning, 2},
          Case{Kind::voptGroup, Level::vslError, 3}, Case{Kind::voptMesure, Level::vslError, 0}}) {
        TGxTavValidationObjectPointer record(c.kind);
        record.SetStateLevel(c.level);
        EXPECT_EQ(record.Picture(), c.picture) << int(c.kind) << ' ' << int(c.level);
    }
    TGxTavValidationObjectPointer undefined(Kind::voptUndefined);
    // EXPECT_THROW checks only the exception's type, so the inner catch compares the message and
    // then rethrows for the outer check to see it.
    EXPECT_THROW(
        try { undefined.SetStateLevel(Level::vslError); } catch (const std::logic_error &e) {
            EXPECT_STREQ(e.what(), "Type inconnu !");
            throw;
        },
        std::logic_error);
}

} // namespace

} // namespace gx::ui::test
