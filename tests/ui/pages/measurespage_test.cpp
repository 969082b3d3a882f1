#include "pagesfixture.h"

#include "../modelsignals.h"

#include "core/catalogue/catalogue.h"
#include "core/project/measureinputs.h"
#include "core/project/mesureimplantee.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "ui/pages/measures/bandheader.h"
#include "ui/pages/measures/measurecolumns.h"
#include "ui/pages/measures/measuregrid.h"
#include "ui/pages/measures/measuregridmodel.h"
#include "ui/pages/measures/measurespage.h"
#include "ui/pages/measures/thresholdbar.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QUndoStack>

#include <algorithm>
#include <vector>

using namespace gx;
using namespace gx::ui;
using namespace gx::test;
using Type = TGxTavTypeSaisieMesure;
using C = MeasureColumn;

namespace
{

// Holds one document and one page over it. The tests call show() first, then add measures, so the
// page normally sees them arrive one by one.
class MeasuresPageTest : public PagesFixture
{
protected:
    // Gives the page a size and a document but does not make it visible. Tests that measure row
    // heights or text widths also call page->show().
    void show(TGxProgramme programme, int buildings = 1)
    {
        document = newProject(programme, buildings);
        page = std::make_unique<MeasuresPage>();
        page->resize(1200, 600);
        page->setDocument(document.get());
    }
    TGxTavSite &site(int i = 0) const { return *document->project().Sites()[i]; }
    // Adds through the document, so the measure lands on the undo stack and the page hears of it.
    // The pointer identifies the measure in later index lookups.
    TGxTavMesureImplantee *add(Type type, int building = 0, double value = 12)
    {
        return addMeasureOfType(*document, site(building), type, value);
    }
    bool shown(C column) const { return !page->grid()->isColumnHidden(int(column)); }
    int width(C column) const { return page->grid()->header()->sectionSize(int(column)); }
    QStringList bandCaptions() const
    {
        QStringList out;
        const BandHeader *header = page->grid()->bandHeader();
        for (const auto &band : header->bands()) {
            // A band whose columns are all hidden has an empty rectangle, so only the captions
            // that take up room are returned.
            if (!header->bandRect(band).isEmpty())
                out << band.caption;
        }
        return out;
    }

    // Declared before the page, which holds a plain pointer to it: the page is destroyed first.
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<MeasuresPage> page;
};

// Says which of the two optional bands a programme displays. The other bands are the same for all
// three rows.
struct ProgramCase {
    TGxProgramme programme;
    bool scope;
    bool savings;
};

void PrintTo(const ProgramCase &c, std::ostream *os)
{
    *os << "programme " << int(c.programme);
}

class ProgramBandsTest : public MeasuresPageTest, public ::testing::WithParamInterface<ProgramCase>
{
};

TEST_P(ProgramBandsTest, ScopeAndSavingsBandsFollowTheProgram)
{
    const ProgramCase c = GetParam();
    show(c.programme);
    add(Type::Aucun);
    const QStringList bands = bandCaptions();
    EXPECT_EQ(bands.contains("Portée de la mesure"), c.scope);
    EXPECT_EQ(bands.contains("Économies d’énergie"), c.savings);
    EXPECT_TRUE(bands.contains("Mesure"));
    EXPECT_TRUE(bands.contains("Régulation"));
    EXPECT_TRUE(bands.contains("Particularités"));
    EXPECT_FALSE(bands.contains("Analyse"));
    // The band caption and a column beneath it are checked separately, so a caption cannot remain
    // over hidden columns or the reverse.
    EXPECT_EQ(shown(C::Superficie), c.scope);
    EXPECT_EQ(shown(C::EconoElectrique), c.savings);

    // Analysis mode adds the gain columns and a second row of captions above them.
    page->setAnalysisMode(true);
    EXPECT_TRUE(bandCaptions().contains("Gain"));
    EXPECT_EQ(page->grid()->bandHeader()->bandRows(), 2);
    // With a single measure in the project the footer's sum equals that measure's own saving. It
    // is converted to a whole number and written in the project's locale, as the footer does.
    const QString sum = document->project().Context().locale.toString(
        qint64(site().MesureImplantee().Values().front()->GetEconomie(TGxTavTypeEconomie::tavteElectrique)));
    EXPECT_EQ(page->grid()->footerText(int(C::AnaGainElectrique)), sum);
    // The name column has nothing to add up, so its footer stays empty.
    EXPECT_EQ(page->grid()->footerText(int(C::Nom)), "");
}

// Programme 1 has neither optional band, 2 has only the scope and 3 only the savings.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramBandsTest,
                         ::testing::Values(ProgramCase{1, false, false}, ProgramCase{2, true, false},
                                           ProgramCase{3, false, true}),
                         [](const auto &info) { return "Programme" + std::to_string(info.param.programme); });

