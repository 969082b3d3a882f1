/*
 * Checks what the info command prints, and its exit status, on a catalogue built afresh for each
 * run. runInfo builds the encrypted database from the schema, the base rows and optional extra SQL
 * files, starts the tool on it and returns the exit code and both streams. Path and key travel in
 * environment variables here, with no --catalogue argument.
 */
#include "support/testdatabase.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

const QByteArray Key("clé-du-catalogue");

struct CliRun {
    // Stays -1 when the tool does not finish in time, a value neither test expects.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs "gx-orn-cli info" on a catalogue built from the test rows (plus extra files).
CliRun runInfo(const QStringList &extraSql)
{
    // Must live until the tool has ended, since the database lies in this folder, which is deleted
    // on return.
    QTemporaryDir dir;
    QStringList files{gx::test::referenceSchemaPath(), QStringLiteral("catalogue/catalogue.sql")};
    // Extra files go last in the list, after the schema and the rows they add to.
    for (const QString &extra : extraSql)
        files << QStringLiteral("catalogue/") + extra;
    const QString path = gx::test::buildEncryptedDatabase(dir, QStringLiteral("TavData.sdb"), files, Key);

    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Replaces any value inherited from the developer's environment.
    env.insert(QStringLiteral("GX_TAVDATA_PATH"), path);
    env.insert(QStringLiteral("GX_REFERENCE_DB_PASSWORD"), QString::fromUtf8(Key));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(GX_CLI_EXE), {QStringLiteral("info")});
    CliRun run;
    if (!cli.waitForFinished(30000))
        return run;
    run.exitCode = cli.exitCode();
    run.out = QString::fromUtf8(cli.readAllStandardOutput());
    run.err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

TEST(InfoCommand, CountsEverythingTheCatalogueHolds)
{
    const CliRun run = runInfo({});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    // The whole text is compared, order and final newline included, so a row added to
    // catalogue.sql changes a count here.
    EXPECT_EQ(run.out, QStringLiteral("Programmes : 3\n"
                                      "Vocations : 4\n"
                                      "Catégories de mesures : 8\n"
                                      "Mesures : 11\n"
                                      "Options de listes de choix (toutes mesures) : 6\n"
                                      "Modes de contrôle de l'éclairage : 3\n"
                                      "Classes d'appui : 2\n"
                                      "Grille d'appui, nouveaux bâtiments : 2 groupes, 2 éléments\n"
                                      "Grille d'appui, bâtiments existants : 3 groupes, 4 éléments\n"
                                      "Règles de validation : 3\n"
                                      "Lignes de coefficients (tblInfoEnvTherm) : 1\n"
                                      "Lignes de coefficients (tblInfoCVCA) : 4\n"
                                      "Lignes de coefficients (tblInfoRefrigeration) : 1\n"));
}

TEST(InfoCommand, ACatalogueThatCannotBeLoadedEndsWithStatus3)
{
    // The extra file adds a measure, 199, whose category 99 does not exist. Standard output must
    // stay empty: no count may appear before the load has failed.
    const CliRun run = runInfo({QStringLiteral("missing_category.sql")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(run.err.contains(QStringLiteral(
        "Erreur d'initialisation de Tav-Database : La catégorie 99 de la mesure 199 n'existe pas")))
        << run.err.toStdString();
}

} // namespace
