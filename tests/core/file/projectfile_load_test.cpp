// Opening files: files that are not ours, files of another program or version, ids that the
// catalogue does not hold, and files of the format before the two support columns.
#include "projectfiletest.h"

#include "support/testdatabase.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace gx;
using namespace gx::test;

namespace
{

class ProjectFileLoad : public ProjectFileTest
{
protected:
    // A valid project file, for the cases that alter one.
    QString savedFile()
    {
        const QString file = path("projet.gxorn");
        auto project = fullProject();
        project->SaveToFile(file);
        return file;
    }

    // Loads the file and expects one message and no more, the given one. The project must not keep
    // the path of a file it refused.
    void expectRefusedWith(const QString &file, const QString &message)
    {
        // Starts as the opposite of what is expected, so a load that never set it would fail the
        // test.
        bool ok = true;
        auto project = load(file, ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(dialogs.messages(), QStringList{message});
        EXPECT_EQ(project->Filename, QString());
    }
};

// ---- Files that are not ours --------------------------------------------------------------------

struct ForeignFile {
    const char *name;
    // Returns the path to open. It receives the path of a freshly saved project: some cases damage
    // that file and return it, others ignore it and make their own in dir.
    std::function<QString(const QTemporaryDir &dir, const QString &valid)> make;
};

void PrintTo(const ForeignFile &c, std::ostream *out)
{
    *out << c.name;
}

// Replaces bytes in the middle of a file without changing its size, provided offset plus the bytes
// stay within it.
void overwrite(const QString &file, qint64 offset, const QByteArray &bytes)
{
    QFile f(file);
    // ReadWrite keeps the existing content; WriteOnly alone would empty the file first.
    f.open(QIODevice::ReadWrite);
    f.seek(offset);
    f.write(bytes);
}

const ForeignFile ForeignFiles[] = {
    {"PlainSqlite",
     [](const QTemporaryDir &dir, const QString &) {
         // The plain file even holds a program tag that is accepted in an encrypted one, so a
         // matching tag must not be enough to open it.
         const QString file = dir.filePath("clair.gxorn");
         sqlcipherShell(file, QByteArray(),
                        "CREATE TABLE tblNordavel (id_Nordavel INTEGER PRIMARY KEY autoincrement, "
                        "Gx_PROG VARCHAR(50), Gx_Version VARCHAR(50));"
                        "INSERT INTO tblNordavel (Gx_PROG, Gx_Version) VALUES ('Gx-Orn', '1.0');\n");
         QFile written(file);
         written.open(QIODevice::ReadOnly);
         EXPECT_TRUE(written.read(16).startsWith("SQLite format 3")); // really unencrypted
         return file;
     }},
    {"AnotherKey",
     [](const QTemporaryDir &dir, const QString &) {
         // The same script loads without trouble under ProjectKey in the older format test below,
         // so the key is the only thing wrong here.
         return buildEncryptedDatabase(dir, "autre-cle.gxorn", {"file/project_without_support_columns.sql"},
                                       "une autre clé");
     }},
    {"TextFile",
     [](const QTemporaryDir &dir, const QString &) {
         const QString file = dir.filePath("notes.gxorn");
         QFile f(file);
         f.open(QIODevice::WriteOnly);
         f.write("Bonjour, ceci est un texte.\n");
         return file;
     }},
    {"EmptyFile",
     [](const QTemporaryDir &dir, const QString &) {
         const QString file = dir.filePath("vide.gxorn");
         QFile f(file);
         // Opening for writing creates the file and nothing is written to it. SQLite takes a file
         // of zero bytes for a valid empty database, so the refusal cannot be left to the database
         // open alone.
         f.open(QIODevice::WriteOnly);
         return file;
     }},
    {"Directory",
     [](const QTemporaryDir &dir, const QString &) {
         QDir(dir.path()).mkdir("dossier.gxorn");
         return dir.filePath("dossier.gxorn");
     }},
    {"MissingFile", [](const QTemporaryDir &dir, const QString &) { return dir.filePath("absent.gxorn"); }},
    {"NamedPipe",
     [](const QTemporaryDir &dir, const QString &) {
         const QString file = dir.filePath("tube.gxorn");
         ::mkfifo(QFile::encodeName(file).constData(), 0600);
         // Nobody writes to this pipe: opening it for reading in the ordinary way would block for
         // ever, so a hang here means its type was not looked at first.
         return file;
     }},
    {"Truncated",
     [](const QTemporaryDir &, const QString &valid) {
         // The first half is untouched, so the file still begins like a good one and the loss lies
         // further on.
         QFile::resize(valid, QFileInfo(valid).size() / 2);
         return valid;
     }},
    {"Corrupted",
     [](const QTemporaryDir &, const QString &valid) {
         // The size does not change and the start of the file stays good; only the content in the
         // middle can give the damage away.
         overwrite(valid, QFileInfo(valid).size() / 2, QByteArray(64, '\x5a'));
         return valid;
     }},
    {"TriggerOnOurTable",
     [](const QTemporaryDir &, const QString &valid) {
         // The trigger does nothing but SELECT 1 and the data is intact: its presence on one of
         // the project's tables is enough for the refusal.
         execOn(valid, "CREATE TRIGGER trgSite AFTER UPDATE ON tblSite BEGIN SELECT 1; END;");
         return valid;
     }},
    {"ViewNamedLikeOurTable",
     [](const QTemporaryDir &, const QString &valid) {
         // The view answers a SELECT on the table's name and even offers its key column, so
         // finding the name proves nothing about what stands behind it.
         execOn(valid,
                "DROP TABLE tblSiteAppuiItem; CREATE VIEW tblSiteAppuiItem AS SELECT 1 AS id_SiteAppuiItem;");
         return valid;
     }},
    {"VirtualTableNamedLikeOurTable",
     [](const QTemporaryDir &, const QString &valid) {
         // SQLite lists a virtual table with the type 'table' in sqlite_master, so a check of the
         // name and type alone would let this one through.
         execOn(valid, "DROP TABLE tblSiteValidation; CREATE VIRTUAL TABLE tblSiteValidation USING fts3(x);");
         return valid;
     }},
};

class ProjectFileForeign : public ProjectFileLoad, public ::testing::WithParamInterface<ForeignFile>
{
};

// Each case starts from its own saved project and must end with the same general message, whatever
// is wrong with the file.
TEST_P(ProjectFileForeign, IsRefusedAsNotAProjectFile)
{
    const QString file = GetParam().make(dir, savedFile());
    expectRefusedWith(file, NotOursMessage);
}

INSTANTIATE_TEST_SUITE_P(Files, ProjectFileForeign, ::testing::ValuesIn(ForeignFiles),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Program tag --------------------------------------------------------------------------------

struct Tag {
    const char *name;
    const char *prog;
    const char *version;
    bool opens;
};

void PrintTo(const Tag &c, std::ostream *out)
{
    *out << c.name;
}

class ProjectFileTag : public ProjectFileLoad, public ::testing::WithParamInterface<Tag>
{
};

TEST_P(ProjectFileTag, OnlyThisProgramAndVersionOpenTheFile)
{
    // The file is written by the ordinary save under another program name or version, so the tag
    // is the only thing that sets it apart; load() then opens it in the fixture's own context.
    auto writerContext = makeContext(GetParam().prog, GetParam().version);
    TGxTavProject written(*writerContext);
    written.SetGxProg(1);
    const QString file = path("projet.gxorn");
    ASSERT_TRUE(written.SaveToFile(file));

    bool ok = false;
    load(file, ok);
    EXPECT_EQ(ok, GetParam().opens);
    if (!GetParam().opens) {
        // %1 and %2 each appear twice and are filled from the file's tag, not from the running
        // program: for OtherVersion the message speaks of version 1.1.
        const QString expected =
            QStringLiteral(
                "Ce fichier projet a été créé avec une autre version du progiciel, soit la version %1 "
                "%2, il ne peut donc être ouvert avec cette version du Gx-Orn\n\nUtilisez la version %2 "
                "du %1 avec laquelle vous avez créé ce fichier projet.")
                .arg(GetParam().prog, GetParam().version);
        EXPECT_EQ(dialogs.messages(), QStringList{expected});
    }
}

// Each refused tag differs from the accepted one in one part only, the name or the version, so
// both must be compared. The last row shows that the name is compared without regard to case.
const Tag Tags[] = {
    {"OtherEdition", "Gx-Tav", "1.0", false},
    {"OtherVersion", "Gx-Orn", "1.1", false},
    {"SameTagInOtherCase", "GX-ORN", "1.0", true},
};

INSTANTIATE_TEST_SUITE_P(Tags, ProjectFileTag, ::testing::ValuesIn(Tags),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Content that the catalogue or the file does not hold ---------------------------------------

struct BadContent {
    const char *name;
    const char *sql;
    const char *named; // what the message must name
};

void PrintTo(const BadContent &c, std::ostream *out)
{
    *out << c.name;
}

class ProjectFileBadContent : public ProjectFileLoad, public ::testing::WithParamInterface<BadContent>
{
};

// Alters a good file by SQL, then expects one message that names the offending id or column.
TEST_P(ProjectFileBadContent, IsShownWithItsIdAndTheFileIsNotOpened)
{
    const QString file = savedFile();
    execOn(file, GetParam().sql);

    bool ok = true;
    load(file, ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(QString::fromUtf8(GetParam().named)))
        << dialogs.messages().first().toStdString();
    // The file is a genuine project file with bad content, so the general refusal would mislead
    // the user.
    EXPECT_NE(dialogs.messages().first(), NotOursMessage);
}

// SQLite reads 9e999 as infinity, being past the range of a double. 9223372036854775807 is the
// largest 64-bit integer, and as a double it rounds up to 9223372036854775808, one past that
// range. The quantity of -9200000000000000000 still fits in 64 bits and must be refused all the
// same. MissingColumn rebuilds the table with its first two columns and its rows, so the first
// column found missing is the one named.
const BadContent BadContents[] = {
    {"UnknownVocation", "UPDATE tblSite SET Site_VocationID = 999 WHERE Site_No = 2", "999"},
    {"UnknownMeasure", "UPDATE tblMesureImplantee SET MeasureImplante_MesureID = 424242", "424242"},
    {"UnknownOption",
     "UPDATE tblMesureImplantee SET MeasureImplante_ChoixSaisi = 777 WHERE MeasureImplante_MesureID = 100001",
     "777"},
    {"UnknownControlMode",
     "UPDATE tblMesureImplantee SET MeasureImplante_ModeRegul = 88 WHERE MeasureImplante_MesureID = 100001",
     "88"},
    {"MeasureOfNoBuilding", "UPDATE tblMesureImplantee SET MeasureImplante_SiteID = 55", "55"},
    {"SelectionOfNoBuilding", "UPDATE tblSiteAppuiItem SET SiteAppuiItem_SiteID = 56", "56"},
    {"UnknownProgram", "UPDATE tblProject SET Project_GxProg = 9", "9"},
    {"InvalidNature", "UPDATE tblSite SET Site_NatureID = 7", "7"},
    {"NoProjectRow", "DELETE FROM tblProject", "aucun projet"},
    // Numbers that no save could write back, or that would reach the results as nonsense.
    {"InfiniteArea", "UPDATE tblSite SET site_Area = 9e999", "site_Area"},
    {"InfiniteEnteredValue", "UPDATE tblMesureImplantee SET MeasureImplante_ValSaisi = -9e999",
     "MeasureImplante_ValSaisi"},
    {"ConsumptionPastWhatASaveStores",
     "UPDATE tblMesureImplantee SET MeasureImplante_Cons_kWh_Elec = 9223372036854775807",
     "MeasureImplante_Cons_kWh_Elec"},
    {"QuantityPastWhatASaveStores",
     "UPDATE tblMesureImplantee SET MeasureImplante_Qte = -9200000000000000000", "MeasureImplante_Qte"},
    {"MissingColumn",
     "CREATE TABLE x AS SELECT id_MeasureImplante, MeasureImplante_SiteID FROM tblMesureImplantee;"
     "DROP TABLE tblMesureImplantee;"
     "CREATE TABLE tblMesureImplantee (id_MeasureImplante INTEGER PRIMARY KEY autoincrement, "
     "MeasureImplante_SiteID INTEGER);"
     "INSERT INTO tblMesureImplantee SELECT * FROM x; DROP TABLE x;",
     "MeasureImplante_MesureID"},
};

INSTANTIATE_TEST_SUITE_P(Contents, ProjectFileBadContent, ::testing::ValuesIn(BadContents),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Older format -------------------------------------------------------------------------------

TEST_F(ProjectFileLoad, FileWithoutTheSupportColumnsLoadsThemAsZero)
{
    // Built from a script and not by a save, since a save writes the two support columns.
    const QString file =
        buildEncryptedDatabase(dir, "ancien.gxorn", {"file/project_without_support_columns.sql"}, ProjectKey);
    bool ok = false;
    auto project = load(file, ok);
    ASSERT_TRUE(ok) << dialogs.messages().join("\n").toStdString();
    EXPECT_EQ(project->NoDossier(), "A-0042");
    EXPECT_TRUE(project->IsSealed());
    ASSERT_EQ(project->Sites().size(), 1u);
    const TGxTavSite &site = *project->Sites()[0];
    EXPECT_EQ(site.Name, "Usine de Lévis");
    // These are the values whose columns the file lacks: their absence must give 0 and not the
    // missing column error of the cases above.
    EXPECT_EQ(site.AppuiKWhBase, 0.0);
    EXPECT_EQ(site.AppuiKWhBonis(), 0.0);
    // Stored as read: no equivalent is derived on reading.
    EXPECT_EQ(site.GetConsRefkWh(TGxTavTypeEnergie::tavteGazNaturel), 7750);
    ASSERT_EQ(site.MesureImplantee().Count(), 1);
    // front() relies on the count asserted just before.
    const TGxTavMesureImplantee &mesure = *site.MesureImplantee().Values().front();
    EXPECT_EQ(mesure.GetEconomie(TGxTavTypeEconomie::tavteElectrique), 2150); // 700 × 3 + 50, recomputed
    EXPECT_EQ(mesure.GetEconomie(TGxTavTypeEconomie::tavteAdmissible), 1800);
}

} // namespace
