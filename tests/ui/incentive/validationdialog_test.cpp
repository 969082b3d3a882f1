/*
 * Checks the dialog that details a validation rule, both filled directly from a validation record
 * and opened by a double-click in the incentive page's tree. The first path adds measures, builds
 * the project's problems and passes the resulting record to fill(). The second lets the page do
 * that work and reads the modal dialog while it is open. Both also check that a screen reader can
 * name what the dialog contains.
 */
#include "incentivefixture.h"

#include "../accessibilitywalk.h"

#include "ui/dialogs/validation/frmvalidation.h"
#include "ui/pages/incentive/incentivepage.h"

#include "core/project/project.h"
#include "core/validation/validationproblems.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTreeView>

namespace gx::ui::test
{

namespace
{

// The dialog member serves the test that fills it directly; the test that goes through the tree
// reads the dialog the page opens instead.
class ValidationDialogTest : public IncentiveTest
{
protected:
    QString header(int column) const
    {
        return grid()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QTableView *grid() const { return dialog.findChild<QTableView *>(QStringLiteral("grdDetails")); }

    TfrmValidation dialog;
};

TEST_F(ValidationDialogTest, MeasureOverItsLimitIsListedWithItsValueAndLimit)
{
    ProjectSpec spec;
    spec.programme = 2;
    auto document = makeProject(spec);
    TGxTavSite &site = *document->project().Sites()[0];
    TGxTavMeasureInputs roof;
    roof.MesureID = 600001;
    roof.SaisiValeur = 3000;
    document->addMeasure(site, roof);
    roof.SaisiValeur = 3500;
    document->addMeasure(site, roof);
    // Problems are computed on request, so this must come after both measures are added. The count
    // is checked before front() is used, as an empty list has no first element.
    BuildValidationProblems(document->project());
    ASSERT_EQ(site.ValidList().Count(), 1);

    // Attached before fill() so that the model's change from empty to filled is checked too.
    QAbstractItemModelTester tester(grid()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    dialog.fill(*site.ValidList().Values().front());
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Validation des mesures du bâtiment : ") + site.Name);
    EXPECT_EQ(header(0), QStringLiteral("Liste des mesures problématiques"));
    EXPECT_EQ((QStringList{header(1), header(2)}), (QStringList{"Valeur cumulative", "Valeur limite"}));
    // The two entries of one measure are gathered into a single row: 3000 + 3500 gives the
    // cumulative 6 500, against a limit of 5 000.
    ASSERT_EQ(grid()->model()->rowCount(), 1);
    const auto cell = [&](int column) { return grid()->model()->index(0, column).data().toString(); };
    EXPECT_EQ(cell(0), QStringLiteral("Isolation de la toiture"));
    EXPECT_EQ(cell(1), grouped("6 500"));
    EXPECT_EQ(cell(2), grouped("5 000"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblProbleme"))->text(),
              QString::fromUtf8("Superficie saisie supérieure à la superficie du bâtiment"));
    // This rule offers no solution text, so the whole group is hidden. isVisibleTo() answers
    // correctly although the dialog has not been shown yet.
    EXPECT_FALSE(dialog.findChild<QGroupBox *>(QStringLiteral("grpSolution"))->isVisibleTo(&dialog));

    // What a screen reader finds in the dialog: every element named, every shown text read.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(gx::test::unnamedElements(&dialog), QStringList());
    EXPECT_EQ(gx::test::unexposedTexts(&dialog), QStringList());
}

TEST_F(ValidationDialogTest, ProjectRuleWithoutDetailOpensFromTheTreeAsNotApplicable)
{
    auto document = makeProject({});
    addEnteredSavings(*document, *document->project().Sites()[0], 500004, 60000);
    IncentivePage page;
    page.setDocument(document.get());
    page.enterStep(Qt::ControlModifier);
    page.resize(900, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto *tree = page.findChild<QTreeView *>(QStringLiteral("tvValidation"));
    // The group is searched at the top level and not under a building, which is what makes this a
    // project rule. Its single child is asserted before being taken by position.
    const QModelIndex group = findPath(*tree->model(), QString::fromUtf8("Prévalidation"));
    ASSERT_EQ(tree->model()->rowCount(group), 1);
    const QModelIndex rule = tree->model()->index(0, 0, group);

    QString caption, column;
    // Starts at -1 so that the 0 expected below can only come from the script having read an empty
    // grid.
    int rows = -1;
    QStringList unnamed;
    // The values are copied out while the dialog is open, because it may be gone once
    // doubleClickRow() returns.
    onNextModal([&](QWidget *modal) {
        unnamed = gx::test::unnamedElements(modal);
        auto *details = modal->findChild<QTableView *>(QStringLiteral("grdDetails"));
        caption = modal->windowTitle();
        column = details->model()->headerData(0, Qt::Horizontal).toString();
        rows = details->model()->rowCount();
    });
    doubleClickRow(*tree, rule);
    // A rule without detail still opens the dialog, with a placeholder caption, no rows and a
    // general header covering categories as well as measures.
    EXPECT_EQ(caption, QStringLiteral("??"));
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(unnamed, QStringList()) << "what a screen reader cannot name";
    EXPECT_EQ(column, QString::fromUtf8("Liste des catégories/mesures problématiques"));
}

} // namespace

} // namespace gx::ui::test
