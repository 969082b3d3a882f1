// The order of a building's measures in both reports depends on their content only: measures of one
// catalogue measure, whose identities are new at every reading, come in the order of what they print,
// so that one project always gives the same document.
#include "reportfixture.h"

namespace gx::test
{
namespace
{

class ReportOrder : public ReportFixture
{
protected:
    // A building with three lamps of one catalogue measure and three "Autre" measures (two of one
    // text but for its case), entered in the order `rotation` gives.
    void fill(int rotation)
    {
        project = std::make_unique<TGxTavProject>(*context);
        project->SetGxProg(1);
        TGxTavSite &site = addSite(1);
        const double quantities[] = {12, 3, 40};
        const char *const texts[] = {"Récupération B", "récupération a", "Récupération A"};
        for (int i = 0; i < 3; ++i) {
            const int k = (i + rotation) % 3;
            addMeasure(site, 100002, [&](TGxTavMesureImplantee &m) {
                m.Quantite = quantities[k];
                m.SaisiValeur = 150;
                m.ModeControl = project->Catalogue().LstEclGainControl().Find(2);
            });
            addMeasure(site, 500002,
                       [&](TGxTavMesureImplantee &m) { m.DescModele = QString::fromUtf8(texts[k]); });
        }
        addMeasure(site, 600001, [](TGxTavMesureImplantee &m) { m.SaisiValeur = 10; });
    }
};

TEST_F(ReportOrder, MeasuresOfOneCatalogueMeasureComeInTheOrderOfWhatTheyPrint)
{
    // Each project built anew gives its measures new identities: twelve builds meet several of the
    // orders the list could give them, and every document must still be the same.
    fill(0);
    const QStringList saisie = report(ReportKind::Saisie).lines;
    const QStringList synthese = report(ReportKind::Synthese).lines;
    for (int build = 1; build < 12; ++build) {
        fill(build % 3);
        ASSERT_EQ(report(ReportKind::Saisie).lines, saisie) << "build " << build;
        ASSERT_EQ(report(ReportKind::Synthese).lines, synthese) << "build " << build;
    }

    const ReportDocument doc{saisie};
    const int q12 = doc.indexOf(QStringLiteral("12&nbsp;x&nbsp;150&nbsp;W"));
    const int q3 = doc.indexOf(QStringLiteral("3&nbsp;x&nbsp;150&nbsp;W"));
    const int q40 = doc.indexOf(QStringLiteral("40&nbsp;x&nbsp;150&nbsp;W"));
    ASSERT_GE(q12, 0);
    // By their printed text: "12 x" < "3 x" < "40 x".
    EXPECT_LT(q12, q3);
    EXPECT_LT(q3, q40);
    // Each measure keeps its particulars and one rule stands between two measures.
    EXPECT_EQ(doc.count(QStringLiteral("<hr />")), 6);

    // The summary groups the two texts that differ by case alone, whatever order they came in.
    const ReportDocument summary{synthese};
    EXPECT_EQ(summary.count(QStringLiteral("&gt;&gt; Récupération A ( x 2 )<")), 1)
        << synthese.join('\n').toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("&gt;&gt; Récupération B<")));
}

TEST_F(ReportOrder, ProjectTableAndHeadCarryTheFingerprint)
{
    fill(0);
    const ReportDocument doc = report(ReportKind::Saisie);
    const int row = doc.indexOf(QStringLiteral("Empreinte du projet"));
    ASSERT_GE(row, 0);
    const QString code = ReportDocument::cells(doc.lines.at(row)).at(1).html;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{4}(-[0-9A-F]{4}){3}$")).match(code).hasMatch())
        << code.toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("<meta name=\"gx-empreinte\" content=\"%1\">").arg(code)));
    EXPECT_TRUE(
        doc.contains(QStringLiteral("<meta name=\"gx-rapport\" content=\"saisie analyse=0 locale=en_CA\">")));
    // The row comes last in the project table, after the ones that were there before it.
    EXPECT_LT(doc.indexOf(QStringLiteral("Version du progiciel")), row);
}

} // namespace
} // namespace gx::test