TEST_F(MeasuresPageTest, LengthColumnOnlyWithALengthMeasureAndItsBandWidthRule)
{
    show(2);
    // Returns the actual width of the visible information columns together, and puts the sum of
    // their own minimum widths in the argument. Hidden columns count in neither.
    const auto bandWidth = [this](int &minimum) {
        int band = 0;
        minimum = 0;
        for (C column : InformationColumns) {
            if (shown(column)) {
                band += width(column);
                minimum += MeasureColumnWidth(column);
            }
        }
        return band;
    };
    // A power measure alone: power and quantity are visible, and length has no reason to be.
    ASSERT_NE(add(Type::Puissance), nullptr);
    EXPECT_FALSE(shown(C::Longueur));
    EXPECT_TRUE(shown(C::Puissance));
    EXPECT_TRUE(shown(C::Quantite));
    int minimum = 0;
    // Power and quantity need 140: the band keeps its 170.
    EXPECT_EQ(bandWidth(minimum), InformationBandMinWidth);
    // Confirms that the columns alone would be narrower than the band, so the equality above
    // really tests the widening.
    EXPECT_LT(minimum, InformationBandMinWidth);

    TGxTavMesureImplantee *length = add(Type::Longueur);
    ASSERT_NE(length, nullptr);
    EXPECT_TRUE(shown(C::Longueur));
    // With the length column the minimum widths together exceed the band's 170, so the band is
    // exactly their sum and nothing is stretched.
    EXPECT_EQ(bandWidth(minimum), minimum);
    EXPECT_GT(minimum, InformationBandMinWidth);
    EXPECT_EQ(page->gridModel()->indexOf(length, int(C::Longueur)).data().toString(), "12 pi");

    // Undo takes away the only length measure, so its column goes and the remaining ones are
    // widened to 170 again.
    document->undoStack()->undo();
    EXPECT_FALSE(shown(C::Longueur));
    EXPECT_EQ(bandWidth(minimum), InformationBandMinWidth);
}

TEST_F(MeasuresPageTest, DeletingTheLastMeasureOfABuildingLeavesTheOthers)
{
    show(1, 2);
    TGxTavMesureImplantee *first = add(Type::Aucun, 0);
    TGxTavMesureImplantee *second = add(Type::Aucun, 1);
    ASSERT_TRUE(first && second);
    // Ticked before the removal and expected to be still ticked after it: removing a measure keeps
    // the declaration, while adding or modifying clears it.
    document->setDeclaration(true);
    MeasureGridModel *model = page->gridModel();
    // Only the text is kept for later. The index itself is not persistent and must not be used
    // once rows have been removed.
    const QModelIndex before = model->indexOf(second);
    const QString secondName = before.data().toString();

    page->grid()->setCurrentIndex(model->indexOf(first));
    // The answer is queued first, because removeMeasure() asks its question and reads the reply
    // before it returns.
    dialogs().answers = {buttonResult(mmbYes)};
    page->removeMeasure();
    ASSERT_EQ(dialogs().requests.size(), 1);
    EXPECT_EQ(dialogs().requests[0].title, "Suppression de mesure");
    EXPECT_EQ(dialogs().requests[0].message, "Supprimer la mesure ?");
    EXPECT_EQ(site(0).MesureImplantee().Count(), 0);
    // A building without measures has no row at all, so of the two top-level rows only the second
    // building's is left.
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->indexOf(&site(1)).data().toString(), site(1).GetNoEtNom());
    EXPECT_EQ(model->indexOf(second).data().toString(), secondName);
    EXPECT_TRUE(document->project().IsConfirmedByUser());
    // The focus went to the row above the deleted one: a group row, so nothing to modify.
    EXPECT_FALSE(page->canModifyOrRemove());
}

