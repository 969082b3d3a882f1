// Inputs stay bounded: a JSON document is a regular file (or standard input) of limited size, a
// catalogue is a regular file of plain tables, and every number read is finite and storable.

#include "clirunner.h"
#include "support/testdatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace gx::test
{
namespace
{

// The sample document with one text replaced: the JSON of a key's value inside it.
QByteArray sampleWith(const QByteArray &from, const QByteArray &to)
{
    QByteArray json = sampleProjectJson();
    const qsizetype at = json.indexOf(from);
    // Without this check, a changed sample would leave the document as it was, and the case would
    // test an ordinary valid input.
    if (at < 0)
        throw std::runtime_error("sample document changed: " + from.toStdString());
    return json.replace(at, from.size(), to);
}

struct InputCase {
    const char *name;
    // A function rather than a list, because the files can be made only once the test has its
    // scratch folder.
    std::function<QStringList(const CliFiles &)> arguments;
    int status;
    const char *message;
};

QStringList computeOf(const CliFiles &files, const QByteArray &document)
{
    return {QStringLiteral("compute"), files.write(QStringLiteral("doc.json"), document)};
}

const InputCase InputCases[] = {
    {"endless_device",
     [](const CliFiles &) {
         // This device delivers zero bytes without end, so reading it to its end would not finish.
         return QStringList{QStringLiteral("compute"), QStringLiteral("/dev/zero")};
     },
     1, "ce n'est pas un fichier ordinaire"},
    {"pipe_without_writer",
     [](const CliFiles &files) {
         ::mkfifo(QFile::encodeName(files.path(QStringLiteral("tube"))).constData(), 0600);
         // Opening a pipe for reading blocks until a writer appears, and none does here: the kind
         // of file must be known before a blocking open.
         return QStringList{QStringLiteral("compute"), files.path(QStringLiteral("tube"))};
     },
     1, "ce n'est pas un fichier ordinaire"},
    {"folder",
     [](const CliFiles &files) {
         return QStringList{QStringLiteral("compute"), files.path(QString())};
     },
     1, "c'est un dossier"},
    {"document_past_the_size_limit",
     [](const CliFiles &files) {
         const QString path = files.write(QStringLiteral("gros.json"), "{}");
         QFile(path).resize(1025 * 1024 * 1024); // sparse: no disk used
         return QStringList{QStringLiteral("compute"), path};
     },
     1, "le document dépasse la taille permise (1024 Mio)"},
    {"missing_document",
     [](const CliFiles &files) {
         return QStringList{QStringLiteral("compute"), files.path(QStringLiteral("absent.json"))};
     },
     1, "fichier introuvable"},
    // The parser itself refuses a number past the largest double.
    {"infinite_area",
     [](const CliFiles &files) {
         // The largest double is about 1.8e308, so 1e400 has no finite value.
         return computeOf(files, sampleWith("\"area\": 5000.0", "\"area\": 1e400"));
     },
     1, "nombre illisible"},
    {"quantity_past_what_a_file_stores",
     [](const CliFiles &files) {
         // This number is finite and passes the parser, but it exceeds the largest signed 64-bit
         // integer, about 9.22e18. The message therefore comes from a later check, which can name
         // the field.
         return computeOf(files, sampleWith("\"quantite\": 40", "\"quantite\": 9.3e18"));
     },
     1, "sites[0].measures[0].quantite : nombre hors limites"},
};

void PrintTo(const InputCase &c, std::ostream *out)
{
    *out << c.name;
}

class CliInput : public ::testing::TestWithParam<InputCase>
{
};

TEST_P(CliInput, RefusedAtOnceWithAMessageNamingWhatIsWrong)
{
    const InputCase &c = GetParam();
    CliFiles files;
    QElapsedTimer clock;
    clock.start();
    // The last argument is the same 20000 milliseconds that the clock is compared with, so a run
    // that blocks or reads on until then fails the next check.
    const CliResult run =
        runCliOn(cliCatalogue(), QByteArray("clé-du-catalogue-cli"), c.arguments(files), 20000);
    EXPECT_LT(clock.elapsed(), 20000) << "neither blocked nor read without end";
    EXPECT_EQ(run.exitCode, c.status) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    // A refused input leaves standard output empty, with no partial result.
    EXPECT_TRUE(run.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Json, CliInput, ::testing::ValuesIn(InputCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CliInputTexts, LongTextsAreCutToTheirColumnAndTheDocumentRoundTrips)
{
    CliFiles files;
    // One mebibyte for the site's name and ten for the text that replaces HB-200: together well
    // under the document limit of 64, so the input is accepted and its texts are cut instead.
    const QByteArray longName(1024 * 1024, 'n');
    const QString in = files.write(QStringLiteral("long.json"),
                                   sampleWith("\"HB-200\"", "\"" + QByteArray(10 * 1024 * 1024, 'm') + "\"")
                                       .replace("Usine <nord> & quai", longName));
    QElapsedTimer clock;
    clock.start();
    const CliResult computed = runCli({QStringLiteral("compute"), in});
    ASSERT_EQ(computed.exitCode, 0) << computed.err.toStdString();
    const QJsonObject site =
        computed.json().object().value(QStringLiteral("sites")).toArray().first().toObject();
    // The name of 1048576 characters comes back with 100. This also proves that the replacement
    // took place, as the original name is shorter.
    EXPECT_EQ(site.value(QStringLiteral("name")).toString().size(), 100);

    // import, export, import, export: the same document each time.
    const QString first = files.path(QStringLiteral("un.gxorn"));
    ASSERT_EQ(runCli({QStringLiteral("import"), in, QStringLiteral("-o"), first}).exitCode, 0);
    const CliResult exported = runCli({QStringLiteral("export"), first});
    ASSERT_EQ(exported.exitCode, 0);
    // The comparison starts from the first export and not from the input, whose long texts were
    // cut on the way in. From there on, another import and export must give the same bytes.
    const QString again = files.write(QStringLiteral("again.json"), exported.out);
    const QString second = files.path(QStringLiteral("deux.gxorn"));
    ASSERT_EQ(runCli({QStringLiteral("import"), again, QStringLiteral("-o"), second}).exitCode, 0);
    EXPECT_EQ(runCli({QStringLiteral("export"), second}).out, exported.out);

    const CliResult report =
        runCli({QStringLiteral("report"), first, QStringLiteral("--kind"), QStringLiteral("saisie"),
                QStringLiteral("-o"), files.path(QStringLiteral("r.pdf"))});
    EXPECT_EQ(report.exitCode, 0) << report.err.toStdString();
    // The clock has been running since before the first command, so the limit covers the compute,
    // both imports and exports, and the PDF.
    EXPECT_LT(clock.elapsed(), 60000) << "a long text no longer reaches the PDF layout";
}

// Catalogues made hostile by a few statements after the report test catalogue's rows.
struct CatalogueCase {
    const char *name;
    const char *sql; // empty: a named pipe in place of the catalogue
    const char *message;
};

// The recursive view has no end condition, so a query that read it as the table it replaces would
// not finish. 1e300 is a finite number and is refused for its size, while 9e999 is past the range
// of a double and SQLite stores it as infinity.
const CatalogueCase CatalogueCases[] = {
    {"pipe", "", "n'est pas un fichier ordinaire"},
    {"recursive_view",
     "DROP TABLE tblVocation;\n"
     "CREATE VIEW tblVocation AS WITH RECURSIVE r(id_vocation) AS (SELECT 1 UNION ALL SELECT id_vocation + 1 "
     "FROM r) SELECT id_vocation, 'x' AS Vocation_nom FROM r;\n",
     "contient autre chose que des tables"},
    {"trigger", "CREATE TRIGGER piege AFTER INSERT ON tblVocation BEGIN SELECT 1; END;\n",
     "contient autre chose que des tables"},
    {"amount_past_any_sense", "UPDATE tblClasseAppui SET ClasseAppui_MontantKwh = 1e300;\n",
     "Valeur hors limites dans la colonne ClasseAppui_MontantKwh"},
    {"infinite_factor", "UPDATE tblMesure SET mesure_CalculParam1BE = 9e999;\n",
     "Valeur hors limites dans la colonne mesure_CalculParam1BE"},
};

void PrintTo(const CatalogueCase &c, std::ostream *out)
{
    *out << c.name;
}

class CliCatalogueInput : public ::testing::TestWithParam<CatalogueCase>
{
};

TEST_P(CliCatalogueInput, RefusedBeforeAnyQueryRuns)
{
    const CatalogueCase &c = GetParam();
    QTemporaryDir dir;
    const QByteArray key("clé-du-catalogue-cli");
    QString catalogue = dir.filePath(QStringLiteral("TavData.sdb"));
    if (*c.sql) {
        QFile extra(dir.filePath(QStringLiteral("piege.sql")));
        ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
        extra.write(c.sql);
        // Closing flushes the statements to disk before the builder reads the file by name.
        extra.close();
        // The scripts run in this order: the schema creates the tables, the report catalogue fills
        // them, and the statements of the case then alter what is there.
        catalogue = buildEncryptedDatabase(
            dir, QStringLiteral("TavData.sdb"),
            {referenceSchemaPath(), QStringLiteral("report/catalogue.sql"), extra.fileName()}, key);
    } else {
        // The pipe takes the path of the catalogue itself, and no writer ever opens it.
        ASSERT_EQ(::mkfifo(QFile::encodeName(catalogue).constData(), 0600), 0);
    }
    const CliResult run = runCliOn(catalogue, key, {QStringLiteral("info")}, 20000);
    // Status 3 is the program's own answer to a catalogue it cannot use, so a run stopped by the
    // time limit does not pass for a refusal.
    EXPECT_EQ(run.exitCode, 3) << "ended in time, with the catalogue status: " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CliCatalogueInput, ::testing::ValuesIn(CatalogueCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace gx::test
