// Every input type entered through the wizard on the bundled catalogue, computed again by the
// command-line tool from the same project written as JSON: both must give the same savings.
#include "wizardfixture.h"

#include "core/project/mesureimplanteelist.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "ui/controls/gxdxeditnumber.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace gx;
using namespace gx::test;

namespace
{

// One row of the test table. The lambdas capture nothing, so fill receives the fixture as its
// argument; it runs once openMeasure has reached the data page.
struct Entry {
    int mesureId;
    std::function<void(WizardFixture &)> fill;
};

class WizardEndToEnd : public WizardFixture
{
protected:
    // Replaces the document made by the fixture's constructor, which uses the small test
    // catalogue, with one built on the application's own context. The application is therefore
    // initialised before its context is used.
    void SetUp() override
    {
        app->Initialize();
        document = ProjectDocument::createNew(app->ProjectContext(), 3, 1);
        TGxTavSite &site = *document->project().Sites().front();
        site.Nature = TGxTavNature::tavnBatimentExistant;
        site.Source = TGxTavSource::tavsCombustible;
        site.Area = 12000;
        site.SetVocationID(7);
    }

    // Walks the tree down to the measure, by the names of its categories.
    void openMeasure(int mesureId)
    {
        const TGxTavCatalogue &catalogue = document->project().Catalogue();
        const TGxTavMesureInfo *info = catalogue.CategorieMesure().FindMesureByID(mesureId);
        ASSERT_NE(info, nullptr);
        // Lineage is reversed by prepending: a lineage of A then B gives the path B, A, and the
        // measure's own name is added last.
        QStringList path;
        for (const TGxTavCategorieMesureInfo *c : catalogue.CategorieMesure().Lineage(info->Categorie()))
            path.prepend(c->Nom);
        path << info->Nom;
        for (const QString &caption : path) {
            settle();
            // A category that has no button on the current page is skipped. The last caption is
            // always tried, so a measure that is not offered fails inside choose(), which lists
            // the captions it did find.
            if (buttonCaptions().contains(caption) || caption == path.last()) {
                ASSERT_TRUE(choose(caption)) << mesureId;
            }
        }
        ASSERT_GE(wizard->ActivePageIndex(), ui::TfrmAjoutMesure::tsEditMesureStd) << mesureId;
    }