// The window gives the page a project that already holds measures (an opened file): every row must be
// drawn with the height of a text line, not the empty height of a grid without columns.
TEST_F(MeasuresPageTest, RowsOfAProjectGivenWithItsMeasuresHaveATextLineHeight)
{
    // The order matters here: the measure exists before the page does, whereas show() gives the
    // page an empty project. The rows therefore come from setDocument() and not from an insertion.
    document = newProject(1, 1);
    ASSERT_TRUE(addMeasureOfType(*document, site(), Type::Aucun, 12));
    page = std::make_unique<MeasuresPage>();
    page->resize(1200, 600);
    page->setDocument(document.get());
    // The page is made visible so that the grid is laid out before a row is measured.
    page->show();
    const QModelIndex measure = page->gridModel()->indexOf(site().MesureImplantee().Values().front());
    ASSERT_TRUE(measure.isValid());
    EXPECT_GE(page->grid()->visualRect(measure).height(), page->grid()->fontMetrics().height());
}

TEST_F(MeasuresPageTest, AnsweringNoKeepsTheMeasure)
{
    show(1);
    TGxTavMesureImplantee *m = add(Type::Aucun);
    page->grid()->setCurrentIndex(page->gridModel()->indexOf(m));
    // The counterpart of the deletion above: the same request answered with No must leave the
    // project as it was.
    dialogs().answers = {buttonResult(mmbNo)};
    page->removeMeasure();
    EXPECT_EQ(site().MesureImplantee().Count(), 1);
}

TEST_F(MeasuresPageTest, GroupRowsDisableModifyAndRemove)
{
    show(1);
    TGxTavMesureImplantee *m = add(Type::Aucun);
    MeasureGridModel *model = page->gridModel();
    const QModelIndex building = model->indexOf(&site());
    // The tree has three levels: building, category, measure. This is the first category under the
    // building.
    const QModelIndex category = model->index(0, 0, building);
    page->grid()->setCurrentIndex(building);
    EXPECT_FALSE(page->canModifyOrRemove());
    page->grid()->setCurrentIndex(category);
    EXPECT_FALSE(page->canModifyOrRemove());
    page->grid()->setCurrentIndex(model->indexOf(m));
    EXPECT_TRUE(page->canModifyOrRemove());
    // hasRows() speaks of the grid's content and canModifyOrRemove() of the current row, so the
    // first can be true while a group row disables the commands.
    EXPECT_TRUE(page->hasRows());
}

TEST_F(MeasuresPageTest, EmptyGridAndNoWizard)
{
    show(1);
    EXPECT_FALSE(page->hasRows());
    EXPECT_FALSE(page->canModifyOrRemove());
    // No measure editor has been set, so adding is impossible even though a document is open, and
    // the tooltip gives the reason.
    EXPECT_FALSE(page->canAdd());
    EXPECT_FALSE(page->measureCommandToolTip().isEmpty());
    page->addMeasure(); // nothing to run
    EXPECT_EQ(document->undoStack()->count(), 0);
}

