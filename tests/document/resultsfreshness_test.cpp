// The catalogue keeps its coefficient answers for the whole run, across every edit of the project:
// an edit of a building, of a measure or of the declaration must show at once, and undone must show
// the first results again, in the recomputed savings, in the validation and in both reports.

#include "document/projectdocument.h"

#include "core/file/projectfiletest.h"

#include "core/format/numberformat.h"
#include "core/project/measureinputs.h"
#include "core/report/report.h"
#include "core/validation/validationproblems.h"

#include <QUndoStack>

namespace gx::test
{
namespace
{

using K = TGxTavTypeEconomie;

const QString BelowThreshold = QStringLiteral(
    "Conditions obligatoires › Le projet n’atteint pas le seuil minimum d’économie d’énergie.");

class ResultsFollowEdits : public ProjectFileTest
{
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        doc = std::make_unique<ProjectDocument>(fullProject());
    }
    TGxTavProject &project() { return doc->project(); }
    TGxTavSite &depot() { return *project().Sites()[1]; }
    // The depot's measure of that catalogue measure (each is there once).
    TGxTavMesureImplantee &measureOf(int mesureId)
    {
        for (TGxTavMesureImplantee *m : depot().MesureImplantee().Values())
            if (m->MesureInfo->ID == mesureId)
                return *m;
        throw std::logic_error("mesure absente");
    }
    // The validation as the window and the command line run it, then a report in analysis mode (its
    // summary table shows each building's admissible savings).
    QStringList problems() { return BuildValidationProblems(project()).texts(); }
    QString report(ReportKind kind)
    {
        problems();
        return BuildReport(project(), kind, true).join(QLatin1Char('\n'));
    }
    // What both reports say of a building's area, admissible savings and support, as the project
    // stands.
    QString summaryCells(const TGxTavSite &site)
    {
        const QLocale &l = project().Context().locale;
        problems();
        const QString support = project().GetShowAppui()
                                    ? formatNumber(site.GetAppuiTotal(), QStringLiteral("#,##0"), l) + " $"
                                    : QStringLiteral("N/D");
        return QStringLiteral(
                   "<td class=\"GrilleDetailDroite\">%1 m²</td><td class=\"GrilleDetailDroite\">%2 "
                   "kWh</td><td class=\"GrilleDetailDroite\">%3</td>")
            .arg(formatNumber(site.Area, QStringLiteral("#,##0"), l),
                 formatNumber(site.GetEconomiesAdmissibles(), QStringLiteral("#,0"), l), support);
    }
    void expectReportsShow(const QString &cells)
    {
        for (ReportKind kind : {ReportKind::Saisie, ReportKind::Synthese})
            EXPECT_TRUE(report(kind).contains(cells)) << cells.toStdString();
    }

