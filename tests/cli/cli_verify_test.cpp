// A printed report ties to its project file: the demonstration projects give the same reports on
// every run, after a save and after an export and import (HTML byte for byte, PDF text for text),
// and `verify` tells a report or a code of this file from one of another file, a tampered report
// and a mistyped code, in French and by its exit status.
#include "clirunner.h"

#include "buildinfo.h"
#include "support/testdatabase.h"

#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

CliResult run(const QStringList &arguments)
{
    return runCliOn(bundledReferenceDatabase(), QByteArray(build::DefaultReferenceDbPassword), arguments,
                    120000);
}

QString example(const char *name)
{
    return QStringLiteral(GX_SOURCE_DIR "/examples/") + QLatin1String(name) + QStringLiteral(".gxorn");
}

const char *const Examples[] = {"programme1-systemes-industriels", "programme2-batiments-prescriptif",
                                "programme3-batiments-sur-mesure"};

QString pdfText(const QString &pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

QString fingerprintOf(const QString &project)
{
    const CliResult info = run({QStringLiteral("info"), project});
    static const QRegularExpression code(QStringLiteral("Empreinte du projet : ([0-9A-F-]{19})"));
    return code.match(QString::fromUtf8(info.out)).captured(1);
}

class ReportsOfAFile : public ::testing::TestWithParam<const char *>
{
protected:
    CliFiles files;
};

TEST_P(ReportsOfAFile, SameEveryRunAfterASaveAndAfterAnExportAndImport)
{
    const QString original = example(GetParam());
    // Exported, then imported under the same name in another folder: saved and read anew, with new
    // identities for every measure.
    const QString json = files.path(QStringLiteral("projet.json"));
    ASSERT_EQ(run({QStringLiteral("export"), original, QStringLiteral("-o"), json}).exitCode, 0);
    const QString copy = files.path(QLatin1String(GetParam()) + QStringLiteral(".gxorn"));
    ASSERT_EQ(run({QStringLiteral("import"), json, QStringLiteral("-o"), copy}).exitCode, 0);
    const QString code = fingerprintOf(original);
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(fingerprintOf(copy), code);

    const bool pdf = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    for (const char *kind : {"saisie", "synthese"}) {
        const QStringList args{QStringLiteral("--kind"), QLatin1String(kind), QStringLiteral("-o"),
                               QStringLiteral("-")};
        const CliResult first = run(QStringList{QStringLiteral("report"), original} + args);
        ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
        EXPECT_TRUE(first.out.contains(code.toUtf8())) << kind;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(run(QStringList{QStringLiteral("report"), original} + args).out, first.out)
                << kind << " run " << i;
        EXPECT_EQ(run(QStringList{QStringLiteral("report"), copy} + args).out, first.out)
            << kind << " imported";

        // The report of the file verifies against it, and so does the one of the imported copy.
        const QString html = files.write(QStringLiteral("rapport.html"), first.out);
        const CliResult verified = run({QStringLiteral("verify"), copy, html});
        EXPECT_EQ(verified.exitCode, 0) << verified.out.toStdString() << verified.err.toStdString();

        if (!pdf)
            continue;
        QString text;
        for (const QString &project : {original, original, copy}) {
            const QString out = files.path(QStringLiteral("rapport.pdf"));
            ASSERT_EQ(run({QStringLiteral("report"), project, QStringLiteral("--kind"), QLatin1String(kind),
                           QStringLiteral("-o"), out})
                          .exitCode,
                      0);
            const QString now = pdfText(out);
            if (text.isNull()) {
                text = now;
                // Searchable: no ligature hides "fichier"; every page says what it is.
                EXPECT_TRUE(text.contains(QStringLiteral("Nom du fichier"))) << kind;
                EXPECT_TRUE(text.contains(QStringLiteral("Empreinte du projet : ") + code)) << kind;
                EXPECT_TRUE(text.contains(QStringLiteral("Page 1 de "))) << kind;
            } else {
                EXPECT_EQ(now.toStdString(), text.toStdString()) << kind;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ReportsOfAFile, ::testing::ValuesIn(Examples),
                         [](const auto &info) { return std::string(info.param).substr(0, 10); });

class Verify : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project = example(Examples[1]);
        other = example(Examples[2]);
        const CliResult made = run({QStringLiteral("report"), project, QStringLiteral("--kind"),
                                    QStringLiteral("synthese"), QStringLiteral("-o"), QStringLiteral("-")});
        ASSERT_EQ(made.exitCode, 0);
        report = made.out;
        code = fingerprintOf(project);
        ASSERT_FALSE(code.isEmpty());
    }
    QString project;
    QString other;
    QByteArray report;
    QString code;
    CliFiles files;
};

TEST_F(Verify, TellsWhetherAReportOrACodeBelongsToTheFile)
{
    QByteArray tampered = report;
    tampered.replace("Entrepôt Beaulieu", "Entrepôt Beaulieux");
    ASSERT_NE(tampered, report);
    QByteArray noCode = report;
    noCode.replace("gx-empreinte", "gx-autre");
    QString typed = code.toLower();
    typed.replace(QLatin1Char('-'), QLatin1Char(' '));
    QString mistyped = code;
    mistyped[0] = mistyped[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    const QString ours = files.write(QStringLiteral("ours.html"), report);
    const struct {
        const char *name;
        QStringList arguments;
        int status;
        const char *message; // in the output (0, 1) or on standard error (2)
    } cases[] = {
        {"own_report", {project, ours}, 0, "Le rapport correspond au projet"},
        {"report_of_another_file", {other, ours}, 1, "Le rapport ne correspond pas au projet"},
        {"tampered_report",
         {project, files.write(QStringLiteral("t.html"), tampered)},
         1,
         "il a été modifié"},
        {"report_without_code",
         {project, files.write(QStringLiteral("n.html"), noCode)},
         1,
         "ne porte pas d'empreinte"},
        {"code_from_the_page", {project, QStringLiteral("--empreinte"), code}, 0, "est celle du projet"},
        {"code_typed_loosely", {project, QStringLiteral("--empreinte=") + typed}, 0, "est celle du projet"},
        {"code_of_another_file",
         {other, QStringLiteral("--empreinte"), code},
         1,
         "n'est pas celle du projet"},
        {"code_mistyped", {project, QStringLiteral("--empreinte"), mistyped}, 1, "mal recopié"},
        {"code_too_short",
         {project, QStringLiteral("--empreinte"), code.left(14)},
         2,
         "empreinte mal formée"},
        {"report_and_code", {project, ours, QStringLiteral("--empreinte"), code}, 2, "soit un rapport HTML"},
        {"neither", {project}, 2, "soit un rapport HTML"},
    };
    for (const auto &c : cases) {
        const CliResult r = run(QStringList{QStringLiteral("verify")} + c.arguments);
        EXPECT_EQ(r.exitCode, c.status) << c.name;
        const QString said = c.status == 2 ? r.err : QString::fromUtf8(r.out);
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.message))) << c.name << ": " << said.toStdString();
    }
}