TEST_F(MeasuresPageTest, AddingAndModifyingClearTheDeclaration)
{
    show(1);
    int modified = 0;
    // The editor is a pair of functions standing in for the wizards: the first adds a measure and
    // returns it, the second modifies the one it is given and returns whether it was accepted.
    page->setMeasureEditor({[this](ProjectDocument &, bool &multiple) {
                                multiple = false;
                                return add(Type::Aucun);
                            },
                            [&](ProjectDocument &, TGxTavSite &, TGxTavMesureImplantee &) {
                                ++modified;
                                return true;
                            }});
    EXPECT_TRUE(page->canAdd());
    EXPECT_TRUE(page->measureCommandToolTip().isEmpty());
    // Ticked again before each command, so that each one is shown to clear the declaration by
    // itself.
    document->setDeclaration(true);
    page->addMeasure();
    EXPECT_FALSE(document->project().IsConfirmedByUser());
    // The page makes the new measure current, and modifyMeasure() below relies on it: no row is
    // selected by hand.
    ASSERT_TRUE(page->currentMeasure());
    EXPECT_TRUE(page->canModifyOrRemove());

    document->setDeclaration(true);
    page->modifyMeasure();
    EXPECT_EQ(modified, 1);
    EXPECT_FALSE(document->project().IsConfirmedByUser());
}

// "Halogénures métalliques" once showed as "Halogénures …": a column is as wide as its texts (within a
// limit, the tooltip holding a longer one), the name column takes what is left, rows stay one line.
TEST_F(MeasuresPageTest, ColumnsTakeTheWidthOfTheirTexts)
{
    show(2);
    page->show();
    // Measures of different kinds fill different columns, which gives the loop below many texts to
    // compare.
    for (Type type : {Type::Choix, Type::Puissance, Type::Aucun, Type::Longueur, Type::Superficie})
        add(type);
    const auto *model = static_cast<const MeasureGridModel *>(page->grid()->model());
    const QFontMetrics metrics = page->grid()->fontMetrics();
    int cells = 0;
    for (const TGxTavMesureImplantee *measure : site().MesureImplantee().GetEnumerator()) {
        const QModelIndex name = model->indexOf(measure);
        EXPECT_LT(page->grid()->visualRect(name).height(), 2 * metrics.height());
        // Starts after the name column, which takes the remaining width and so follows another
        // rule, checked at the end.
        for (int section = int(C::Nom) + 1; section < MeasureColumnCount; ++section) {
            if (!shown(C(section)))
                continue;
            const QString text = model->indexOf(measure, section).data().toString();
            // The text needs its own width plus 8 pixels, up to a limit of 260. A text of 100
            // pixels requires at least 108, while one of 400 requires only 260.
            EXPECT_GE(width(C(section)), std::min(metrics.horizontalAdvance(text) + 8, 260))
                << text.toStdString() << " in column " << section;
            ++cells;
        }
    }
    // Guards against an empty success: if the columns were hidden, the loop would skip them and
    // compare nothing.
    EXPECT_GT(cells, 10);
    EXPECT_GE(width(C::Nom), 320);
}

