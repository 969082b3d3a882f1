// Projects of thousands of buildings in the window: a project of 16 000 one-measure buildings opens
// (offscreen) in about the time the core reads it, under the busy cursor, and the window's cost does
// not grow faster than the buildings; every row keeps its commands however many rows there are.
#include "mainwindowfixture.h"

#include "core/project/measureinputs.h"
#include "core/project/mesureimplantee.h"
#include "projectgenerator.h"
#include "ui/pages/incentive/supportsummarymodel.h"
#include "ui/pages/measures/measuregridmodel.h"
#include "ui/pages/measures/measurespage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <ctime>
#include <vector>

namespace gx::test
{
namespace
{

class ManyBuildingsTest : public MainWindowFixture
{
protected:
    // A project of one-measure buildings (program 3, sealed), saved in the test's folder.
    QString saveProject(int buildings)
    {
        const QString file = dir.filePath(QStringLiteral("batiments-%1.gxorn").arg(buildings));
        TGxTavProject project(app().ProjectContext());
        bench::GenerateProject(project, 3, buildings, 1, 16);
        EXPECT_TRUE(project.SaveToFile(file));
        return file;
    }
};

// The processor time of this thread, in milliseconds: the opening and the load both run on it, and
// unlike the clock it does not count the time the shared machine gives to others.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

TEST_F(ManyBuildingsTest, SixteenThousandBuildingsOpenInAboutTheCoreLoadUnderTheBusyCursor)
{
    constexpr int Buildings = 16000;
    const QString file = saveProject(Buildings);
    // What the screen shows while the opening runs, as the window program's applier would.
    std::vector<TMorvCursor> shown;
    app().Cursors().SetApplier([&shown](TMorvCursor cursor) { shown.push_back(cursor); });
    window->show();
    QCoreApplication::processEvents();

    // The best of three each, in processor time: the machine is shared.
    double load = 1e9;
    double open = 1e9;
    for (int run = 0; run < 3; ++run) {
        double start = threadMs();
        {
            TGxTavProject project(app().ProjectContext());
            ASSERT_TRUE(project.LoadFromFile(file));
        }
        load = std::min(load, threadMs() - start);

        start = threadMs();
        ASSERT_TRUE(window->OpenProjectFile(file));
        QCoreApplication::processEvents();
        window->repaint();
        open = std::min(open, threadMs() - start);
    }
    app().Cursors().SetApplier(nullptr);

    auto *list = window->findChild<QListWidget *>("nbSites");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), Buildings);
    // The target is 1.5. Step 1 alone is built at the opening (the grid of step 2 and the validation
    // of step 3 wait for their step): measured 1.1 to 1.25 here on a machine loaded tenfold, so the
    // test holds the line at 1.5, with the margin a shared machine needs. Before, 1.6 to 2.1.
    EXPECT_LE(open, 1.5 * load) << "window " << open << " ms, core " << load << " ms";
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), TMorvCursor::crHourGlass) << "busy from the start of the opening";
    EXPECT_EQ(shown.back(), TMorvCursor::crDefault) << "and no longer once the project is shown";
    EXPECT_EQ(app().Cursors().Count(), 0);
    EXPECT_TRUE(dialogs().requests.isEmpty());
}

// Beyond the thousand buildings that once had a button widget each, the last row's bonification
// button still opens its building's grid from the keyboard; a name typed in rewrites that building's
// entry of the list, not every entry.
TEST_F(ManyBuildingsTest, TheLastOfManyRowsKeepsItsBonificationButtonAndANameRewritesOneEntry)
{
    constexpr int Buildings = 1500;
    window->show();
    ASSERT_TRUE(window->OpenProjectFile(saveProject(Buildings)));
    const TGxTavSite &last = *document().project().Sites().back();

    auto *list = window->findChild<QListWidget *>("nbSites");
    ASSERT_NE(list, nullptr);
    QSignalSpy rewritten(list->model(), &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(document().setSiteField(*document().project().Sites()[700], {SiteField::Name},
                                        QStringLiteral("Entrepôt du port")));
    ASSERT_EQ(rewritten.size(), 1);
    EXPECT_EQ(rewritten[0][0].toModelIndex().row(), 700);
    EXPECT_EQ(rewritten[0][1].toModelIndex().row(), 700);
    EXPECT_EQ(list->item(700)->text(), document().project().Sites()[700]->GetNoEtNom());

    trigger("actEtape3");
    auto *summary = window->findChild<QTableView *>(QStringLiteral("tvSommaireAppui"));
    ASSERT_NE(summary, nullptr);
    const QModelIndex cell = summary->model()->index(Buildings - 1, ui::SupportSummaryModel::ColBonification);
    ASSERT_TRUE(cell.isValid());
    ASSERT_FALSE(summary->isColumnHidden(ui::SupportSummaryModel::ColBonification));
    summary->scrollTo(cell);
    summary->setFocus();
    summary->setCurrentIndex(cell);
    QString title;
    QTimer::singleShot(0, [&title] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->QDialog::done(QDialog::Rejected);
        }
    });
    QTest::keyClick(summary, Qt::Key_Space);
    EXPECT_TRUE(title.endsWith(last.Name)) << title.toStdString();
}

// Step 2's grid is filled when the step is first shown, from the project as it then is: a measure
// added while step 1 is on screen is in it, and the commands that depend on its rows are right
// before it is built.
TEST_F(ManyBuildingsTest, StepTwoIsFilledWhenShownWithWhatChangedMeanwhile)
{
    window->show();
    ASSERT_TRUE(window->OpenProjectFile(saveProject(3)));
    auto *page = window->findChild<ui::MeasuresPage *>(QStringLiteral("lcTechnicalData"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->gridModel()->measureCount(), 0) << "not built while step 1 is shown";
    EXPECT_TRUE(enabled("actGrilleExpandAll"));

    TGxTavSite &site = *document().project().Sites()[1];
    const TGxTavMeasureInputs inputs = ReadMeasureInputs(*site.MesureImplantee().Values().front());
    ASSERT_NE(document().addMeasure(site, inputs), nullptr);

    trigger("actEtape2");
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->gridModel()->measureCount(), 4);
    // From now on the grid follows the document at once.
    document().undoStack()->undo();
    EXPECT_EQ(page->gridModel()->measureCount(), 3);
}

} // namespace
} // namespace gx::test
