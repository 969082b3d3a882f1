// The published JSON schemas (docs/schema) against the tool: every document it writes is valid, and
// every document the schema refuses, the tool refuses too. The validator is Debian's
// python3-jsonschema, run by tests/cli/validate_json.py.

#include "clirunner.h"
#include "support/testdatabase.h"

#include "buildinfo.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

const QString SchemaDir = QStringLiteral(GX_SOURCE_DIR "/docs/schema/");
const QString ProjectSchema = SchemaDir + QStringLiteral("project.schema.json");
const QString ResultsSchema = SchemaDir + QStringLiteral("results.schema.json");

// Debian's interpreter first: python3-jsonschema installs there, whatever else is on the PATH.
QString python()
{
    const QString debian =
        QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return debian.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : debian;
}

// The verdict of the schema on each document: "valid" or "invalid\t<where>: <why>".
QMap<QString, QString> validate(const QString &schema, const QStringList &documents)
{
    QProcess validator;
    validator.start(python(),
                    QStringList{QStringLiteral(GX_SOURCE_DIR "/tests/cli/validate_json.py"), schema} +
                        documents);
    validator.waitForFinished(60000);
    const QString err = QString::fromUtf8(validator.readAllStandardError());
    if (validator.exitStatus() != QProcess::NormalExit || validator.exitCode() > 1)
        throw std::runtime_error("validator failed: " + err.toStdString());
    QMap<QString, QString> verdicts;
    for (const QString &line :
         QString::fromUtf8(validator.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        verdicts.insert(line.section('\t', 1, 1),
                        line.section('\t', 0, 0) + line.section('\t', 2).prepend('\t'));
    return verdicts;
}

void expectAllValid(const QString &schema, const QStringList &documents)
{
    const QMap<QString, QString> verdicts = validate(schema, documents);
    for (const QString &document : documents)
        EXPECT_TRUE(verdicts.value(document).startsWith(QStringLiteral("valid\t")))
            << document.toStdString() << ": " << verdicts.value(document).toStdString();
}

// The tool on the bundled catalogue with the delivered key, as a person installs it.
CliResult runBundled(const QStringList &arguments)
{
    return runCliOn(bundledReferenceDatabase(), QByteArray(build::DefaultReferenceDbPassword), arguments);
}

QString writeRun(const CliFiles &files, const QString &name, const CliResult &run)
{
    if (run.exitCode != 0)
        throw std::runtime_error(name.toStdString() + ": " + run.err.toStdString());
    return files.write(name, run.out);
}

TEST(CliSchema, EveryDocumentTheToolWritesIsValid)
{
    CliFiles files;
    QStringList projects;
    // The fuzz corpus seeds as kept, and as the tool computes them today.
    const QDir seeds(QStringLiteral(GX_SOURCE_DIR "/tests/fuzz/corpus/json"));
    for (const QString &seed : seeds.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        projects << seeds.filePath(seed);
        projects << writeRun(files, QStringLiteral("computed-") + seed,
                             runBundled({QStringLiteral("compute"), seeds.filePath(seed)}));
    }
    ASSERT_GE(projects.size(), 6) << "the seeds are there";
    // The example of the documentation, given and computed.
    const QString example = QStringLiteral(GX_SOURCE_DIR "/docs/examples/usine.json");
    projects << example
             << writeRun(files, QStringLiteral("usine.json"),
                         runBundled({QStringLiteral("compute"), example}));
    // The tests' fixture: computed, then through a project file and back.
    const QString sample = files.write(QStringLiteral("sample.json"), sampleProjectJson());
    projects << sample
             << writeRun(files, QStringLiteral("sample-out.json"),
                         runCli({QStringLiteral("compute"), sample}));
    const QString project = files.path(QStringLiteral("sample.gxorn"));
    ASSERT_EQ(runCli({QStringLiteral("import"), sample, QStringLiteral("-o"), project}).exitCode, 0);
    projects << writeRun(files, QStringLiteral("exported.json"), runCli({QStringLiteral("export"), project}));
    expectAllValid(ProjectSchema, projects);

    // check --json on two project files: the results document.
    const QString results =
        writeRun(files, QStringLiteral("results.json"),
                 runCli({QStringLiteral("check"), QStringLiteral("--json"), project, project}));
    expectAllValid(ResultsSchema, {results});
}

struct Refused {
    const char *name;
    QByteArray from; // replaced in the sample document
    QByteArray to;
};

// Documents the schema refuses, each one way of breaking the sample.
const Refused RefusedDocuments[] = {
    {"not_an_object", "", "[1, 2]"},
    {"other_format", "\"format\": \"gx-tav-project\"", "\"format\": \"autre\""},
    {"other_version", "\"formatVersion\": 1", "\"formatVersion\": 2"},
    {"no_programme", "\"gxProg\": 1,", ""},
    {"unknown_programme", "\"gxProg\": 1", "\"gxProg\": 4"},
    {"number_as_text", "\"noDossier\": \"ABCD-12345\"", "\"noDossier\": 12345"},
    {"number_for_a_boolean", "\"isSealed\": true", "\"isSealed\": 1"},
    {"sites_not_an_array", "\"sites\": [", "\"sites\": \"aucun\", \"autres\": ["},
    {"site_not_an_object", "\"sites\": [ {", "\"sites\": [ 1, {"},
    {"nature_out_of_range", "\"nature\": 2", "\"nature\": 3"},
    {"negative_source", "\"source\": 1", "\"source\": -1"},
    {"text_for_a_number", "\"area\": 5000.0", "\"area\": \"grand\""},
    {"fraction_in_a_whole_number", "\"vocationId\": -1", "\"vocationId\": -1.5"},
    {"three_energies", "\"consRef\": [0, 0, 0, 0]", "\"consRef\": [0, 0, 0]"},
    {"fractional_consumption", "\"consRefKWh\": [0, 0, 0, 0]", "\"consRefKWh\": [0, 0, 0.5, 0]"},
    {"consumption_beyond_32_bits", "\"consRefKWh\": [0, 0, 0, 0]", "\"consRefKWh\": [0, 0, 0, 3000000000]"},
    {"text_in_the_selection", "\"area\": 5000.0", "\"area\": 5000.0, \"appuiSelection\": [\"101\"]"},
    {"measure_not_an_object", "\"measures\": [", "\"measures\": [ \"100001\","},
    {"no_measure_id", "\"mesureId\": 600001, ", ""},
    {"fractional_choice", "\"saisiChoixId\": 101", "\"saisiChoixId\": 101.5"},
    {"space_type_out_of_range", "\"typeEspace\": 2", "\"typeEspace\": 4"},
    {"null_text", "\"descModele\": \"HB-200\"", "\"descModele\": null"},
    {"text_for_a_quantity", "\"quantite\": 40", "\"quantite\": \"40\""},
    {"short_energy_savings", "\"saisiValeur\": 1000", "\"saisiValeur\": 1000, \"consKWh\": [1]"},
};

TEST(CliSchema, WhatTheSchemaRefusesTheToolRefuses)
{
    CliFiles files;
    QStringList documents;
    for (const Refused &c : RefusedDocuments) {
        QByteArray json = sampleProjectJson();
        if (c.from.isEmpty()) {
            json = c.to;
        } else {
            ASSERT_TRUE(json.contains(c.from)) << c.name;
            json.replace(c.from, c.to);
        }
        documents << files.write(QString::fromLatin1(c.name) + QStringLiteral(".json"), json);
    }
    const QMap<QString, QString> verdicts = validate(ProjectSchema, documents);
    for (const QString &document : documents) {
        EXPECT_TRUE(verdicts.value(document).startsWith(QStringLiteral("invalid\t")))
            << document.toStdString() << " passes the schema";
        const CliResult run = runCli({QStringLiteral("compute"), document});
        EXPECT_EQ(run.exitCode, 1) << document.toStdString() << " passes the reader";
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CliSchema, WhatTheToolAcceptsWithoutResultsTheSchemaAccepts)
{
    // Inputs only, whole numbers in any notation, unknown keys: a consultant's document.
    CliFiles files;
    QByteArray sample = sampleProjectJson();
    sample.replace("\"area\": 5000.0", "\"area\": 5e3, \"commentaire\": \"inventaire 2026\"");
    sample.replace("\"quantite\": 40", "\"quantite\": 40.0, \"saisiValeur\": 4e1");
    const QStringList documents{files.write(QStringLiteral("minimal.json"), R"({"gxProg": 2})"),
                                files.write(QStringLiteral("notations.json"), sample)};
    expectAllValid(ProjectSchema, documents);
    for (const QString &document : documents)
        EXPECT_EQ(runCli({QStringLiteral("compute"), document}).exitCode, 0) << document.toStdString();
}

} // namespace
} // namespace gx::test