// The power column of a choice measure (whose text ends with the key figure) shows its longest
// choice whole on a 1920-pixel screen; on a laptop the text that does not fit is cut with "…" and
// given whole by the tooltip.
TEST_F(MeasuresPageTest, ThePowerColumnShowsItsWholeTextOnAWideScreenElseCutWithItsTooltip)
{
    show(2);
    // The choice measure with the longest description that the building takes.
    const TGxTavProject &project = document->project();
    std::vector<std::pair<QString, TGxTavMeasureInputs>> choices;
    for (const TGxTavCategorieMesureInfo *category : project.Catalogue().CategorieMesure().GetEnumerator())
        for (const TGxTavMesureInfo *info : category->Mesures().GetEnumerator()) {
            if (info->SaisiInfo.TypeSaisie() != Type::Choix || !info->IsActifFor(project.GxProg(), site()))
                continue;
            for (const auto *choice : info->SaisiInfo.fLstChoix.SortedByOrdre()) {
                TGxTavMeasureInputs inputs;
                inputs.MesureID = info->ID;
                inputs.SaisiChoixID = choice->ID();
                inputs.Quantite = 3;
                inputs.DescModele = QStringLiteral("Mesure décrite");
                choices.emplace_back(choice->Desc(), inputs);
            }
        }
    std::stable_sort(choices.begin(), choices.end(),
                     [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    TGxTavMesureImplantee *measure = nullptr;
    QString longestText;
    for (const auto &[text, inputs] : choices)
        if ((measure = document->addMeasure(site(), inputs))) {
            longestText = text;
            break;
        }
    ASSERT_NE(measure, nullptr);
    const auto *model = static_cast<const MeasureGridModel *>(page->grid()->model());
    const QModelIndex power = model->indexOf(measure, int(C::Puissance));
    ASSERT_EQ(power.data().toString(), longestText);
    page->show();
    const int textWidth = page->grid()->fontMetrics().horizontalAdvance(longestText);
    // The grid's share of a 1920 × 1080 window, and of a 1024 × 700 one.
    page->resize(1900, 800);
    EXPECT_GE(width(C::Puissance), textWidth + 8) << longestText.toStdString();
    EXPECT_GE(width(C::Nom), 320);
    page->resize(1000, 500);
    EXPECT_LT(width(C::Puissance), textWidth) << "the laptop case cuts nothing: take a longer text";
    EXPECT_NE(page->grid()->textElideMode(), Qt::ElideNone);
    EXPECT_EQ(power.data(Qt::ToolTipRole).toString(), longestText);
}

// One Ctrl+Z once ticked the declaration again and kept the new measure: an entry and the declaration
// it clears are one step; a wizard closed without an entry leaves no step.
TEST_F(MeasuresPageTest, OneEntryIsOneUndoStep)
{
    show(1);
    // Captured by reference, so the same editor first adds a measure and later acts as a wizard
    // closed without an entry.
    bool cancel = false;
    page->setMeasureEditor({[&](ProjectDocument &, bool &multiple) -> TGxTavMesureImplantee * {
                                multiple = false;
                                return cancel ? nullptr : add(Type::Aucun);
                            },
                            {}});
    QUndoStack *stack = document->undoStack();
    document->setDeclaration(true);
    // Counted after the declaration is ticked, so a step made by the ticking is not taken for part
    // of the entry.
    const int steps = stack->count();
    page->addMeasure();
    // The entry adds a measure and clears the declaration, two changes that must share one step.
    // Undo and redo below check that both move together.
    EXPECT_EQ(stack->count(), steps + 1);
    EXPECT_FALSE(document->project().IsConfirmedByUser());
    stack->undo();
    EXPECT_TRUE(document->project().IsConfirmedByUser());
    EXPECT_EQ(site().MesureImplantee().Count(), 0);
    stack->redo();
    EXPECT_FALSE(document->project().IsConfirmedByUser());
    EXPECT_EQ(site().MesureImplantee().Count(), 1);

    document->setDeclaration(true);
    const int count = stack->count();
    cancel = true;
    page->addMeasure();
    EXPECT_EQ(stack->count(), count);
    // The count alone would miss a step that was pushed and then undone. The index at the end and
    // nothing to redo show that the stack was left as it was.
    EXPECT_EQ(stack->index(), count);
    EXPECT_FALSE(stack->canRedo());
    EXPECT_TRUE(document->project().IsConfirmedByUser());
}

TEST_F(MeasuresPageTest, ThresholdBarShowsItsState)
{
    show(1);
    ThresholdBar *bar = page->thresholdBar();
    // Values outside 0 to 100 are clamped: 140 shows as 100, and -3 below as 0.
    bar->setState(140, QStringLiteral("Seuil atteint"), false);
    EXPECT_EQ(bar->percent(), 100);
    EXPECT_EQ(bar->label(), "Seuil atteint");
    const QLabel *label = page->findChild<QLabel *>(QStringLiteral("lblSeuil"));
    // Read while no alarm is set, so that the last line can check that the colour returns after an
    // alarm.
    const QColor normal = label->palette().color(QPalette::WindowText);
    bar->setState(-3, QStringLiteral("Seuil non atteint"), true);
    EXPECT_EQ(bar->percent(), 0);
    EXPECT_TRUE(bar->alarm());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xc6, 0x28, 0x28));
    bar->setState(100, QStringLiteral("Seuil atteint"), false);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), normal);
}

