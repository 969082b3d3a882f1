// Saving and reading back: what the file holds, how it is laid out, and that a project comes back
// with the same inputs and the same recomputed results.
#include "projectfiletest.h"

#include <QDir>

using namespace gx;
using namespace gx::test;

namespace
{

class ProjectFileRoundTrip : public ProjectFileTest
{
};

// Checks both sides of the trip: what a save changes in the project in memory, then that the
// loaded project is described in the same way as the saved one.
TEST_F(ProjectFileRoundTrip, ProjectReadsBackWithTheSameInputsAndRecomputedResults)
{
    auto saved = fullProject();
    const QString file = path("projet.gxorn");
    ASSERT_TRUE(saved->SaveToFile(file));
    EXPECT_EQ(saved->Filename, file);
    EXPECT_FALSE(saved->IsModified());
    // The save hands the row ids back to the objects. Each save fills new tables, so the ids start
    // at 1 and follow the order of the buildings.
    EXPECT_EQ(saved->DBID, 1);
    EXPECT_EQ(saved->Sites()[0]->DBID, 1);
    EXPECT_EQ(saved->Sites()[1]->DBID, 2);

    bool ok = false;
    auto loaded = load(file, ok);
    ASSERT_TRUE(ok) << dialogs.messages().join("\n").toStdString();
    // A load that succeeds must not show the user anything, not even a warning.
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_EQ(describe(*loaded).toStdString(), describe(*saved).toStdString());
    EXPECT_EQ(loaded->Filename, file);
    EXPECT_FALSE(loaded->IsModified());
    EXPECT_EQ(loaded->Sites()[1]->VocationCalculID(), 1); // the alias still leads to its use
    // The first building has no vocation, and -1 must come back as it was and not as an unknown
    // id.
    EXPECT_EQ(loaded->Sites()[0]->VocationID(), -1);
    // Only selected items get a row in the file, so an item without one must read back as not
    // selected.
    EXPECT_FALSE(loaded->Sites()[1]->GetAppuiSelectionner(102));
}

// Compares the result columns with the values the model holds after the save, for programs that
// read the file without recomputing anything.
TEST_F(ProjectFileRoundTrip, ResultsAreWrittenForTheReader)
{
    auto project = fullProject();
    const QString file = path("projet.gxorn");
    ASSERT_TRUE(project->SaveToFile(file));

    const TGxTavSite &plant = *project->Sites()[0];
    const TGxTavSite &depot = *project->Sites()[1];
    // Doubles are compared as text with six significant digits on both sides: printf('%g') in
    // SQLite and QString::number(..., 'g', 6) here. A vocation of -1 has no name in the catalogue,
    // so its text is NULL.
    EXPECT_EQ(rows(file, "SELECT Site_VocationID, Site_Vocation, Site_Nature, printf('%g', site_AppuiTotal) "
                         "FROM tblSite"),
              QStringList({"-1|NULL|Bâtiment existant|" + QString::number(plant.GetAppuiTotal(), 'g', 6),
                           "25|Centre de distribution|Nouveau bâtiment|" +
                               QString::number(depot.GetAppuiTotal(), 'g', 6)}));
    // The one row is item 101 for building 2; its description and rate are copied into the row, so
    // a reader does not need the catalogue.
    EXPECT_EQ(rows(file, "SELECT SiteAppuiItem_AppuiItemID, SiteAppuiItem_SiteID, SiteAppuiItem_Actif, "
                         "AppuiItem_Desc, printf('%g', AppuiItem_ParKWh) FROM tblSiteAppuiItem"),
              QStringList{"101|2|1|Mise en service améliorée|0.01"});

    // Every measure row carries the savings and support the model held, and the catalogue name.
    QStringList expected;
    // Uses site->DBID, which the save has just set, as the building id expected in each measure
    // row.
    for (const auto &site : project->Sites()) {
        for (const auto *m : site->MesureImplantee().Values())
            expected << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                            .arg(site->DBID)
                            .arg(m->MesureInfo->ID)
                            .arg(m->MesureInfo->Nom)
                            .arg(m->GetEconomie(TGxTavTypeEconomie::tavteElectrique))
                            .arg(m->GetEconomie(TGxTavTypeEconomie::tavteCombustible))
                            .arg(m->GetEconomie(TGxTavTypeEconomie::tavteAdmissible))
                            .arg(QString::number(m->GetAppui(), 'g', 6));
    }
    QStringList written =
        rows(file, "SELECT MeasureImplante_SiteID, MeasureImplante_MesureID, MeasureImplante_Desc, "
                   "MeasureImplante_EcoElec, MeasureImplante_EcoComb, MeasureImplante_EcoAdm, "
                   "printf('%g', MeasureImplante_Appui) FROM tblMesureImplantee");
    // The query has no ORDER BY and the model has an order of its own, so both lists are sorted
    // and only their content counts.
    expected.sort();
    written.sort();
    EXPECT_EQ(written, expected);
}

TEST_F(ProjectFileRoundTrip, EmptyProjectWritesTheTagAndProjectRowsOnly)
{
    auto project = newProject(1);
    const QString file = path("vide.gxorn");
    ASSERT_TRUE(project->SaveToFile(file));

    // The project row reads, in column order: id 1, no number, program 1, not sealed,
    // Project_IsValid NULL, not confirmed by the user, Project_Appui NULL.
    EXPECT_EQ(rows(file, "SELECT * FROM tblNordavel"), QStringList{"1|Gx-Orn|1.0"});
    // An empty file number is stored as NULL; the reserved columns are never written.
    EXPECT_EQ(rows(file, "SELECT * FROM tblProject"), QStringList{"1|NULL|1|0|NULL|0|NULL"});
    // These tables must exist although they are empty: a count on a missing table would be an
    // error and not 0.
    for (const char *table : {"tblSite", "tblMesureImplantee", "tblSiteAppuiItem", "tblSiteValidation"})
        EXPECT_EQ(rows(file, QStringLiteral("SELECT count(*) FROM %1").arg(table)), QStringList{"0"})
            << table;

    bool ok = false;
    auto loaded = load(file, ok);
    ASSERT_TRUE(ok) << dialogs.messages().join("\n").toStdString();
    EXPECT_TRUE(loaded->Sites().empty());
}

TEST_F(ProjectFileRoundTrip, NumbersAreTruncatedTowardZeroAndTextsCutToTheirColumn)
{
    using U = TGxTavTypeEnergieUnit;
    auto project = newProject(1);
    // Cut to 20 characters although the column is declared VARCHAR(50): the limit is the save's
    // own, not the schema's.
    project->SetNoDossier(QString(25, QLatin1Char('N')));
    TGxTavSite &site =
        addSite(*project, TGxTavNature::tavnBatimentExistant, TGxTavSource::tavsCombustible, 1000);
    // The lengths lie around the limits: 150 and 101 are cut to 100, 100 stays whole, and 60 is
    // cut to 50.
    site.Name = QString(150, QLatin1Char('a'));
    site.Address = QString(101, QLatin1Char('b'));
    site.City = QString(100, QLatin1Char('c'));
    site.PostalCode = QString(60, QLatin1Char('d'));
    // 2.7 must be stored as 2, where rounding would give 3.
    addMesure(site, 300002, [](TGxTavMesureImplantee &m) { m.Quantite = 2.7; });
    addMesure(site, 500002, [](TGxTavMesureImplantee &m) {
        m.DescModele = QString(300, QLatin1Char('m'));
        m.HoraireJust = QString(1200, QLatin1Char('j'));
        // The pair 99.9 and -99.9 tells truncation from its neighbours: rounding would give 100
        // and -100, and rounding down would give -100 for the second. Truncation toward zero gives
        // 99 and -99.
        m.SetConsommation(TGxTavTypeEnergie::tavteElectricite, U::tavteuEnergy, 99.9);
        m.SetConsommation(TGxTavTypeEnergie::tavteGazNaturel, U::tavteukWh, -99.9);
    });
    const QString file = path("bornes.gxorn");
    ASSERT_TRUE(project->SaveToFile(file));

    EXPECT_EQ(rows(file, "SELECT length(Project_Number) FROM tblProject"), QStringList{"20"});
    EXPECT_EQ(rows(file, "SELECT length(Site_Name), length(Site_Address), length(Site_City), "
                         "length(Site_PostalCode) FROM tblSite"),
              QStringList{"100|100|100|50"});
    EXPECT_EQ(
        rows(file,
             "SELECT MeasureImplante_Qte FROM tblMesureImplantee WHERE MeasureImplante_MesureID = 300002"),
        QStringList{"2"});
    // A SQLite INTEGER column would keep 99.9 as a real number, so typeof confirms that a whole
    // number was stored.
    EXPECT_EQ(rows(file, "SELECT length(MeasureImplante_DescModele), length(MeasureImplante_Justificatif), "
                         "MeasureImplante_Cons_Brute_Elec, MeasureImplante_Cons_kWh_GazNat, "
                         "typeof(MeasureImplante_Cons_Brute_Elec) "
                         "FROM tblMesureImplantee WHERE MeasureImplante_MesureID = 500002"),
              QStringList{"200|1000|99|-99|integer"});
}

TEST_F(ProjectFileRoundTrip, SavingTwiceGivesTheSameContentAndSaveAsReplacesAnotherFile)
{
    auto project = fullProject();
    const QString file = path("projet.gxorn");
    ASSERT_TRUE(project->SaveToFile(file));
    // Compares the SQL text and not the bytes of the file: SQLCipher encrypts with random values,
    // so two saves of the same content differ on disk.
    const QString first = dump(file);
    // Without this check two empty dumps would compare as equal and the test would prove nothing.
    ASSERT_TRUE(first.contains("INSERT INTO \"tblMesureImplantee\"")) << first.toStdString();

    ASSERT_TRUE(project->SaveToFile(file));
    EXPECT_EQ(dump(file), first);
    EXPECT_EQ(filesInDir(), QStringList{"projet.gxorn"}); // no ".bak", no temporary file

    auto other = smallProject();
    const QString otherFile = path("autre.gxorn");
    ASSERT_TRUE(other->SaveToFile(otherFile));
    ASSERT_TRUE(project->SaveToFile(otherFile));
    // Equal to the dump of the first file, ids included, so no row of the project that was there
    // before remains.
    EXPECT_EQ(dump(otherFile), first);
    // After saving under another name the project belongs to the new file; the first one stays in
    // the folder.
    EXPECT_EQ(project->Filename, otherFile);
    EXPECT_EQ(filesInDir(), QStringList({"autre.gxorn", "projet.gxorn"}));
}

// The layout that readers of the file rely on, read back by the sqlcipher shell itself.
TEST_F(ProjectFileRoundTrip, SchemaAsReadByTheSqlcipherShellWithThePassword)
{
    struct Table {
        const char *name;
        QStringList columns; // "name type", in order; the first is the key
    };
    // The order counts twice: the columns within each table, and the tables themselves, which are
    // compared with their order of creation.
    const Table expected[] = {
        {"tblNordavel", {"id_Nordavel INTEGER", "Gx_PROG VARCHAR(50)", "Gx_Version VARCHAR(50)"}},
        {"tblProject",
         {"id_Project INTEGER", "Project_Number VARCHAR(50)", "Project_GxProg INTEGER",
          "Project_IsSealed BIT", "Project_IsValid BIT", "Project_IsConfirmedByUser BIT",
          "Project_Appui FLOAT"}},
        {"tblSite",
         {"id_Site INTEGER",
          "Site_No INTEGER",
          "Site_Name VARCHAR(100)",
          "Site_Address VARCHAR(100)",
          "Site_City VARCHAR(100)",
          "Site_PostalCode VARCHAR(50)",
          "Site_VocationID INTEGER",
          "Site_NatureID INTEGER",
          "Site_EnergySourceID INTEGER",
          "site_Area FLOAT",
          "site_ConsElec INTEGER",
          "site_ConsNatGas INTEGER",
          "site_ConsProp INTEGER",
          "site_ConsMaz INTEGER",
          "site_ConskWhElec INTEGER",
          "site_ConskWhNatGas INTEGER",
          "site_ConskWhProp INTEGER",
          "site_ConskWhMaz INTEGER",
          "site_AppuiParkWhBase Float",
          "site_AppuiParkWhBonis Float",
          "site_AppuiTotal Float",
          "Site_Vocation VARCHAR(50)",
          "Site_Nature VARCHAR(50)"}},
        {"tblMesureImplantee",
         {"id_MeasureImplante INTEGER",
          "MeasureImplante_SiteID INTEGER",
          "MeasureImplante_MesureID INTEGER",
          "MeasureImplante_Desc VARCHAR(250)",
          "MeasureImplante_ValSaisi FLOAT",
          "MeasureImplante_ChoixSaisi INTEGER",
          "MeasureImplante_Qte INTEGER",
          "MeasureImplante_DescModele VARCHAR(200)",
          "MeasureImplante_ModeRegul INTEGER",
          "MeasureImplante_IsDLCPremium BIT",
          "MeasureImplante_TypeEspace INTEGER",
          "MeasureImplante_HoraireIsOverride BIT",
          "MeasureImplante_HoraireAnnuel INTEGER",
          "MeasureImplante_Justificatif VARCHAR(1000)",
          "MeasureImplante_Cons_InputIsBrute BIT",
          "MeasureImplante_Cons_Brute_Elec INTEGER",
          "MeasureImplante_Cons_Brute_GazNat INTEGER",
          "MeasureImplante_Cons_Brute_Propane INTEGER",
          "MeasureImplante_Cons_Brute_Mazout INTEGER",
          "MeasureImplante_Cons_kWh_Elec INTEGER",
          "MeasureImplante_Cons_kWh_GazNat INTEGER",
          "MeasureImplante_Cons_kWh_Propane INTEGER",
          "MeasureImplante_Cons_kWh_Mazout INTEGER",
          "MeasureImplante_EcoElec INTEGER",
          "MeasureImplante_EcoComb INTEGER",
          "MeasureImplante_EcoAdm INTEGER",
          "MeasureImplante_Appui FLOAT"}},
        {"tblSiteAppuiItem",
         {"id_SiteAppuiItem INTEGER", "SiteAppuiItem_AppuiItemID INTEGER", "SiteAppuiItem_SiteID INTEGER",
          "SiteAppuiItem_Actif BIT", "AppuiItem_Desc NVARCHAR(250)", "AppuiItem_ParKWh Float"}},
        {"tblSiteValidation",
         {"id_SiteValidation INTEGER", "SiteValidation_ValidationID INTEGER",
          "SiteValidationStatus INTEGER"}},
    };
    auto project = newProject(1);
    const QString file = path("schema.gxorn");
    ASSERT_TRUE(project->SaveToFile(file));

    // Each kind of output line gets its own mark so that one stream can be split again: '=' for a
    // table name in creation order, '#' for the table whose description follows, "sql " for its
    // CREATE statement. sqlite_sequence is left out because SQLite adds it by itself for
    // autoincrement keys.
    QString commands = QStringLiteral(".mode list\n.separator |\n"
                                      "SELECT '=' || name FROM sqlite_master WHERE type = 'table' "
                                      "AND name <> 'sqlite_sequence' ORDER BY rowid;\n");
    for (const Table &t : expected)
        commands +=
            QStringLiteral("SELECT '#%1'; PRAGMA table_info(%1); SELECT 'sql ' || sql FROM sqlite_master "
                           "WHERE name = '%1';\n")
                .arg(t.name);
    const ShellResult shell = sqlcipherShell(file, ProjectKey, commands);
    ASSERT_EQ(shell.exitCode, 0) << shell.err.toStdString();

    QStringList tableOrder;
    QMap<QString, QStringList> columns;
    QMap<QString, QString> sql;
    // The table named by the last '#' line; the column and "sql " lines that follow belong to it.
    QString current;
    // Works line by line, so it relies on each CREATE statement being on a single line: a
    // continuation line would be taken for a column.
    for (const QString &line : shell.out.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('='))
            tableOrder << line.mid(1);
        else if (line.startsWith('#'))
            current = line.mid(1);
        else if (line.startsWith("sql "))
            sql[current] = line.mid(4);
        else if (!current.isEmpty()) {
            // For example "0|id_Site|INTEGER|0||1" becomes "id_Site INTEGER".
            const QStringList f = line.split('|'); // cid|name|type|notnull|default|pk
            columns[current] << f.value(1) + ' ' + f.value(2);
        }
    }
    QStringList expectedOrder;
    for (const Table &t : expected) {
        expectedOrder << t.name;
        EXPECT_EQ(columns.value(t.name), t.columns) << t.name;
        // Takes the name before the first space: "id_Site INTEGER" gives "id_Site".
        const QString key = t.columns.first().section(' ', 0, 0);
        // table_info shows that a column is the key but not that it is autoincrement, so that part
        // is looked up in the CREATE statement.
        EXPECT_TRUE(sql.value(t.name).contains(key + " INTEGER PRIMARY KEY autoincrement"))
            << sql.value(t.name).toStdString();
    }
    // Also fails if the save creates a table that is not in the list.
    EXPECT_EQ(tableOrder, expectedOrder);
}

// Tries the file in three ways: through the shell without a key, through the database layer with
// another password, and as raw bytes.
TEST_F(ProjectFileRoundTrip, FileIsUnreadableWithoutThePassword)
{
    auto project = smallProject();
    const QString file = path("projet.gxorn");
    ASSERT_TRUE(project->SaveToFile(file));

    const ShellResult withoutKey =
        sqlcipherShell(file, QByteArray(), "SELECT count(*) FROM sqlite_master;\n");
    // Without the key the encrypted header is not recognised as SQLite's, so the shell reports an
    // error instead of a count.
    EXPECT_TRUE(withoutKey.err.contains("not a database")) << withoutKey.err.toStdString();
    EXPECT_FALSE(withoutKey.out.contains("Gx-Orn"));
    EXPECT_THROW(rows(file, "SELECT * FROM tblNordavel", "autre mot de passe"), db::DbError);

    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // Encryption has to cover the header as well as the pages: neither the usual SQLite signature
    // nor a table name from the schema may be readable in the bytes.
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("tblNordavel"));
}

} // namespace
