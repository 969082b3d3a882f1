// check and report end to end, the exit statuses, and files that are not project files.

#include "clirunner.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

// Imports the sample project into a file of the folder and returns its path.
QString sampleProjectFile(const CliFiles &files, const QString &name = QStringLiteral("projet.gxorn"))
{
    // Each call rewrites the same sample.json, so several projects made in one folder, such as
    // a.gxorn and b.gxorn, hold the same data under different names.
    const QString in = files.write(QStringLiteral("sample.json"), sampleProjectJson());
    const QString path = files.path(name);
    const CliResult run = runCli({QStringLiteral("import"), in, QStringLiteral("-o"), path});
    // The ASSERT macros return without a value and so cannot be used in a function that returns a
    // string; throwing still ends the calling test as failed.
    if (run.exitCode != 0)
        throw std::runtime_error("import failed: " + run.err.toStdString());
    return path;
}

TEST(CliCheck, OneLinePerFileAndAForeignFileReportedWithoutStoppingTheOthers)
{
    CliFiles files;
    const QString a = sampleProjectFile(files, QStringLiteral("a.gxorn"));
    const QString b = sampleProjectFile(files, QStringLiteral("b.gxorn"));
    const QString foreign = files.write(QStringLiteral("texte.gxorn"), "Ceci est un simple texte.\n");

    // The foreign file stands between the two projects on purpose: a line for b proves that the
    // run went on after the failure.
    const CliResult run = runCli({QStringLiteral("check"), a, foreign, b});
    EXPECT_EQ(run.exitCode, 1) << "one file could not be opened";
    EXPECT_TRUE(run.err.contains(foreign + QStringLiteral(" : Ceci n’est pas un fichier Gx-Orn")))
        << run.err.toStdString();
    QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header, a and b. The foreign file gets a message on standard error and no line here.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.takeFirst(), QStringLiteral("fichier\tprogramme\tbâtiments\tkWh admissibles\tappui "
                                                "$\tadmissible\tvalide\tproblèmes"));
    const QStringList fields = lines[0].split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 8);
    EXPECT_EQ(fields[0], a);
    EXPECT_EQ(fields[1], QStringLiteral("1")) << "program";
    EXPECT_EQ(fields[2], QStringLiteral("1")) << "buildings";
    EXPECT_GT(fields[3].toInt(), 0) << "admissible kWh";
    EXPECT_EQ(fields[5], QStringLiteral("oui")) << "admissible";
    // The header was taken off above, so index 1 is the second result: lines follow the order of
    // the arguments.
    EXPECT_TRUE(lines[1].startsWith(b + QLatin1Char('\t')));

    // The same two projects without the foreign file give status 0, so the 1 above came from that
    // file alone.
    EXPECT_EQ(runCli({QStringLiteral("check"), a, b}).exitCode, 0);
}

TEST(CliCheck, JsonGivesTheResultPartOfEachDocument)
{
    CliFiles files;
    const QString a = sampleProjectFile(files);
    const CliResult run = runCli({QStringLiteral("check"), QStringLiteral("--json"), a});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray results = run.json().array();
    ASSERT_EQ(results.size(), 1);
    const QJsonObject result = results[0].toObject();
    EXPECT_EQ(result.value(QStringLiteral("file")).toString(), a);
    EXPECT_TRUE(result.contains(QStringLiteral("economiesAdmissiblesTotal")));
    EXPECT_TRUE(result.contains(QStringLiteral("problems")));
    const QJsonObject site = result.value(QStringLiteral("sites")).toArray().first().toObject();
    EXPECT_TRUE(site.contains(QStringLiteral("appuiTotal")));
    // The measures are input data of a site; their absence shows that the output is not the whole
    // document.
    EXPECT_FALSE(site.contains(QStringLiteral("measures"))) << "results only";
}

