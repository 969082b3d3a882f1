// The building summary table: which columns the program and the analysis mode give, how the total
// row's first cell spans the columns the savings leave free, and "N/D" where support is not shown.

#include "reportfixture.h"

namespace gx::test
{
namespace
{

// Keeps only the content of each cell. Attributes are dropped, so a check on colspan has to use
// the cells themselves, and an index into this list is a cell number, not a column number, once a
// cell spans several columns.
QStringList cellTexts(const QString &row)
{
    QStringList texts;
    for (const ReportCell &cell : ReportDocument::cells(row))
        texts << cell.html;
    return texts;
}

// totalSpan is the number of columns before the first savings or support column. For programme 3
// that is 5 of the 8 columns, leaving one cell each for the last three.
struct ColumnCase {
    const char *name;
    TGxProgramme programme;
    bool analysis;
    QStringList header;
    int totalSpan;
};

// Gives GoogleTest a readable name for the case in place of the struct's bytes.
void PrintTo(const ColumnCase &c, std::ostream *out)
{
    *out << c.name;
}

// These strings must stay above ColumnCases: objects in one source file are initialised in the
// order they are written, and the table copies them while it is being built.
const QString Eco = QStringLiteral("Économies admissibles");
const QString Montant = QStringLiteral("Montant unitaire total");
const QString Appui = QStringLiteral("Appui financier");

// Vocation appears from programme 2 on. The savings column comes with analysis mode for programmes
// 1 and 2, while programme 3 has it, and the unit amount, in both modes, so its two rows expect
// the same header.
const ColumnCase ColumnCases[] = {
    {"programme1", 1, false, {"Site", "Nature", "Source", "Superficie", Appui}, 4},
    {"programme1_analyse", 1, true, {"Site", "Nature", "Source", "Superficie", Eco, Appui}, 4},
    {"programme2", 2, false, {"Site", "Vocation", "Nature", "Source", "Superficie", Appui}, 5},
    {"programme2_analyse", 2, true, {"Site", "Vocation", "Nature", "Source", "Superficie", Eco, Appui}, 5},
    {"programme3", 3, false, {"Site", "Vocation", "Nature", "Source", "Superficie", Eco, Montant, Appui}, 5},
    {"programme3_analyse",
     3,
     true,
     {"Site", "Vocation", "Nature", "Source", "Superficie", Eco, Montant, Appui},
     5},
};

class SummaryColumns : public ReportFixture, public ::testing::WithParamInterface<ColumnCase>
{
};

TEST_P(SummaryColumns, HeaderRowsAndTotalSpanFollowProgramAndAnalysisMode)
{
    const ColumnCase &c = GetParam();
    // Two buildings with different natures and areas are enough to tell building rows from the
    // total and to get the plural "2 sites".
    addSite(c.programme, TGxTavNature::tavnBatimentExistant, 12000, QStringLiteral("Usine"));
    addSite(c.programme, TGxTavNature::tavnNouveauBatiment, 15000, QStringLiteral("Entrepôt"));
    for (const ReportKind kind : {ReportKind::Saisie, ReportKind::Synthese}) {
        const QStringList table = report(kind, c.analysis).summaryTable();
        // The rows are indexed up to 3 below, so a table of another size must end the test here.
        ASSERT_EQ(table.size(), 4) << "header, two buildings, total";
        EXPECT_TRUE(table[0].startsWith(QStringLiteral("<tr class=\"GrilleEnteteCentre\">")));
        EXPECT_EQ(cellTexts(table[0]), c.header);
        const int n = static_cast<int>(c.header.size());
        EXPECT_EQ(int(ReportDocument::cells(table[1]).size()), n);
        EXPECT_EQ(int(ReportDocument::cells(table[2]).size()), n);

        const auto total = ReportDocument::cells(table[3]);
        EXPECT_EQ(total.front().span(), c.totalSpan);
        EXPECT_EQ(total.front().html, QStringLiteral("2 sites"));
        // Adding up the spans checks the whole row. For programme1_analyse the first cell covers 4
        // columns and two single cells follow, which makes the 6 columns of the header.
        int spanned = 0;
        for (const ReportCell &cell : total)
            spanned += cell.span();
        EXPECT_EQ(spanned, n) << "the total row covers every column";
    }
}

// The names end up in the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Report, SummaryColumns, ::testing::ValuesIn(ColumnCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportFixture, SummaryShowsNDInEverySupportCellUntilTheSupportMayBeShown)
{
    for (const char *name : {"A", "B"}) {
        TGxTavSite &site = addSite(2, TGxTavNature::tavnBatimentExistant, 5000, QString::fromLatin1(name));
        addMeasure(site, 600001, [](TGxTavMesureImplantee &m) { m.SaisiValeur = 100; });
    }
    // Matches a whole amount with comma groups, a space and a dollar sign: "5 $" and "1,234 $"
    // pass, while "1234 $" and "N/D" do not.
    const QRegularExpression dollars(QStringLiteral("^\\d{1,3}(,\\d{3})* \\$$"));

    showSupport(false);
    QStringList table = report(ReportKind::Synthese).summaryTable();
    // Row 0 is the header, so the loop starts at 1. It runs to the end and thereby includes the
    // total row, whose last cell follows the same rule.
    for (int row = 1; row < table.size(); ++row)
        EXPECT_EQ(ReportDocument::cells(table[row]).back().html, QStringLiteral("N/D"))
            << table[row].toStdString();

    showSupport(true);
    // Confirms that the project really is in the state where amounts are shown, so a failure below
    // points to the table and not to the setup.
    ASSERT_TRUE(project->GetShowAppui());
    // The table is a copy of one document's lines, so the report has to be made again after the
    // state changes.
    table = report(ReportKind::Synthese).summaryTable();
    for (int row = 1; row < table.size(); ++row)
        EXPECT_TRUE(dollars.match(ReportDocument::cells(table[row]).back().html).hasMatch())
            << table[row].toStdString();
    EXPECT_EQ(ReportDocument::cells(table.back()).front().html, QStringLiteral("2 sites"));
}

TEST_F(ReportFixture, Programme3SummaryRowCarriesSavingsAndUnitSupport)
{
    TGxTavSite &site = addSite(3, TGxTavNature::tavnBatimentExistant, 12000);
    // The unit support in the row is the sum of the two rates: 0.08 + 0.01 is written "0.090
    // $/kWh", with three decimals.
    site.AppuiKWhBase = 0.08;
    site.SetAppuiBonis(0.01);
    addMeasure(site, 600001, [](TGxTavMesureImplantee &m) { m.SaisiValeur = 1000; });
    showSupport(true);
    const QStringList table = report(ReportKind::Synthese).summaryTable();
    const QStringList row = cellTexts(table[1]);
    EXPECT_EQ(row[4], QStringLiteral("12,000 m²"));
    // The expected figure is read from the site and written with the fixture's locale, so this
    // checks the column and the format, not the calculation of the savings.
    EXPECT_EQ(row[5],
              QStringLiteral("%1 kWh").arg(
                  QLocale(QLocale::English, QLocale::Canada).toString(site.GetEconomiesAdmissibles())));
    EXPECT_EQ(row[6], QStringLiteral("0.090 $/kWh"));
    // The first cell of the total spans five columns, so cell 1 is the savings and cell 2 the unit
    // amount. The latter stays blank, since rates of different buildings do not add up to a
    // meaningful total.
    const QStringList total = cellTexts(table[2]);
    EXPECT_EQ(total[0], QStringLiteral("1 site"));
    EXPECT_EQ(total[2], QStringLiteral("&nbsp;"));
}

} // namespace
} // namespace gx::test
