// --help, --version and "help COMMAND": standard output, status 0, no catalogue needed.

#include "clirunner.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

const QString Absent = QStringLiteral("/nonexistent/TavData.sdb");

struct HelpCase {
    const char *name;
    QStringList arguments;
    const char *firstLine; // the start of the first line of standard output
};

const HelpCase HelpCases[] = {
    {"long", {"--help"}, "Utilisation : gx-orn-cli [OPTION]... COMMANDE [ARGUMENT]..."},
    {"short", {"-h"}, "Utilisation : gx-orn-cli [OPTION]... COMMANDE [ARGUMENT]..."},
    {"help_command", {"help"}, "Utilisation : gx-orn-cli [OPTION]... COMMANDE [ARGUMENT]..."},
    {"after_global_options",
     {"--locale", "fr_CA", "--edition", "TAV", "--help"},
     "Utilisation : gx-orn-cli [OPTION]... COMMANDE"},
    {"help_of_a_command", {"help", "report"}, "Utilisation : gx-orn-cli [OPTION]... report FICHIER --kind"},
    {"command_then_help", {"report", "--help"}, "Utilisation : gx-orn-cli [OPTION]... report FICHIER --kind"},
    {"command_then_h", {"check", "a.gxorn", "-h"}, "Utilisation : gx-orn-cli [OPTION]... check FICHIER..."},
    {"help_ends_the_parsing", {"import", "--help", "--bogus"}, "Utilisation : gx-orn-cli [OPTION]... import"},
    {"help_of_help", {"help", "--help"}, "Utilisation : gx-orn-cli [OPTION]... help [COMMANDE]"},
    {"version", {"--version"}, "gx-orn-cli (Gx-Orn) "},
    {"version_of_an_edition", {"--edition", "TAV", "--version"}, "gx-orn-cli (Gx-Tav) "},
};

class CliHelp : public ::testing::TestWithParam<HelpCase>
{
};

TEST_P(CliHelp, GoesToStandardOutputWithStatusZeroWithoutACatalogue)
{
    const HelpCase &c = GetParam();
    const CliResult run = runCli(QStringList{QStringLiteral("--catalogue"), Absent} + c.arguments, false);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    EXPECT_TRUE(run.out.startsWith(c.firstLine)) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith('\n'));
}

INSTANTIATE_TEST_SUITE_P(Cli, CliHelp, ::testing::ValuesIn(HelpCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The commands as the general help lists them ("  name  summary" lines under "Commandes :").
QStringList listedCommands()
{
    const QString help = QString::fromUtf8(runCli({QStringLiteral("--help")}, false).out);
    const QString section =
        help.section(QStringLiteral("Commandes :\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    QStringList names;
    for (const QString &line : section.split(QLatin1Char('\n')))
        names << line.simplified().section(QLatin1Char(' '), 0, 0);
    return names;
}

TEST(CliHelp, ListsEveryCommandWithItsOptionsAndTheExitStatuses)
{
    const QString help = QString::fromUtf8(runCli({QStringLiteral("--help")}, false).out);
    for (const char *option :
         {"--catalogue=CHEMIN", "--locale=NOM", "--edition=ÉDITION", "-h, --help", "--version"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
    for (const char *status : {"  0  réussite", "  2  mauvaise utilisation", "  3  catalogue"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(status))) << status;

    const QStringList commands = listedCommands();
    EXPECT_EQ(commands, (QStringList{"info", "compute", "import", "export", "check", "report", "help"}));
    for (const QString &command : commands) {
        const CliResult run = runCli({QStringLiteral("help"), command}, false);
        EXPECT_EQ(run.exitCode, 0) << command.toStdString();
        EXPECT_TRUE(run.out.startsWith("Utilisation : gx-orn-cli [OPTION]... " + command.toUtf8()))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("-h, --help")) << command.toStdString();
    }
}

TEST(CliHelp, VersionNamesTheBuildAndTheCatalogueTag)
{
    const QStringList lines = QString::fromUtf8(runCli({QStringLiteral("--version")}, false).out).split('\n');
    ASSERT_GE(lines.size(), 2);
    // GNU: the version is the last word of the first line.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^gx-orn-cli \\(Gx-Orn\\) \\d+\\.\\d+\\.\\d+\\.\\d+$"))
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Catalogue de référence attendu : Gx-Tav 1.0"));
}

TEST(CliHelp, AWrongUseShowsTheCommandsUsageAndTheHintOnStandardError)
{
    const QStringList refused[] = {{"help", "imprimer"},
                                   {"help", "check", "report"},
                                   {"--help=oui"},
                                   {"report", "p.gxorn", "-o", "r.txt"}};
    for (const QStringList &arguments : refused) {
        const CliResult run = runCli(arguments, false);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QStringLiteral("pour plus d'informations"))) << run.err.toStdString();
    }
    const CliResult report = runCli({QStringLiteral("report"), QStringLiteral("p.gxorn")}, false);
    EXPECT_TRUE(report.err.contains(QStringLiteral("Utilisation : gx-orn-cli [OPTION]... report FICHIER")))
        << report.err.toStdString();
    EXPECT_TRUE(report.err.contains(QStringLiteral("« gx-orn-cli help report »")))
        << report.err.toStdString();
}

} // namespace
} // namespace gx::test
