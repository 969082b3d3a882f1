/*
 * Provides the catalogue, the sample projects and the text views that the project file tests
 * compare. Suite setup builds an encrypted reference database in a temporary directory and
 * initialises one catalogue from it, which the tests of the suite share; SetUp then gives each
 * test its own context on that catalogue. Sample projects are assembled through newProject,
 * addSite and addMesure, in that order. Results are checked from two sides: describe turns a
 * project in memory into text, while rows and dump read the saved file without going through
 * TGxTavProject.
 */
#include "projectfiletest.h"

#include "core/app/edition.h"
#include "core/db/statement.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QLocale>
#include <QProcess>

#include <algorithm>

namespace gx::test
{

// Defined in order of dependence: the database file lives in the directory and the catalogue is
// built on the database. Static destruction runs in reverse, so it respects the same order as
// TearDownTestSuite.
std::unique_ptr<QTemporaryDir> ProjectFileTest::s_catalogueDir;
std::unique_ptr<db::Database> ProjectFileTest::s_reference;
std::unique_ptr<TGxTavCatalogue> ProjectFileTest::s_catalogue;

namespace
{

const QByteArray CatalogueKey("clé du catalogue de test");

// This order is also the index order of the consumption arrays in fullProject; reordering it would
// assign those figures to other energies.
const TGxTavTypeEnergie Energies[] = {TGxTavTypeEnergie::tavteElectricite, TGxTavTypeEnergie::tavteGazNaturel,
                                      TGxTavTypeEnergie::tavtePropane, TGxTavTypeEnergie::tavteMazout};

// Seventeen significant digits identify a double exactly, so two texts are equal only when the
// values are. For example 0.1 becomes 0.10000000000000001, and a rounding difference in the last
// bit stays visible.
QString num(double value)
{
    return QString::number(value, 'g', 17);
}

// Inputs come first, then the marker "résultats" and the computed values, so a mismatch shows at
// once whether the data or the calculation differs.
QString mesureLine(const TGxTavMesureImplantee &m)
{
    QStringList f;
    // A missing choice or control mode is written as 0, which keeps the number of fields constant
    // and avoids following a null pointer.
    f << QString::number(m.MesureInfo->ID) << num(m.SaisiValeur)
      << QString::number(m.SaisiChoix ? m.SaisiChoix->ID() : 0) << num(m.Quantite)
      << QString::number(m.ModeControl ? m.ModeControl->ID : 0) << m.DescModele
      << QString::number(m.ModeSaisiConsBrut) << QString::number(m.HoraireOverride)
      << QString::number(m.HoraireAnnuelOverride) << m.HoraireJust << QString::number(int(m.TypeEspace))
      << QString::number(m.IsDLCPremium);
    for (auto e : Energies)
        f << num(m.GetConsommation(e, TGxTavTypeEnergieUnit::tavteuEnergy))
          << num(m.GetConsommation(e, TGxTavTypeEnergieUnit::tavteukWh));
    f << "résultats" << QString::number(m.Horaire) << m.TypeAppuiDesc << num(m.TypeAppuiDollParKwh)
      << QString::number(m.GetEconomie(TGxTavTypeEconomie::tavteElectrique))
      << QString::number(m.GetEconomie(TGxTavTypeEconomie::tavteCombustible))
      << QString::number(m.GetEconomie(TGxTavTypeEconomie::tavteAdmissible)) << num(m.GetAppui());
    return f.join(QLatin1Char('|'));
}

QString siteLines(const TGxTavProject &project, const TGxTavSite &s)
{
    QStringList f;
    f << QString::number(s.No) << s.Name << s.Address << s.City << s.PostalCode
      << QString::number(s.VocationID()) << QString::number(s.VocationCalculID())
      << QString::number(int(s.Nature)) << QString::number(int(s.Source)) << num(s.Area);
    for (auto e : Energies)
        f << QString::number(s.GetConsRef(e)) << QString::number(s.GetConsRefkWh(e));
    f << num(s.AppuiKWhBase) << num(s.AppuiKWhBonis());
    // What the file can hold of the selections: the chosen items of the building's grid.
    QStringList chosen;
    // The nature is tested before its grid is requested. For the second building of fullProject,
    // 201 is dropped because it is false and 102 because the grid lacks it, which leaves
    // "choix:101".
    for (const auto &[id, selected] : s.AppuiSelection()) {
        if (selected && s.NatureIsSet() && project.Catalogue().GetGrilleAppui(s.Nature).Groupes.FindItem(id))
            chosen << QString::number(id);
    }
    f << "choix:" + chosen.join(QLatin1Char(',')) << "résultats"
      << QString::number(s.GetEconomiesElectrique()) << QString::number(s.GetEconomiesCombustible())
      << QString::number(s.GetEconomiesAdmissibles()) << num(s.GetAppuiTotal());
    QStringList mesures;
    for (const auto *m : s.MesureImplantee().Values())
        mesures << "  " + mesureLine(*m);
    // Makes the text independent of the order in which the measures are stored. Two entries of one
    // measure, such as 300002 in fullProject, are ordered by the rest of their line.
    std::sort(mesures.begin(), mesures.end());
    return f.join(QLatin1Char('|')) + QLatin1Char('\n') + mesures.join(QLatin1Char('\n'));
}

} // namespace

// Buildings keep the project's order, so a change in that order counts as a difference. Filename,
// DBID and the modified flag are left out; a test that cares about them must check them
// separately.
QString describe(const TGxTavProject &project)
{
    QStringList lines;
    lines << QStringList{project.NoDossier(),
                         QString::number(project.GxProg()),
                         QString::number(project.IsSealed()),
                         QString::number(project.IsConfirmedByUser()),
                         QString::number(project.EconomiesAdmissiblesTotal()),
                         num(project.GetAppuiTotal())}
                 .join(QLatin1Char('|'));
    for (const auto &site : project.Sites())
        lines << siteLines(project, *site);
    return lines.join(QLatin1Char('\n'));
}

// Each step needs the one before it: the directory holds the file, the file is opened read-only
// with the key it was written with, and the catalogue is initialised from that connection.
void ProjectFileTest::SetUpTestSuite()
{
    s_catalogueDir = std::make_unique<QTemporaryDir>();
    const QString file = buildEncryptedDatabase(
        *s_catalogueDir, QStringLiteral("TavData.sdb"),
        {referenceSchemaPath(), QStringLiteral("file/catalogue_data.sql")}, CatalogueKey);
    s_reference = std::make_unique<db::Database>(file, db::OpenMode::ReadOnly, CatalogueKey);
    s_catalogue = std::make_unique<TGxTavCatalogue>(*s_reference);
    s_catalogue->Initialize();
}

// Reverse of the setup: the catalogue goes before the database it was built on, and the database
// before its directory, since a file still open can block deletion on Windows.
void ProjectFileTest::TearDownTestSuite()
{
    s_catalogue.reset();
    s_reference.reset();
    s_catalogueDir.reset();
}

void ProjectFileTest::SetUp()
{
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a usable
    // directory.
    ASSERT_TRUE(dir.isValid());
    context = makeContext(QStringLiteral("Gx-Orn"), QStringLiteral("1.0"));
}

// The context gets the fixture's own dialogs object, which is how a test can read the messages
// afterwards. The C locale keeps results independent of the machine's regional settings.
std::unique_ptr<TGxTavProjectContext> ProjectFileTest::makeContext(const QString &prog,
                                                                   const QString &version)
{
    return std::unique_ptr<TGxTavProjectContext>(
        new TGxTavProjectContext{*s_catalogue, dialogs, prog, version, ProjectKey,
                                 editionInfo(TGxAppTavProgrammeMode::ORN), QLocale::c()});
}

std::unique_ptr<TGxTavProject> ProjectFileTest::newProject(TGxProgramme programme)
{
    auto project = std::make_unique<TGxTavProject>(*context);
    project->SetGxProg(programme);
    return project;
}

std::unique_ptr<TGxTavProject> ProjectFileTest::load(const QString &file, bool &ok)
{
    auto project = std::make_unique<TGxTavProject>(*context);
    ok = project->LoadFromFile(file);
    return project;
}

TGxTavSite &ProjectFileTest::addSite(TGxTavProject &project, TGxTavNature nature, TGxTavSource source,
                                     double area)
{
    TGxTavSite &site = project.AddSite();
    // The new building is already counted in Sites(), so the first one gets number 1 and the name
    // "Bâtiment 1".
    site.No = int(project.Sites().size());
    site.Name = QStringLiteral("Bâtiment %1").arg(site.No);
    site.Nature = nature;
    site.Source = source;
    site.Area = area;
    return site;
}

// The order matters: MesureInfo is set before the setter runs, because setters look up their
// choice in it, and the inputs are filled before Ajouter, which computes from them. Ownership then
// passes to the building.
TGxTavMesureImplantee &
ProjectFileTest::addMesure(TGxTavSite &site, int mesureId,
                           const std::function<void(TGxTavMesureImplantee &)> &setInputs)
{
    auto mesure = std::make_unique<TGxTavMesureImplantee>();
    mesure->MesureInfo = catalogue().CategorieMesure().FindMesureByID(mesureId);
    // Stops at a wrong ID here, before a setter follows the null pointer.
    if (!mesure->MesureInfo)
        throw std::logic_error("mesure absente du catalogue de test");
    setInputs(*mesure);
    return *site.MesureImplantee().Ajouter(std::move(mesure));
}

// The interrupted save test counts the rows this project produces: tag 1, project 2, first
// building 3 with its five measures at 4 to 8, second building 9 with its six at 10 to 15, and one
// selection at 16. Adding or removing a building, a measure or a written selection shifts those
// numbers, and the cases there must follow.
std::unique_ptr<TGxTavProject> ProjectFileTest::fullProject()
{
    using E = TGxTavTypeEnergie;
    using U = TGxTavTypeEnergieUnit;
    const auto &cat = catalogue();
    auto project = newProject(1);
    project->SetNoDossier(QStringLiteral("SI-2024-017"));
    project->SetIsConfirmedByUser(true);

    TGxTavSite &plant =
        addSite(*project, TGxTavNature::tavnBatimentExistant, TGxTavSource::tavsCombustible, 8000);
    plant.Name = QStringLiteral("Usine — bâtiment A");
    plant.Address = QStringLiteral("1200, boulevard de l’Industrie");
    plant.City = QStringLiteral("Saint-Hyacinthe");
    plant.PostalCode = QStringLiteral("J2S 8A9");
    // Indexed like Energies. The kWh figures are entered, not derived here: 50000 of gas goes with
    // 387500 kWh, a ratio of 7.75, and 300 of mazout with 2274, a ratio of 7.58. The "Autre"
    // measure below uses the same ratios.
    const int cons[] = {1200000, 50000, 0, 300};
    const int consKWh[] = {1200000, 387500, 0, 2274};
    for (int i = 0; i < 4; ++i) {
        plant.SetConsRef(Energies[i], cons[i]);
        plant.SetConsRefkWh(Energies[i], consKWh[i]);
    }
    addMesure(plant, 100001, [&](TGxTavMesureImplantee &m) {
        m.SaisiChoix = m.MesureInfo->SaisiInfo.fLstChoix.Find(101);
        m.Quantite = 40;
        m.ModeControl = cat.LstEclGainControl().Find(2);
        m.DescModele = QStringLiteral("Modèle HB-160");
        m.IsDLCPremium = true;
        m.TypeEspace = TGxTavTypeEspace::EspaceProductionNonRefrigere;
        m.HoraireOverride = true;
        m.HoraireAnnuelOverride = 7000;
        // The line break and the typed punctuation have to survive a save. describe writes them as
        // they are, so this measure covers two lines of text but is still sorted as one entry.
        m.HoraireJust = QStringLiteral("Trois quarts de travail,\nsept jours sur sept");
    });
    addMesure(plant, 100002, [&](TGxTavMesureImplantee &m) {
        m.SaisiValeur = 150;
        m.Quantite = 25;
        m.ModeControl = cat.LstEclGainControl().Find(1);
        m.TypeEspace = TGxTavTypeEspace::EspaceRefrigereMoyenneTemperature;
    });
    addMesure(plant, 100003, [&](TGxTavMesureImplantee &m) {
        m.SaisiValeur = 120;
        m.ModeControl = cat.LstEclGainControl().Find(3);
    });
    addMesure(plant, 100004, [&](TGxTavMesureImplantee &m) {
        m.SaisiChoix = m.MesureInfo->SaisiInfo.fLstChoix.Find(201);
        m.Quantite = 30;
    });
    addMesure(plant, 500002, [&](TGxTavMesureImplantee &m) {
        // With this mode on, the consumptions are inputs, so both units are filled for each
        // energy.
        m.ModeSaisiConsBrut = true;
        m.DescModele = QStringLiteral("Récupération de chaleur du compresseur");
        const double own[] = {1000, 200, 0, 50};
        const double kWh[] = {1000, 1550, 0, 379};
        for (int i = 0; i < 4; ++i) {
            m.SetConsommation(Energies[i], U::tavteuEnergy, own[i]);
            m.SetConsommation(Energies[i], U::tavteukWh, kWh[i]);
        }
    });

    TGxTavSite &depot =
        addSite(*project, TGxTavNature::tavnNouveauBatiment, TGxTavSource::tavsElectrique, 12000);
    depot.SetVocationID(25);
    depot.AppuiKWhBase = 0.10;
    depot.SetAppuiBonis(0.02);
    depot.SetAppuiSelectionner(101, true);
    depot.SetAppuiSelectionner(102, true); // not in the grid of new buildings: not written
    // Explicitly switched off, which must read back like a selection that was never made: it takes
    // no row in the file.
    depot.SetAppuiSelectionner(201, false);
    addMesure(depot, 300001, [](TGxTavMesureImplantee &m) { m.SaisiValeur = 40; });
    addMesure(depot, 300002, [](TGxTavMesureImplantee &m) { m.Quantite = 6; });
    // Same measure as the line above with another quantity: the two must remain separate entries
    // and not be merged or overwritten.
    addMesure(depot, 300002, [](TGxTavMesureImplantee &m) { m.Quantite = 2; });
    addMesure(depot, 400001, [](TGxTavMesureImplantee &m) { m.SaisiValeur = 35; });
    addMesure(depot, 600001, [](TGxTavMesureImplantee &m) { m.SaisiValeur = 2500; });
    addMesure(depot, 500001,
              [](TGxTavMesureImplantee &m) { m.SetConsommation(E::tavteElectricite, U::tavteukWh, 45000); });
    return project;
}

// Differs from fullProject in its file number, buildings and measures, so a save of one over the
// other cannot go unnoticed in a dump.
std::unique_ptr<TGxTavProject> ProjectFileTest::smallProject()
{
    auto project = newProject(1);
    project->SetNoDossier(QStringLiteral("SI-1"));
    TGxTavSite &site =
        addSite(*project, TGxTavNature::tavnBatimentExistant, TGxTavSource::tavsCombustible, 5000);
    site.SetAppuiSelectionner(101, true);
    addMesure(site, 100001, [this](TGxTavMesureImplantee &m) {
        m.SaisiChoix = m.MesureInfo->SaisiInfo.fLstChoix.Find(101);
        m.Quantite = 10;
        m.ModeControl = catalogue().LstEclGainControl().Find(2);
    });
    return project;
}

// Hidden entries and folders are included so that a leftover of any such kind shows up. Sorting by
// name lets tests compare with a fixed list.
QStringList ProjectFileTest::filesInDir() const
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Values are fetched by column name, so a query needs distinct names, with aliases where
// necessary. A query without rows gives an empty list.
QStringList rows(const QString &file, const QString &sql, const QByteArray &key)
{
    db::Database db(file, db::OpenMode::ReadOnly, key);
    auto query = db.prepare(sql);
    QStringList out;
    while (query.step()) {
        QStringList columns;
        for (int i = 0; i < query.columnCount(); ++i) {
            const QString name = query.columnName(i);
            columns << (query.isNull(name) ? QStringLiteral("NULL") : query.textValue(name));
        }
        out << columns.join(QLatin1Char('|'));
    }
    return out;
}

// The connection is local to the call, so it is gone before the test loads the altered file.
void execOn(const QString &file, const QString &sql, const QByteArray &key)
{
    db::Database db(file, db::OpenMode::ReadWrite, key);
    db.exec(sql);
}

ShellResult sqlcipherShell(const QString &file, const QByteArray &key, const QString &commands)
{
    QProcess shell;
    shell.start(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), file});
    // A shell that does not start within ten seconds yields the default result, with exit code -1
    // and empty texts.
    if (!shell.waitForStarted(10000))
        return {};
    // The key has to come before any command that reads the file. Quotes are doubled for the SQL
    // literal, so a'b is sent as 'a''b'; the copy is there because replace changes the array in
    // place.
    if (!key.isEmpty())
        shell.write("PRAGMA key='" + QByteArray(key).replace('\'', "''") + "';\n");
    shell.write(commands.toUtf8());
    // End of input is what makes the shell exit; without it the wait below would last its full
    // thirty seconds.
    shell.closeWriteChannel();
    shell.waitForFinished(30000);
    return {shell.exitCode(), QString::fromUtf8(shell.readAllStandardOutput()),
            QString::fromUtf8(shell.readAllStandardError())};
}

// Reads through the external shell and not db::Database, so the content is seen independently of
// the program's own database code. Only standard output is returned; call sqlcipherShell directly
// when the exit code or the error text matters.
QString dump(const QString &file)
{
    return sqlcipherShell(file, ProjectKey, QStringLiteral(".dump\n")).out;
}

} // namespace gx::test