// The model alone, under Qt's model tester, through additions, modifications, removals and undo.
class MeasureGridModelTest : public PagesFixture
{
protected:
    // A new project of one building, followed by the model under the tester; its building.
    TGxTavSite &follow(TGxProgramme programme)
    {
        // The tester is attached before the model receives its document, so it also watches the
        // first filling. In fatal mode the first inconsistent signal or index ends the program.
        project = newProject(programme, 1);
        tester = std::make_unique<QAbstractItemModelTester>(
            &grid, QAbstractItemModelTester::FailureReportingMode::Fatal);
        grid.setDocument(project.get());
        return *project->project().Sites()[0];
    }

    // Destruction runs in reverse order: the tester goes before the model it watches, and the
    // model before the project it reads.
    std::unique_ptr<ProjectDocument> project;
    MeasureGridModel grid;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(MeasureGridModelTest, RowsAndTextsFollowTheDocument)
{
    auto document = newProject(2, 2);
    TGxTavSite &a = *document->project().Sites()[0];
    TGxTavSite &b = *document->project().Sites()[1];
    MeasureGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setDocument(document.get());
    EXPECT_EQ(model.rowCount(), 0);

    // The second building receives its measure first, so the order of the rows cannot come from
    // the order of entry.
    TGxTavMesureImplantee *length = addMeasureOfType(*document, b, Type::Longueur, 1500);
    TGxTavMesureImplantee *none = addMeasureOfType(*document, a, Type::Puissance);
    ASSERT_TRUE(length && none);
    // Buildings in project order, whatever order the measures came in.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data().toString(), a.GetNoEtNom());
    EXPECT_EQ(model.rowKind(model.index(0, 0)), MeasureGridModel::RowKind::Site);
    // Row 1 is the second building, which holds the length measure, so its first child must be
    // that measure's category.
    const QModelIndex category = model.index(0, 0, model.index(1, 0));
    EXPECT_EQ(model.rowKind(category), MeasureGridModel::RowKind::Category);
    EXPECT_EQ(category.data().toString(), length->MesureInfo->GetCategorieFullDesc());

    const QLocale &locale = document->project().Context().locale;
    struct Cell {
        TGxTavMesureImplantee *measure;
        C column;
        QString text;
    };
    // "---" marks a column that does not apply to the measure: the length measure has no power,
    // and the power measure no length. Numbers follow the project's locale, so 1500 is formatted
    // through it rather than typed out.
    const Cell cells[] = {
        {length, C::Nom, length->MesureInfo->Nom},
        {length, C::Longueur, locale.toString(1500) + " pi"},
        {length, C::Puissance, "---"},
        {length, C::Superficie, "---"},
        {length, C::AnaExistant, "---"},
        {none, C::Quantite, "3"},
        {none, C::Puissance, "12 W"},
        {none, C::AnaAppuiType, none->TypeAppuiDesc},
        {none, C::Longueur, "---"},
        {none, C::AnaGainElectrique, locale.toString(none->GetEconomie(TGxTavTypeEconomie::tavteElectrique))},
    };
    for (const Cell &cell : cells)
        EXPECT_EQ(model.indexOf(cell.measure, int(cell.column)).data().toString(), cell.text)
            << int(cell.column);
    EXPECT_TRUE(model.isColumnUsed(C::Longueur));
    // Cells are for reading only: values change through the document, which keeps the undo stack.
    EXPECT_FALSE(model.flags(model.indexOf(none)).testFlag(Qt::ItemIsEditable));

    // The current inputs are read first and only the value is replaced, so the measure's other
    // inputs go back unchanged.
    TGxTavMeasureInputs inputs = ReadMeasureInputs(*length);
    inputs.SaisiValeur = 200;
    ASSERT_TRUE(document->modifyMeasure(*length, inputs));
    EXPECT_EQ(model.indexOf(length, int(C::Longueur)).data().toString(), "200 pi");

    ASSERT_TRUE(document->removeMeasure(*length));
    // The length measure was the only one in its building, so the building's row disappears with
    // it and the length column is no longer needed.
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(model.isColumnUsed(C::Longueur));
    document->undoStack()->undo();
    EXPECT_EQ(model.rowCount(), 2);
    // The undone removal brings the measure back with its modified value, 200 and not the original
    // 1500, and the same pointer still finds it.
    EXPECT_EQ(model.indexOf(length, int(C::Longueur)).data().toString(), "200 pi");
    // Unwinding the whole stack also removes both additions, which must leave no building or
    // category row behind.
    while (document->undoStack()->canUndo())
        document->undoStack()->undo();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.measureCount(), 0);
}

