// What check calls valid, export writes and import reads back: export → import → export gives the
// same document for every demonstration project and every project-file fixture, including a file
// whose building selects a support item that its grid does not hold.

#include "clirunner.h"
#include "support/testdatabase.h"

#include "buildinfo.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

const QByteArray BundledKey(build::DefaultReferenceDbPassword);
const QByteArray FixtureKey("cle-du-catalogue-de-test");

struct Catalogue {
    QString path;
    QByteArray key;
};

// Exports project, imports that document into a new file, exports the new file: both documents
// must be equal, and check must agree with the import.
void expectRoundTrip(const Catalogue &catalogue, const QString &project)
{
    SCOPED_TRACE(project.toStdString());
    const auto run = [&catalogue](const QStringList &arguments) {
        return runCliOn(catalogue.path, catalogue.key, arguments, 120000);
    };
    const CliResult checked = run({QStringLiteral("check"), QStringLiteral("--json"), project});
    ASSERT_EQ(checked.exitCode, 0) << checked.err.toStdString();
    const bool valid = checked.json().array().at(0).toObject().value(QStringLiteral("isValid")).toBool();

    CliFiles files;
    const CliResult first = run({QStringLiteral("export"), project});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QString json = files.write(QStringLiteral("premier.json"), first.out);
    const QString again = files.path(QStringLiteral("reimporte.gxorn"));
    const CliResult imported = run({QStringLiteral("import"), json, QStringLiteral("-o"), again});
    ASSERT_EQ(imported.exitCode, 0) << "what export writes, import reads: " << imported.err.toStdString();
    const CliResult second = run({QStringLiteral("export"), again});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(second.out, first.out);
    EXPECT_EQ(second.json().object().value(QStringLiteral("isValid")).toBool(), valid);
}

TEST(CliRoundTrip, EveryExampleGivesTheSameDocumentBack)
{
    const QDir examples(QStringLiteral(GX_SOURCE_DIR "/examples"));
    const QStringList projects = examples.entryList({QStringLiteral("*.gxorn")}, QDir::Files);
    ASSERT_GE(projects.size(), 3);
    for (const QString &name : projects)
        expectRoundTrip({bundledReferenceDatabase(), BundledKey}, examples.filePath(name));
}

TEST(CliRoundTrip, EveryProjectFileFixtureGivesTheSameDocumentBack)
{
    QTemporaryDir dir;
    // The project-file fixtures' catalogue, with the reference database's tag that it lacks.
    QFile tag(dir.filePath(QStringLiteral("tag.sql")));
    ASSERT_TRUE(tag.open(QIODevice::WriteOnly));
    tag.write("INSERT INTO tblNordavel (Gx_PROG, Gx_Version) VALUES ('Gx-Tav', '1.0');\n");
    tag.close();
    const Catalogue catalogue{
        buildEncryptedDatabase(
            dir, QStringLiteral("TavData.sdb"),
            {referenceSchemaPath(), QStringLiteral("file/catalogue_data.sql"), tag.fileName()}, FixtureKey),
        FixtureKey};
    const QByteArray projectKey(build::DefaultProjectDbPassword);
    const QString fixtures = testDataPath(QStringLiteral("file"));
    for (const QString &name : QDir(fixtures).entryList({QStringLiteral("project*.sql")}, QDir::Files))
        expectRoundTrip(catalogue, buildEncryptedDatabase(dir, name + QStringLiteral(".gxorn"),
                                                          {fixtures + QLatin1Char('/') + name}, projectKey));

    // The same building selecting one item of its grid and one that no grid holds: the file opens
    // and checks as before, and the stray item, which means nothing here, leaves every document.
    QFile stray(dir.filePath(QStringLiteral("stray.sql")));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write("INSERT INTO tblSiteAppuiItem (SiteAppuiItem_AppuiItemID, SiteAppuiItem_SiteID, "
                "SiteAppuiItem_Actif) VALUES (101, 1, 1), (999, 1, 1);\n");
    stray.close();
    const QString strayProject = buildEncryptedDatabase(
        dir, QStringLiteral("stray.gxorn"),
        {fixtures + QStringLiteral("/project_without_support_columns.sql"), stray.fileName()}, projectKey);
    expectRoundTrip(catalogue, strayProject);
    const CliResult exported =
        runCliOn(catalogue.path, catalogue.key, {QStringLiteral("export"), strayProject});
    const QJsonArray selection = exported.json()
                                     .object()
                                     .value(QStringLiteral("sites"))
                                     .toArray()
                                     .at(0)
                                     .toObject()
                                     .value(QStringLiteral("appuiSelection"))
                                     .toArray();
    EXPECT_EQ(selection, QJsonArray{101}) << exported.out.toStdString();
}

} // namespace
} // namespace gx::test