TEST_F(Verify, JsonSaysTheSameForAMachine)
{
    const QString ours = files.write(QStringLiteral("ours.html"), report);
    const CliResult same = run({QStringLiteral("verify"), QStringLiteral("--json"), project, ours});
    ASSERT_EQ(same.exitCode, 0);
    const QJsonObject o = same.json().object();
    EXPECT_EQ(o.value("correspond").toBool(false), true);
    EXPECT_EQ(o.value("contenuIdentique").toBool(false), true);
    EXPECT_EQ(o.value("empreinteProjet").toString(), code);
    EXPECT_EQ(o.value("empreinteDonnee").toString(), code);
    EXPECT_TRUE(o.value("message").toString().startsWith(QStringLiteral("Le rapport correspond")));

    const CliResult differs = run({QStringLiteral("verify"), QStringLiteral("--json"), other, ours});
    EXPECT_EQ(differs.exitCode, 1);
    EXPECT_EQ(differs.json().object().value("correspond").toBool(true), false);
    EXPECT_FALSE(differs.json().object().contains("contenuIdentique")) << "nothing compared";
    const CliResult byCode = run(
        {QStringLiteral("verify"), QStringLiteral("--json"), project, QStringLiteral("--empreinte"), code});
    EXPECT_EQ(byCode.exitCode, 0);

    // Each document as the published schema describes it (Debian's python3-jsonschema).
    QProcess validator;
    const QStringList documents{files.write(QStringLiteral("same.json"), same.out),
                                files.write(QStringLiteral("differs.json"), differs.out),
                                files.write(QStringLiteral("code.json"), byCode.out)};
    validator.start(QStringLiteral("python3"),
                    QStringList{QStringLiteral(GX_SOURCE_DIR "/tests/cli/validate_json.py"),
                                QStringLiteral(GX_SOURCE_DIR "/docs/schema/verify.schema.json")} +
                        documents);
    ASSERT_TRUE(validator.waitForFinished(60000));
    const QString verdicts = QString::fromUtf8(validator.readAllStandardOutput());
    EXPECT_EQ(
        verdicts.count(QRegularExpression(QStringLiteral("^valid\t"), QRegularExpression::MultilineOption)),
        3)
        << verdicts.toStdString() << validator.readAllStandardError().toStdString();
    EXPECT_FALSE(verdicts.contains(QStringLiteral("invalid"))) << verdicts.toStdString();
}

} // namespace
} // namespace gx::test