    void select(const char *combo) { find<QComboBox>(combo)->setCurrentIndex(0); }
};

// One number per energy kind, the position in the array being the kind's index. The unit selects
// the second index of Consommation: measureJson writes 0 as consEnergy and 1 as consKWh.
QJsonArray energies(const TGxTavMeasureInputs &in, int unit)
{
    QJsonArray out;
    for (int e = 0; e < EnergyKindCount; ++e)
        out.append(in.Consommation[e][unit]);
    return out;
}

// Writes what was entered and none of the savings, so the tool has to work those out itself. An
// input left out here would reach the wizard's calculation but not the tool's, and the comparison
// could then fail for that reason alone.
QJsonObject measureJson(const TGxTavMesureImplantee &m)
{
    const TGxTavMeasureInputs in = ReadMeasureInputs(m);
    return QJsonObject{{"mesureId", in.MesureID},
                       {"saisiValeur", in.SaisiValeur},
                       {"saisiChoixId", in.SaisiChoixID},
                       {"quantite", in.Quantite},
                       {"modeControlId", in.ModeControlID},
                       {"descModele", in.DescModele},
                       {"typeEspace", int(in.TypeEspace)},
                       {"isDLCPremium", in.IsDLCPremium},
                       {"horaireOverride", in.HoraireOverride},
                       {"horaireAnnuelOverride", in.HoraireAnnuelOverride},
                       {"horaireJust", in.HoraireJust},
                       {"modeSaisiConsBrut", in.ModeSaisiConsBrut},
                       {"consEnergy", energies(in, 0)},
                       {"consKWh", energies(in, 1)}};
}

// Nine measures go through the wizard one by one, and their inputs are then written to a single
// JSON project for the tool. The savings held by the measures in memory are compared with those
// the tool prints.
TEST_F(WizardEndToEnd, SavingsOfEveryInputTypeMatchTheCommandLineTool)
{
    const std::vector<Entry> entries = {
        {300004, [](WizardFixture &f) { f.type("edMesureDetailRefrigQte", "10"); }}, // Aucun
        {100021,
         [](WizardFixture &f) { // Superficie
             f.type("edMesureDetailSuperficie", "5000");
             f.find<QComboBox>("cboEclIntCtrl")->setCurrentIndex(0);
         }},
        {300008, [](WizardFixture &f) { f.type("edMesureDetailPourcentage", "50"); }}, // Pourcentage
        {300009, [](WizardFixture &f) { f.type("edMesureDetailRefrig", "100"); }},     // RefrigAlimentation
        {100016,
         [](WizardFixture &f) { // Longueur
             f.type("edLongueur", "200");
             f.find<QComboBox>("cboEclIntCtrl")->setCurrentIndex(0);
             f.find<QLineEdit>("edDescModele")->setText("CR-1");
         }},
        {100004,
         [](WizardFixture &f) { // Puissance
             f.type("edPuissance", "200");
             f.type("edPuissanceQte", "10");
             f.find<QLineEdit>("edDescModele")->setText("HB-200");
         }},
        {100001,
         [](WizardFixture &f) { // Choix
             f.find<QComboBox>("cboChoix")->setCurrentIndex(0);
             f.type("edChoixQte", "20");
             f.find<QLineEdit>("edDescModele")->setText("HB-HID");
         }},
        {500002,
         [](WizardFixture &f) { // VIRAM
             f.type("edViramEletric", "10000");
             // A negative amount is included, so its sign has to come through the typing, the JSON
             // and both calculations.
             f.type("edViramGazNaturel", "-2500");
         }},
        {500003,
         [](WizardFixture &f) { // Autre
             f.find<QLineEdit>("edAutreNom")->setText("Procédé");
             f.find<QRadioButton>("rbSaisiAutreBrute")->click();
             f.type("edAutreConsElectric", "5000");
             f.type("edAutreConsGazNaturel", "1000");
         }},
    };

    std::vector<TGxTavMesureImplantee *> added;
    for (const Entry &entry : entries) {
        // Each pass opens the dialog again. A failed assertion in openMeasure leaves only that
        // method, not the test; the check on the returned measure is what ends the test.
        TGxTavMesureImplantee *m = afficher([&] {
            openMeasure(entry.mesureId);
            entry.fill(*this);
            // Checked before finish() because clicking a disabled button does nothing: the dialog
            // would just be closed as rejected, without showing why.
            EXPECT_TRUE(enabled("btnTerminer")) << entry.mesureId;
            finish();
        });
        ASSERT_NE(m, nullptr) << entry.mesureId;
        // Kept in the order of entry, which is also the order of the JSON array and of the
        // comparison below.
        added.push_back(m);
    }
    // The recording service shows nothing on screen, so a message raised while entering the
    // measures would go unnoticed without this check.
    EXPECT_TRUE(dialogs->requests.isEmpty()) << dialogs->messages().join('\n').toStdString();

    const TGxTavSite &site = *document->project().Sites().front();
    QJsonArray measures;
    for (const TGxTavMesureImplantee *m : added)
        measures.append(measureJson(*m));
    // The building's values are read back from the document instead of being repeated as
    // constants, so a change in SetUp reaches the tool as well.
    const QJsonObject project{{"format", "gx-tav-project"},
                              {"formatVersion", 1},
                              {"gxProg", 3},
                              {"sites", QJsonArray{QJsonObject{{"no", site.No},
                                                               {"name", site.Name},
                                                               {"vocationId", site.VocationID()},
                                                               {"nature", int(site.Nature)},
                                                               {"source", int(site.Source)},
                                                               {"area", site.Area},
                                                               {"measures", measures}}}}};
    QTemporaryDir dir;
    const QString input = dir.filePath("projet.json");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(project).toJson());
    // Closing flushes the buffered bytes; the tool, a separate process, could otherwise read an
    // incomplete file.
    file.close();

