/*
 * Opens the support grid dialog on one building of a program 3 project and compares what it shows
 * with what it stores. The user's steps are queued with onNextModal before Edit is called, because
 * Edit blocks until the dialog closes. During the run, items are ticked through the models of the
 * two grids, labels are read or keys are sent. Afterwards the site, the undo stack or the recorded
 * help topics tell the result. Programs 1 and 2 are tested the other way round: no window may
 * open.
 */
#include "incentivefixture.h"

#include "ui/dialogs/detailappui/bonificationsectionmodel.h"
#include "ui/dialogs/detailappui/frmdetailappui.h"
#include "ui/help/helpkeyfilter.h"

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUndoStack>

namespace gx::ui::test
{

namespace
{

class DetailAppuiTest : public IncentiveTest
{
protected:
    void SetUp() override
    {
        // The base comes first: it sets the locale in which the project is built and the labels
        // are written, and it empties the recorders.
        IncentiveTest::SetUp();
        document = makeCustomProject();
        site = document->project().Sites()[0].get();
    }

    // Section 1 gives grdLevel1 and section 2 gives grdLevel2, whose maximum label speaks of
    // sections 2 to 5. Another number finds no view, and model() would then dereference null.
    QTreeView *grid(int section) const
    {
        return dialog.findChild<QTreeView *>(QStringLiteral("grdLevel%1").arg(section));
    }
    BonificationSectionModel *model(int section) const
    {
        // Valid as long as the view holds this model directly, with no proxy in between.
        return static_cast<BonificationSectionModel *>(grid(section)->model());
    }
    QString text(const char *name) const { return dialog.findChild<QLabel *>(QLatin1String(name))->text(); }
    // Searches both grids, groups at the top level and items beneath them, and returns the first
    // item with this id. The default column is the one with the check box; an unknown id gives an
    // invalid index.
    QModelIndex itemIndex(int itemId, int column = BonificationSectionModel::ColEstActif) const
    {
        for (int section : {1, 2}) {
            const BonificationSectionModel *m = model(section);
            for (int g = 0; g < m->rowCount(); ++g)
                for (int i = 0; i < m->rowCount(m->index(g, 0)); ++i) {
                    const QModelIndex index = m->index(i, column, m->index(g, 0));
                    if (m->item(index)->id == itemId)
                        return index;
                }
        }
        return QModelIndex();
    }
    // Writes the check state through setData, as a view does when its box is clicked. The cast is
    // needed because an index gives its model as const. A failed assertion leaves this helper, not
    // the test that called it.
    void tick(int itemId)
    {
        const QModelIndex index = itemIndex(itemId);
        ASSERT_TRUE(index.isValid()) << itemId;
        const_cast<QAbstractItemModel *>(index.model())->setData(index, Qt::Checked, Qt::CheckStateRole);
    }
    // An unknown item reads as not ticked: the data of an invalid index converts to 0, which is
    // Qt::Unchecked.
    bool ticked(int itemId) const
    {
        return itemIndex(itemId).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    // Every item of the building's grid, both sections.
    std::vector<int> gridItems() const
    {
        // Taken from the catalogue and not from the models, so the list can also be used once the
        // dialog is closed.
        std::vector<int> ids;
        const auto &grille = document->project().Catalogue().GetGrilleAppui(site->Nature);
        for (const auto &group : grille.Groupes.Groups())
            for (const auto &item : group->Items.Items())
                ids.push_back(item->ID);
        return ids;
    }

    TfrmDetailAppui dialog;
    std::unique_ptr<ProjectDocument> document;
    // Not owned; it points into the project held by document.
    TGxTavSite *site = nullptr;
};

TEST_F(DetailAppuiTest, NothingTickedStoresZeroAndEveryItemFalse)
{
    QString label, footer, maximum, caption;
    onNextModal([&](QWidget *) {
        QAbstractItemModelTester tester(model(2), QAbstractItemModelTester::FailureReportingMode::Fatal);
        label = text("lcilvlBonificationFinale");
        footer = text("lblLevel2Total");
        maximum = text("lblLevel2Maximum");
        caption = dialog.windowTitle();
        EXPECT_TRUE(grid(1)->isExpanded(model(1)->index(0, 0)));
        EXPECT_TRUE(grid(1)->isHeaderHidden());
    });
    EXPECT_TRUE(dialog.Edit(*document, *site));
    EXPECT_EQ(label, QStringLiteral("Bonification admissible : 0,000 $/kWh"));
    EXPECT_EQ(footer, QStringLiteral("0,000 $/kWh"));
    EXPECT_EQ(maximum, QStringLiteral("Maximum cumulatif des sections 2 à 5 : 0,060 $/kWh"));
    EXPECT_EQ(caption, QString::fromUtf8(
                           "Grille de bonification du montant unitaire de l’appui financier de base : ") +
                           site->Name);
    EXPECT_EQ(site->AppuiKWhBonis(), 0);
    // After a session, every item must have an entry, set to false. That differs from a building
    // whose dialog was never opened, where the selection is empty.
    for (int id : gridItems()) {
        ASSERT_EQ(site->AppuiSelection().count(id), 1u) << id;
        EXPECT_FALSE(site->GetAppuiSelectionner(id));
    }
}

TEST_F(DetailAppuiTest, SectionTwoIsCappedSectionOneIsNotAndOneUndoRevertsTheSession)
{
    const int steps = document->undoStack()->count();
    QStringList labels;
    onNextModal([&](QWidget *) {
        QAbstractItemModelTester first(model(1), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester others(model(2), QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (int id : {201, 202, 301, 302}) // 0.010 + 0.015 + 0.015 + 0.020 = the cap
            tick(id);
        labels << text("lblLevel2Total");
        // The section is already at 0.060, so one more item is ticked and stored but leaves the
        // total where it was.
        tick(401);
        labels << text("lblLevel2Total") << text("lcilvlBonificationFinale");
        // Section 1 is outside the cap: 0.060 + 0.030 gives the 0.090 of the last label.
        for (int id : {101, 102, 103}) // 0.030, added whole
            tick(id);
        labels << text("lcilvlBonificationFinale");
        dialog.findChild<QPushButton *>(QStringLiteral("cxButton1"))->click();
    });
    EXPECT_TRUE(dialog.Edit(*document, *site));
    EXPECT_EQ(labels, (QStringList{"0,060 $/kWh", "0,060 $/kWh", "Bonification admissible : 0,060 $/kWh",
                                   "Bonification admissible : 0,090 $/kWh"}));
    EXPECT_DOUBLE_EQ(site->AppuiKWhBonis(), 0.09);
    EXPECT_TRUE(site->GetAppuiSelectionner(401));
    EXPECT_FALSE(site->GetAppuiSelectionner(402));
    // Eight items were ticked, yet the whole session must count as one step.
    EXPECT_EQ(document->undoStack()->count(), steps + 1);

    std::vector<int> shownTicked;
    // The same dialog object is opened again, so its boxes must come from what the site stored.
    // The ids are gathered in catalogue order, which the comparison below relies on.
    onNextModal([&](QWidget *) {
        for (int id : gridItems())
            if (ticked(id))
                shownTicked.push_back(id);
    });
    dialog.Edit(*document, *site);
    EXPECT_EQ(shownTicked, (std::vector<int>{101, 102, 103, 201, 202, 301, 302, 401}));
    EXPECT_EQ(document->undoStack()->count(), steps + 1); // nothing changed: no step

    // The undo goes back to the state before the dialog was first opened: an empty selection, not
    // one filled with false.
    document->undoStack()->undo();
    EXPECT_EQ(site->AppuiKWhBonis(), 0);
    EXPECT_TRUE(site->AppuiSelection().empty());
}

TEST_F(DetailAppuiTest, OtherProgramsShowNothing)
{
    for (TGxProgramme programme : {1, 2}) {
        ProjectSpec spec;
        spec.programme = programme;
        auto other = makeProject(spec);
        bool shown = false;
        // onNextModal would not do here: with no dialog to find, its timer would go on and could
        // catch a window of a later test. This timer stops with its scope, and closes a dialog
        // that opens against expectation so that Edit cannot hang.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                shown = true;
                modal->close();
            }
        });
        guard.start(10);
        EXPECT_FALSE(dialog.Edit(*other, *other->project().Sites()[0])) << int(programme);
        EXPECT_FALSE(shown);
        EXPECT_TRUE(other->project().Sites()[0]->AppuiSelection().empty());
    }
}

TEST_F(DetailAppuiTest, F1OnAnItemOpensItsTopicElsewhereTheDialogs)
{
    // As in the program: the application-wide F1 answers every window that has no F1 of its own.
    THelpKeyFilter f1;
    // Qt drops an event filter when its object is destroyed, so the local filter does not outlast
    // this test.
    qApp->installEventFilter(&f1);
    onNextModal([&](QWidget *) {
        grid(1)->setFocus();
        grid(1)->setCurrentIndex(itemIndex(102, BonificationSectionModel::ColDesc));
        QTest::keyClick(grid(1), Qt::Key_F1);
        // A group heading is not an item, so F1 here must give the topic of the dialog, as it does
        // from the button below.
        grid(1)->setCurrentIndex(model(1)->index(0, 0));
        QTest::keyClick(grid(1), Qt::Key_F1);
        QTest::keyClick(dialog.findChild<QPushButton *>(QStringLiteral("cxButton1")), Qt::Key_F1);
    });
    dialog.Edit(*document, *site);
    // In the order of the key presses: item 102 has its own topic, 10462; the heading and the
    // button give 10455.
    EXPECT_EQ(app().helpTopics, (std::vector<int>{10462, 10455, 10455}));
}

} // namespace

} // namespace gx::ui::test
