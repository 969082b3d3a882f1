// The building blocks: measure counts, what program 1 leaves out, program 3's reference consumption,
// savings, support and bonification, and the rule rows that run across buildings.

#include "reportfixture.h"

namespace gx::test
{
namespace
{

// This is the complete row, so searching for it finds separators between measures and not some
// other hr element.
const QString HrRow = QStringLiteral("<tr><td colspan=\"2\"><hr /></td></tr>");

// Builds the whole subtitle row, so a search for it cannot match the same words in a cell or a
// sentence elsewhere in the report.
QString sousTitre(const QString &text)
{
    return QStringLiteral("<tr class=\"GrilleEnteteSousTitre\"><td colspan=\"2\">%1</td></tr>").arg(text);
}

TEST_F(ReportFixture, MeasureHeaderCountsMeasuresAndAnEmptyBuildingHasAnEmptyInnerTable)
{
    // The building without measures comes first, so its header must precede the other two; the
    // EXPECT_GT checks below rely on that order.
    addSite(1, TGxTavNature::tavnBatimentExistant, 5000, QStringLiteral("Vide"));
    TGxTavSite &one = addSite(1);
    addMeasure(one, 600001);
    TGxTavSite &two = addSite(1);
    addMeasure(two, 600001);
    addMeasure(two, 500001);
    for (const ReportKind kind : {ReportKind::Saisie, ReportKind::Synthese}) {
        const ReportDocument doc = report(kind);
        // Zero takes the singular, as in French: "Mesure (0)" and "Mesure (1)", but "Mesures (2)".
        const int empty = doc.indexOf(sousTitre(QStringLiteral("Mesure (0)")));
        ASSERT_GE(empty, 0);
        // The three lines after the header are the wrapping row, the inner table's opening tag and
        // its closing tag. Their being adjacent proves that the table is present but has no rows.
        EXPECT_EQ(doc.lines.mid(empty + 1, 3),
                  QStringList({QStringLiteral("<tr><td colspan=\"2\">"),
                               QStringLiteral("<table class=\"SousGrille\">"), QStringLiteral("</table>")}));
        EXPECT_GT(doc.indexOf(sousTitre(QStringLiteral("Mesure (1)"))), empty);
        EXPECT_GT(doc.indexOf(sousTitre(QStringLiteral("Mesures (2)"))), empty);
    }
}

TEST_F(ReportFixture, Programme1LeavesOutProgramme3Blocks)
{
    TGxTavSite &site = addSite(1);
    // A reference consumption and a selected bonus are entered on purpose: the blocks must be
    // missing because of the programme, not because there is nothing to print.
    site.SetConsRefkWh(TGxTavTypeEnergie::tavteElectricite, 1000);
    site.SetAppuiSelectionner(101, true);
    addMeasure(site, 600001);
    const ReportDocument doc = report(ReportKind::Saisie, true);
    // The list holds UTF-8 bytes with accents and typographic apostrophes, hence fromUtf8 for the
    // search. The check after the loop makes sure the report was really produced, since an empty
    // one would pass every absence test.
    for (const char *absent : {"Économies d’énergie", "Consommation d’énergie", "Grille de bonification",
                               "Montant de l’appui financier", "Vocation"})
        EXPECT_FALSE(doc.contains(QString::fromUtf8(absent))) << absent;
    EXPECT_TRUE(doc.contains(QStringLiteral("<td>Mesures prescriptives</td>")));
}

// One building nature and the section title it should give. The name becomes part of the test's
// name, so it is limited to letters, digits and underscores.
struct ConsumptionCase {
    const char *name;
    TGxTavNature nature;
    const char *title; // null: no reference-consumption section
};

// GoogleTest finds this function through the namespace of the type and uses it to print the
// parameter; without it a failure would show raw bytes.
void PrintTo(const ConsumptionCase &c, std::ostream *out)
{
    *out << c.name;
}

const ConsumptionCase ConsumptionCases[] = {
    {"nouveau", TGxTavNature::tavnNouveauBatiment,
     "Consommation d’énergie annuelle de référence établie par Viram"},
    {"existant", TGxTavNature::tavnBatimentExistant, "Consommation d’énergie annuelle avant les travaux"},
    {"non_defini", TGxTavNature::tavnNonDefini, nullptr},
};

// Joins the report fixture's helpers with GetParam, which TEST_P needs.
class ReferenceConsumption : public ReportFixture, public ::testing::WithParamInterface<ConsumptionCase>
{
};

TEST_P(ReferenceConsumption, Programme3InputReportShowsItByNature)
{
    TGxTavSite &site = addSite(3, GetParam().nature, 12000);
    site.SetConsRefkWh(TGxTavTypeEnergie::tavteElectricite, 1234567);
    site.SetConsRefkWh(TGxTavTypeEnergie::tavteGazNaturel, 7750);
    // A bonus is selected in every case, so the missing grid in the undefined nature case comes
    // from the nature and not from an empty selection.
    site.SetAppuiSelectionner(102, true);
    const ReportDocument doc = report(ReportKind::Saisie);
    if (!GetParam().title) {
        EXPECT_FALSE(doc.contains(QStringLiteral("Consommation d’énergie")));
        EXPECT_FALSE(doc.contains(QStringLiteral("Gaz naturel ( kWh équ.)")));
        EXPECT_FALSE(doc.contains(QStringLiteral("Grille de bonification"))) << "no grid without a nature";
        return;
    }
    // The rows are checked by their distance from the title line: the table opens two lines below
    // it and the energies follow, one per line. An extra line in the report's output would shift
    // all of these offsets.
    const int title = doc.indexOf(QStringLiteral("<td colspan=\"2\" class=\"GrilleDetailCentre\">") +
                                  QString::fromUtf8(GetParam().title));
    ASSERT_GE(title, 0);
    EXPECT_EQ(doc.lines[title + 2], QStringLiteral("<table border=\"0\" class=\"SousGrille\">"));
    const QString value = QStringLiteral("</td><td class=\"GrilleDetailDroite\">");
    EXPECT_EQ(doc.lines[title + 3],
              QStringLiteral("<tr><td>Électricité") + value + QStringLiteral("1,234,567 kWh</td></tr>"));
    EXPECT_EQ(doc.lines[title + 4], QStringLiteral("<tr><td>Gaz naturel ( kWh équ.)") + value +
                                        QStringLiteral("7,750 kWh</td></tr>"));
    // No fuel oil was entered, yet its row is expected with 0 kWh: energies without consumption
    // keep their line.
    EXPECT_EQ(doc.lines[title + 6],
              QStringLiteral("<tr><td>Mazout ( kWh équ.)") + value + QStringLiteral("0 kWh</td></tr>"));
    // The same building in the summary report has no reference consumption at all.
    EXPECT_FALSE(report(ReportKind::Synthese).contains(QStringLiteral("Consommation d’énergie")));
}

INSTANTIATE_TEST_SUITE_P(Report, ReferenceConsumption, ::testing::ValuesIn(ConsumptionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportFixture, Programme3SavingsSupportAndBonificationByReportKind)
{
    TGxTavSite &site = addSite(3, TGxTavNature::tavnBatimentExistant, 12000);
    site.AppuiKWhBase = 0.08;
    // The rate is 0.08 + 0.015 = 0.095 $/kWh, and the report shows it with two decimals as 0.10.
    site.SetAppuiBonis(0.015);
    site.SetAppuiSelectionner(102, true);
    // Setting 201 to false must not list it. The grid check below expects exactly one item between
    // the list tags, the one for 102.
    site.SetAppuiSelectionner(201, false);
    addMeasure(site, 600001, [](TGxTavMesureImplantee &m) { m.SaisiValeur = 1000; });

    const ReportDocument saisie = report(ReportKind::Saisie);
    const int eco = saisie.indexOf(sousTitre(QStringLiteral("Économies d’énergie")));
    ASSERT_GE(eco, 0);
    // Electric, total and admissible savings take three consecutive rows, starting three lines
    // after the subtitle.
    EXPECT_TRUE(saisie.lines[eco + 3].startsWith(QStringLiteral("<tr><td>Électriques</td>")));
    EXPECT_TRUE(saisie.lines[eco + 4].startsWith(QStringLiteral("<tr><td>Totales</td>")));
    EXPECT_TRUE(saisie.lines[eco + 5].startsWith(QStringLiteral("<tr><td>Admissibles</td>")));
    const int appui = saisie.indexOf(sousTitre(QStringLiteral("Appui financier")));
    ASSERT_GT(appui, eco);
    EXPECT_TRUE(saisie.lines[appui + 3].endsWith(QStringLiteral(">0.10 $/kWh</td></tr>")))
        << saisie.lines[appui + 3].toStdString();
    EXPECT_TRUE(
        saisie.lines[appui + 4].startsWith(QStringLiteral("<tr><td>Montant de l’appui financier</td>")));
    const int grille =
        saisie.indexOf(sousTitre(QStringLiteral("Grille de bonification du montant unitaire de base")));
    ASSERT_GT(grille, appui);
    // The angle brackets in the item's text must arrive as entities; printed raw, a browser would
    // take the word between them for a tag.
    EXPECT_EQ(saisie.lines.mid(grille + 2, 3),
              QStringList({QStringLiteral("<ul>"),
                           QStringLiteral("<li>1.2 - Remise au point &lt;complète&gt;</li>"),
                           QStringLiteral("</ul>")}));

    const ReportDocument synthese = report(ReportKind::Synthese);
    // Of the savings rows, the summary keeps the admissible one and drops the total; it also
    // leaves out the support and bonification blocks.
    EXPECT_TRUE(synthese.contains(QStringLiteral("<tr><td>Admissibles</td>")));
    EXPECT_FALSE(synthese.contains(QStringLiteral("<tr><td>Totales</td>")));
    EXPECT_FALSE(synthese.contains(sousTitre(QStringLiteral("Appui financier"))));
    EXPECT_FALSE(synthese.contains(QStringLiteral("Grille de bonification")));
}

// The separator depends on the position in the whole report, not in the building. Three measures
// therefore give two rules: one before the first building's second measure, one before the second
// building's only measure.
TEST_F(ReportFixture, RuleRowsPrecedeEveryMeasureButTheReportsFirst)
{
    TGxTavSite &first = addSite(1, TGxTavNature::tavnBatimentExistant, 5000, QStringLiteral("Premier"));
    addMeasure(first, 600001);
    addMeasure(first, 400001);
    TGxTavSite &second = addSite(1, TGxTavNature::tavnBatimentExistant, 5000, QStringLiteral("Second"));
    second.Address = QStringLiteral("1 rue Principale");
    second.City = QStringLiteral("Québec");
    second.PostalCode = QStringLiteral("G1A 1A1");
    addMeasure(second, 600001);

    const ReportDocument doc = report(ReportKind::Saisie);
    EXPECT_EQ(doc.count(HrRow), 2);
    // The two buildings have different numbers of measures, so "Mesures (2)" and "Mesure (1)" each
    // identify one block.
    const int firstBlock = doc.indexOf(sousTitre(QStringLiteral("Mesures (2)")));
    EXPECT_EQ(doc.lines[firstBlock + 2], QStringLiteral("<table class=\"SousGrille\">"));
    EXPECT_NE(doc.lines[firstBlock + 3], HrRow) << "the report's first measure has no rule";
    const int secondBlock = doc.indexOf(sousTitre(QStringLiteral("Mesure (1)")));
    EXPECT_EQ(doc.lines[secondBlock + 3], HrRow) << "the first measure of a later building has one";
    // Street, city and postal code are joined in one cell, with two spaces before the postal code.
    EXPECT_TRUE(
        doc.contains(QStringLiteral("<tr><td colspan=\"2\">1 rue Principale, Québec  G1A 1A1</td></tr>")));

    // The summary has neither rules nor the address, although the data is unchanged.
    const ReportDocument synthese = report(ReportKind::Synthese);
    EXPECT_EQ(synthese.count(HrRow), 0);
    EXPECT_FALSE(synthese.contains(QStringLiteral("1 rue Principale")));
}

} // namespace
} // namespace gx::test