    QProcess cli;
    cli.start(QStringLiteral(GX_BIN_DIR "/gx-orn-cli"), {QStringLiteral("compute"), input});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    // Output that is not valid JSON gives an empty object, and the lookups after it then give an
    // empty array. The size check stops the test there, where the loop alone would pass without
    // comparing anything.
    const QJsonObject computed = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    const QJsonArray out = computed["sites"].toArray().at(0).toObject()["measures"].toArray();
    ASSERT_EQ(out.size(), int(added.size()));
    for (int i = 0; i < out.size(); ++i) {
        const QJsonObject eco = out[i].toObject()["economies"].toObject();
        const TGxTavMesureImplantee &m = *added[i];
        // Adds the measure's ID to each failure message of this pass.
        SCOPED_TRACE(m.MesureInfo->ID);
        // Results are paired by position, so this confirms that the tool kept the order before the
        // amounts are compared.
        EXPECT_EQ(out[i].toObject()["mesureId"].toInt(), m.MesureInfo->ID);
        EXPECT_EQ(eco["electrique"].toInt(), m.GetEconomie(TGxTavTypeEconomie::tavteElectrique));
        EXPECT_EQ(eco["combustible"].toInt(), m.GetEconomie(TGxTavTypeEconomie::tavteCombustible));
        EXPECT_EQ(eco["admissible"].toInt(), m.GetEconomie(TGxTavTypeEconomie::tavteAdmissible));
        // Two equal values could both be the marker for savings not calculated; this rules that
        // out for electricity.
        EXPECT_NE(m.GetEconomie(TGxTavTypeEconomie::tavteElectrique), EconomieNonCalculee);
    }
}

} // namespace

namespace
{

// Pictures of every page for a person to look at (build/bin/screenshots/ajoutmesure-*.png): the
// building page with a group, the category levels, and the data page of each input type.
TEST_F(WizardEndToEnd, PicturesOfEveryPage)
{
    // Three buildings join the one from SetUp, so the group page has several rows to show. The
    // third one added has vocation 8, the others 7.
    for (int i = 0; i < 3; ++i) {
        TGxTavSite &site = document->project().AddSite();
        site.Name = QStringLiteral("Entrepôt %1").arg(site.No);
        site.Nature = TGxTavNature::tavnBatimentExistant;
        site.Source = TGxTavSource::tavsCombustible;
        site.Area = 15000;
        site.SetVocationID(i == 2 ? 8 : 7);
    }
    // The pictures go beside the test program. mkpath also succeeds when the directory exists, so
    // a new run can reuse it.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(dir));
    // Waits for the page to settle before grabbing it. The name completes the file name: "viram"
    // gives ajoutmesure-viram.png. A picture that cannot be saved is reported, but the others are
    // still taken.
    const auto save = [&](const QString &name) {
        settle();
        EXPECT_TRUE(wizard->grab().save(dir + QStringLiteral("/ajoutmesure-%1.png").arg(name)));
    };

    const std::pair<int, const char *> measures[] = {
        {300004, "aucun"},    {100021, "superficie"}, {300008, "pourcentage"}, {300009, "refrigalimentation"},
        {100016, "longueur"}, {100004, "puissance"},  {100001, "choix"},       {500002, "viram"},
        {500003, "autre"}};
    bool first = true;
    for (const auto &measure : measures) {
        // No script here calls finish(), so the dialog is closed as rejected after each picture
        // and opened again for the next measure.
        afficher([&] {
            // Only the first pass takes the group route and pictures the building and category
            // pages; the later ones pick the first building in the list.
            if (first) {
                find<QRadioButton>("rbBatimentGroupe")->click();
                auto *groups = find<QTableView>("tvGroupe");
                groups->setCurrentIndex(groups->model()->index(0, 1));
                // The check box is in column 0, while the current cell set just before is in
                // column 1 of the same row.
                groups->model()->setData(groups->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
                save(QStringLiteral("batiment"));
            } else {
                find<QComboBox>("cboBatiment")->setCurrentIndex(0);
            }
            find<QPushButton>("btnSuivant")->click();
            if (first) {
                save(QStringLiteral("categories"));
                choose(QStringLiteral("Éclairage"));
                save(QStringLiteral("sous-categories"));
                // Goes back up one level, since openMeasure walks down from the top categories.
                find<QPushButton>("btnPrecedent")->click();
                settle();
            }
            first = false;
            openMeasure(measure.first);
            if (measure.first == 500003) {
                // A long name, so the picture shows how the page copes with one.
                find<QLineEdit>("edAutreNom")
                    ->setText(QStringLiteral("Récupération de chaleur du compresseur"));
                find<QRadioButton>("rbSaisiAutreBrute")->click();
                type("edAutreConsGazNaturel", QStringLiteral("1000"));
                type("edAutreConsMazout", QStringLiteral("3"));
            }
            if (measure.first == 100004) {
                // Checking a checkable group box enables the fields inside it, so this comes
                // before typing. Read as hours, 9000 is more than the 8760 (365 × 24) of an
                // ordinary year.
                find<QGroupBox>("cgbOverride")->setChecked(true);
                type("edOverrideNbHeure", QStringLiteral("9000"));
            }
            save(QString::fromLatin1(measure.second));
        });
    }
}

} // namespace