TEST(CliReport, HtmlInTheChosenLocaleAndPdfWithoutADisplay)
{
    CliFiles files;
    const QString project = sampleProjectFile(files);
    const QString html = files.path(QStringLiteral("rapport.html"));
    // The locale goes before the command because it is a general option; an option such as
    // --edition placed after the command is refused with status 2.
    const CliResult run =
        runCli({QStringLiteral("--locale"), QStringLiteral("fr_CA"), QStringLiteral("report"), project,
                QStringLiteral("--kind"), QStringLiteral("saisie"), QStringLiteral("-o"), html});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(files.read(QStringLiteral("rapport.html")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<html>\n<head>\n<meta charset=\"utf-8\">\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("<title>Rapport de saisie : Projet ABCD-12345</title>")));
    // The site is named "Usine <nord> & quai" in the sample, so its markup characters must reach
    // the page as entities.
    EXPECT_TRUE(text.contains(QStringLiteral("Usine &lt;nord&gt; &amp; quai")));
    // The sample's area of 5000.0 is shown as 5, a no-break space (U+00A0), then 000. An ordinary
    // space in the expected text would not match.
    EXPECT_TRUE(text.contains(QStringLiteral("5") + QChar(0x00A0) + QStringLiteral("000 m²")))
        << "French (Canada) grouping";

    const QString synthese = files.path(QStringLiteral("synthese.html"));
    ASSERT_EQ(runCli({QStringLiteral("report"), project, QStringLiteral("--kind"), QStringLiteral("synthese"),
                      QStringLiteral("--analyse"), QStringLiteral("-o"), synthese})
                  .exitCode,
              0);
    const QString summary = QString::fromUtf8(files.read(QStringLiteral("synthese.html")));
    EXPECT_TRUE(summary.contains(QStringLiteral("<title>Rapport synthèse : Projet ABCD-12345</title>")));
    EXPECT_TRUE(summary.contains(QStringLiteral("<td>Économies admissibles</td>"))) << "analysis mode";

    // The command is the same as for HTML apart from --analyse; the extension of the output file
    // selects the format, .html or .pdf.
    const QString pdf = files.path(QStringLiteral("rapport.pdf"));
    const CliResult printed = runCli({QStringLiteral("report"), project, QStringLiteral("--kind"),
                                      QStringLiteral("synthese"), QStringLiteral("-o"), pdf});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    // Standard error must be empty too, so a warning printed during a successful PDF run also
    // fails the test.
    EXPECT_EQ(printed.err, QString());
    EXPECT_TRUE(files.read(QStringLiteral("rapport.pdf")).startsWith("%PDF-"));
}

// One command line with its expected exit status: 0 for success, 1 for a file that cannot be read
// or written, 2 for wrong usage, 3 for a catalogue that cannot be used.
struct StatusCase {
    const char *name;
    QStringList arguments; // "@" stands for a scratch folder
    bool withCatalogue;
    int status;
    const char *message;
};

void PrintTo(const StatusCase &c, std::ostream *out)
{
    *out << c.name;
}

// Of the files named here, just in.json is created by the test. The usage cases name @/p.gxorn,
// which does not exist, and still expect 2 rather than 1: the arguments are judged before any file
// is opened. in.json also serves as a foreign catalogue and as a foreign project, and
// @/absent/out.json cannot be written because its folder does not exist.
const StatusCase StatusCases[] = {
    {"info", {"info"}, true, 0, ""},
    {"help", {"--help"}, true, 0, ""},
    {"no_command", {}, true, 2, "commande manquante"},
    {"unknown_command", {"imprimer"}, true, 2, "commande inconnue : imprimer"},
    {"report_without_kind", {"report", "@/p.gxorn", "-o", "@/r.html"}, true, 2, "--kind saisie"},
    {"report_other_extension",
     {"report", "@/p.gxorn", "--kind", "saisie", "-o", "@/r.txt"},
     true,
     2,
     ".html ou .pdf"},
    {"import_without_output", {"import", "@/in.json"}, true, 2, "demande l'option -o"},
    {"option_after_command",
     {"info", "--edition", "TAV"},
     true,
     2,
     "option inconnue ou mal placée : --edition"},
    {"unknown_edition", {"--edition", "XYZ", "info"}, true, 2, "édition inconnue : XYZ"},
    {"unknown_locale", {"--locale", "zz_QQ", "info"}, true, 2, "paramètres régionaux inconnus : zz_QQ"},
    {"missing_catalogue",
     {"--catalogue", "@/absent.sdb", "info"},
     false,
     3,
     "Impossible d'initialiser le progiciel"},
    {"foreign_catalogue",
     {"--catalogue", "@/in.json", "info"},
     false,
     3,
     "Impossible d'initialiser le progiciel"},
    {"missing_input", {"compute", "@/absent.json"}, true, 1, "Impossible d'ouvrir le fichier"},
    {"missing_project_file", {"export", "@/absent.gxorn"}, true, 1, "absent.gxorn : Fichier introuvable"},
    {"foreign_project_file",
     {"report", "@/in.json", "--kind", "saisie", "-o", "@/r.html"},
     true,
     1,
     "Ceci n’est pas un fichier Gx-Orn"},
    {"unwritable_output",
     {"compute", "@/in.json", "-o", "@/absent/out.json"},
     true,
     1,
     "Impossible d'écrire le fichier"},
};

class CliStatus : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(CliStatus, ExitStatusAndMessage)
{
    const StatusCase &c = GetParam();
    CliFiles files;
    files.write(QStringLiteral("in.json"), sampleProjectJson());
    QStringList arguments;
    // The loop variable is a copy because replace() changes the string in place and the table is
    // const. With a scratch folder /tmp/x, "@/r.html" becomes a path to r.html inside /tmp/x.
    for (QString argument : c.arguments)
        arguments << argument.replace(QLatin1Char('@'), files.path(QString()));
    const CliResult run = runCli(arguments, c.withCatalogue);
    EXPECT_EQ(run.exitCode, c.status) << run.err.toStdString();
    // An empty message is contained in any text, so for the cases with status 0 this check passes
    // whatever standard error holds.
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    if (c.status == 2) {
        EXPECT_TRUE(run.err.contains(QStringLiteral("Utilisation : gx-orn-cli"))) << "usage shown";
    }
    // A failed run prints nothing on standard output, so a program reading it through a pipe
    // cannot take part of a result for a whole one.
    if (c.status != 0) {
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// The case names become part of the test names, so they must be unique and made of ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cli, CliStatus, ::testing::ValuesIn(StatusCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace gx::test