TEST_F(MeasureGridModelTest, MeasuresEnteredAsFiguresShowTheirDescriptionAndNoSupportType)
{
    auto document = newProject(3, 1);
    MeasureGridModel model;
    model.setDocument(document.get());
    TGxTavMesureImplantee *described =
        addMeasureOfType(*document, *document->project().Sites()[0], Type::Autre);
    ASSERT_NE(described, nullptr);
    // The name shown is the measure's own description rather than the name of a catalogue entry.
    // The support columns do not apply and show the placeholder.
    EXPECT_EQ(model.indexOf(described, int(C::Nom)).data().toString(), "Mesure décrite");
    EXPECT_EQ(model.indexOf(described, int(C::AnaAppuiType)).data().toString(), "---");
    EXPECT_EQ(model.indexOf(described, int(C::AnaAppuiTotal)).data().toString(), "---");
}

TEST_F(MeasureGridModelTest, MeasuresOfACategorySortByName)
{
    auto document = newProject(2, 1);
    TGxTavSite &site = *document->project().Sites()[0];
    MeasureGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setDocument(document.get());
    // The kinds come in no particular order and one comes twice, so equal names can meet in the
    // same category.
    for (Type type : {Type::Aucun, Type::Longueur, Type::Puissance, Type::Choix, Type::Aucun})
        addMeasureOfType(*document, site, type);
    ASSERT_GT(model.measureCount(), 2);
    // A rebuilt model gives the same rows as the one that followed the additions.
    MeasureGridModel rebuilt;
    // This model receives the finished project at once, while the other inserted its rows one at a
    // time. Both ways must lead to the same tree.
    rebuilt.setDocument(document.get());
    const QModelIndex building = model.index(0, 0);
    // Fatal, because the loop uses the same row numbers in both models.
    ASSERT_EQ(rebuilt.rowCount(rebuilt.index(0, 0)), model.rowCount(building));
    for (int c = 0; c < model.rowCount(building); ++c) {
        const QModelIndex category = model.index(c, 0, building);
        const QModelIndex other = rebuilt.index(c, 0, rebuilt.index(0, 0));
        ASSERT_EQ(category.data(), other.data());
        // Starts empty, which sorts before any name, so the first row passes without a special
        // case.
        QString previous;
        for (int r = 0; r < model.rowCount(category); ++r) {
            const QString name = model.index(r, 0, category).data().toString();
            // Equal names are allowed, since the same measure may be entered twice, and case does
            // not affect the order.
            EXPECT_LE(previous.compare(name, Qt::CaseInsensitive), 0);
            EXPECT_EQ(name, rebuilt.index(r, 0, other).data().toString());
            previous = name;
        }
    }
}

