/*
 * Renders the sites page and the measures page for a filled demonstration project of programs 2
 * and 3, and saves the pictures as PNG files. Nothing compares the images: the test fails when
 * sealing or saving a picture fails, and judging the look is left to a person. For program 2 the
 * document is sealed partway, so pictures taken after that show a sealed project.
 */
#include "pagesfixture.h"

#include "core/project/project.h"
#include "core/project/site.h"
#include "ui/pages/measures/measurespage.h"
#include "ui/pages/measures/thresholdbar.h"
#include "ui/pages/sites/sitespage.h"

#include <QDir>

using namespace gx;
using namespace gx::ui;
using namespace gx::test;

namespace
{

class PagesScreenshotTest : public PagesFixture
{
protected:
    static QString shot(const char *name)
    {
        // The folder is created on demand beneath the binary directory. If that fails, it surfaces
        // in the caller, where saving the picture returns false.
        const QString dir = QStringLiteral(GX_BIN_DIR) + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir + QLatin1Char('/') + QLatin1String(name);
    }

    std::unique_ptr<ProjectDocument> demo(TGxProgramme programme)
    {
        auto document = newProject(programme, 3);
        // One name for each of the three buildings requested above; raising that count needs more
        // names, since the loop indexes this array unchecked.
        const char *names[] = {"Usine principale", "Entrepôt de la rue Commerciale", "Centre administratif"};
        int i = 0;
        for (const auto &site : document->project().Sites()) {
            // The index moves on here, before the address uses it: the first building takes
            // names[0] and then number 100, the second names[1] and 200.
            site->Name = QString::fromUtf8(names[i++]);
            site->Address = QStringLiteral("%1 boulevard de l’Industrie").arg(100 * i);
            site->City = QStringLiteral("Trois-Rivières");
            site->PostalCode = QStringLiteral("G9A 5H7");
        }
        document->project().SetNoDossier(QStringLiteral("ABC1-12345"));
        for (const auto &site : document->project().Sites()) {
            for (auto type : {TGxTavTypeSaisieMesure::Puissance, TGxTavTypeSaisieMesure::Choix,
                              TGxTavTypeSaisieMesure::Longueur, TGxTavTypeSaisieMesure::Superficie,
                              TGxTavTypeSaisieMesure::Pourcentage}) {
                // Not every program offers every input type; the picture shows what it offers.
                addMeasureOfType(*document, *site, type, 120, false);
            }
        }
        return document;
    }
};

TEST_F(PagesScreenshotTest, BothPagesOfADemonstrationProject)
{
    for (TGxProgramme programme : {TGxProgramme(2), TGxProgramme(3)}) {
        auto document = demo(programme);
        SitesPage sites;
        sites.resize(1100, 760);
        sites.setDocument(document.get());
        sites.selectSite(document->project().Sites()[1].get());
        EXPECT_TRUE(sites.grab().save(shot(programme == 2 ? "sites-p2.png" : "sites-p3.png")));

        // The unsealed picture has to be taken first, as this seals the same document the measures
        // page shows below.
        if (programme == 2) {
            ASSERT_TRUE(document->seal());
            sites.applySealedLook();
            EXPECT_TRUE(sites.grab().save(shot("sites-p2-scelle.png")));
        }

        MeasuresPage measures;
        measures.resize(1300, 560);
        measures.setDocument(document.get());
        // The bar is set by hand, so its 62 % is a fixed figure for the picture and not a result
        // of the demonstration measures.
        measures.thresholdBar()->setState(62, QStringLiteral("Seuil d’admissibilité : 62 % atteint"), false);
        EXPECT_TRUE(measures.grab().save(shot(programme == 2 ? "measures-p2.png" : "measures-p3.png")));
        measures.setAnalysisMode(true);
        EXPECT_TRUE(measures.grab().save(
            shot(programme == 2 ? "measures-p2-analyse.png" : "measures-p3-analyse.png")));
    }
}

} // namespace