    std::unique_ptr<ProjectDocument> doc;
};

// The CVCA measure (a coefficient row per building area, none above 1 000 000 m²) follows the
// building's area: out of the table and back.
TEST_F(ResultsFollowEdits, BuildingAreaAcrossTheCoefficientTable)
{
    TGxTavMesureImplantee &hvac = measureOf(400001);
    // 35 % of (2 x 12 000 + 1 000), and of (1.5 x 12 000 + 500).
    ASSERT_EQ(hvac.GetEconomie(K::tavteElectrique), 8750);
    ASSERT_EQ(hvac.GetEconomie(K::tavteAdmissible), 6475);
    const int admissibles = depot().GetEconomiesAdmissibles();

    ASSERT_TRUE(doc->setSiteField(depot(), {SiteField::Area}, 2000000.0));
    EXPECT_EQ(hvac.GetEconomie(K::tavteElectrique), 0) << "no row holds 2 000 000 m²";
    EXPECT_EQ(hvac.GetEconomie(K::tavteAdmissible), 0);
    EXPECT_EQ(problems().contains(BelowThreshold), !project().GetIsAdmissible());
    expectReportsShow(summaryCells(depot()));

    ASSERT_TRUE(doc->setSiteField(depot(), {SiteField::Area}, 5000.0));
    EXPECT_EQ(hvac.GetEconomie(K::tavteElectrique), 3850) << "35 % of (2 x 5 000 + 1 000)";
    EXPECT_EQ(hvac.GetEconomie(K::tavteAdmissible), 2800);
    expectReportsShow(summaryCells(depot()));

    doc->undoStack()->undo();
    doc->undoStack()->undo();
    EXPECT_EQ(hvac.GetEconomie(K::tavteElectrique), 8750);
    EXPECT_EQ(depot().GetEconomiesAdmissibles(), admissibles);
    expectReportsShow(summaryCells(depot()));
}

// The envelope measure (a row per entered area, none above 100 000 m²) follows its own entry, and
// the project's savings and its admissibility with it.
TEST_F(ResultsFollowEdits, MeasureEntryAcrossTheCoefficientTable)
{
    TGxTavMesureImplantee &roof = measureOf(600001);
    ASSERT_EQ(roof.GetEconomie(K::tavteAdmissible), 20000); // 8 x 2 500
    const int total = project().EconomiesAdmissiblesTotal();
    const bool admissible = project().GetIsAdmissible();
    EXPECT_EQ(problems().contains(BelowThreshold), !admissible);

    TGxTavMeasureInputs inputs = ReadMeasureInputs(roof);
    inputs.SaisiValeur = 200000;
    ASSERT_TRUE(doc->modifyMeasure(roof, inputs));
    EXPECT_EQ(roof.GetEconomie(K::tavteAdmissible), 0) << "no row holds 200 000 m²";
    EXPECT_LT(project().EconomiesAdmissiblesTotal(), total);
    EXPECT_EQ(problems().contains(BelowThreshold), !project().GetIsAdmissible());
    expectReportsShow(summaryCells(depot()));

    // Back inside the table: the row's product with the new entry, not the first entry's answer.
    inputs.SaisiValeur = 60000;
    ASSERT_TRUE(doc->modifyMeasure(roof, inputs));
    EXPECT_EQ(roof.GetEconomie(K::tavteAdmissible), 480000);
    EXPECT_TRUE(project().GetIsAdmissible());
    EXPECT_FALSE(problems().contains(BelowThreshold));
    expectReportsShow(summaryCells(depot()));

    doc->undoStack()->undo();
    doc->undoStack()->undo();
    EXPECT_EQ(roof.GetEconomie(K::tavteAdmissible), 20000);
    EXPECT_EQ(project().EconomiesAdmissiblesTotal(), total);
    EXPECT_EQ(problems().contains(BelowThreshold), !admissible);
}

// The support amounts show in the reports only while the declaration is confirmed (and the project
// admissible and valid): taking it back and giving it again shows at once.
TEST_F(ResultsFollowEdits, DeclarationShowsOrHidesTheSupport)
{
    TGxTavMeasureInputs inputs = ReadMeasureInputs(measureOf(600001));
    inputs.SaisiValeur = 60000; // admissible whatever the rest
    ASSERT_TRUE(doc->modifyMeasure(measureOf(600001), inputs));
    // The building's missing data, entered: the validation sees it at once.
    EXPECT_EQ(problems().size(), 3);
    ASSERT_TRUE(doc->setSiteField(depot(), {SiteField::Address}, QStringLiteral("12, rue du Quai")));
    ASSERT_TRUE(doc->setSiteField(depot(), {SiteField::City}, QStringLiteral("Lévis")));
    ASSERT_TRUE(doc->setSiteField(depot(), {SiteField::PostalCode}, QStringLiteral("G6V 1A1")));
    ASSERT_TRUE(problems().isEmpty()) << problems().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(project().GetShowAppui());
    const QString withSupport = summaryCells(depot());
    EXPECT_FALSE(withSupport.contains(QStringLiteral("N/D")));
    expectReportsShow(withSupport);

    ASSERT_TRUE(doc->setDeclaration(false));
    EXPECT_TRUE(summaryCells(depot()).contains(QStringLiteral("N/D")));
    expectReportsShow(summaryCells(depot()));
    doc->undoStack()->undo();
    expectReportsShow(withSupport);
}

} // namespace
} // namespace gx::test