// What a view is told, not only what data() answers: a modification repaints every cell of its row,
// a removal announces the one row that goes (a measure that is not the last of its category, whose
// group's removal would hide a missing announcement), and undo and redo announce the same rows back.
TEST_F(MeasureGridModelTest, ViewsAreToldOfEveryChangedCellAndEveryRowThatComesOrGoes)
{
    TGxTavSite &site = follow(2);
    ProjectDocument *document = project.get();
    MeasureGridModel &model = grid;
    TGxTavMesureImplantee *first = addMeasureOfType(*document, site, Type::Longueur, 1500);
    TGxTavMesureImplantee *second = addMeasureOfType(*document, site, Type::Longueur, 700);
    ASSERT_TRUE(first && second);
    // A persistent index, as it is used across a removal, an undo and a redo. The category remains
    // throughout because the second measure stays in it.
    const QPersistentModelIndex category = model.indexOf(first).parent();
    // Both measures must share a category. Otherwise removing the first would take its group away
    // too, and the announcement would concern another row.
    ASSERT_EQ(model.indexOf(second).parent(), QModelIndex(category));
    ASSERT_EQ(model.rowCount(category), 2);

    // Every column of the modified measure's row is in some announced range.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    TGxTavMeasureInputs inputs = ReadMeasureInputs(*second);
    inputs.SaisiValeur = 200;
    ASSERT_TRUE(document->modifyMeasure(*second, inputs));
    // Comparing with an empty list makes a failure print the numbers of the columns that were left
    // out.
    EXPECT_EQ(unannouncedColumns(changed, model.indexOf(second)), QList<int>())
        << "columns of the modified row that are not repainted";

    // The removed measure's row, alone, then back on undo and gone again on redo.
    struct Announced {
        // The parent is compared as well as the rows, because the same row numbers under another
        // category would be a wrong announcement.
        QModelIndex parent;
        int first;
        int last;
        bool operator==(const Announced &o) const
        {
            return parent == o.parent && first == o.first && last == o.last;
        }
    };
    // rowsRemoved and rowsInserted carry the same three arguments (parent, first row, last row),
    // so one reader serves both spies.
    const auto announced = [](const QSignalSpy &spy) {
        std::vector<Announced> out;
        for (const QList<QVariant> &args : spy)
            out.push_back({args.at(0).value<QModelIndex>(), args.at(1).toInt(), args.at(2).toInt()});
        return out;
    };
    // Read before the removal, when the measure still has a row. Undo must bring it back to this
    // same place.
    const int place = model.indexOf(first).row();
    const std::vector<Announced> oneRow{{category, place, place}};
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Exactly one range is expected, from place to place. A model reset or a range covering the
    // neighbouring row would fail the comparison.
    ASSERT_TRUE(document->removeMeasure(*first));
    EXPECT_TRUE(announced(removed) == oneRow);
    EXPECT_TRUE(inserted.isEmpty());
    EXPECT_EQ(model.rowCount(category), 1);

    // Cleared so that the next checks see only the signals of the undo; the inserted spy is
    // cleared before the redo for the same reason.
    removed.clear();
    document->undoStack()->undo();
    EXPECT_TRUE(announced(inserted) == oneRow);
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_EQ(model.indexOf(first).row(), place);

    inserted.clear();
    document->undoStack()->redo();
    // Redo must announce what the first removal did: one row at the same place and no insertion.
    EXPECT_TRUE(announced(removed) == oneRow);
    EXPECT_TRUE(inserted.isEmpty());
    EXPECT_EQ(model.rowCount(category), 1);
}

} // namespace
