// --help, --version and "help COMMAND" (standard output, status 0, no catalogue needed), and what
// is installed beside the program: the manual page and the bash completion.

#include "clirunner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

// No file exists at this path, so a run that tried to open its catalogue would fail instead of
// printing the help.
const QString Absent = QStringLiteral("/nonexistent/TavData.sdb");

struct HelpCase {
    const char *name;
    QStringList arguments;
    const char *firstLine; // the start of the first line of standard output
};

// The general options come before the command, while --help and -h may follow it. In
// help_ends_the_parsing the unknown --bogus after --help must not be reported. The last case shows
// that --edition changes the product name inside the parentheses, from Gx-Orn to Gx-Tav.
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
    // The absent catalogue is put in front because --catalogue is a general option and would be
    // refused after a command. A catalogue that cannot be opened gives status 3, so the 0 expected
    // below shows that it was not needed.
    const CliResult run = runCli(QStringList{QStringLiteral("--catalogue"), Absent} + c.arguments, false);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    // The comparison is made on the UTF-8 bytes of the output, and the expected text is a prefix:
    // the rest of the first line may change freely.
    EXPECT_TRUE(run.out.startsWith(c.firstLine)) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith('\n'));
}

// Failure messages name the case.
void PrintTo(const HelpCase &c, std::ostream *os)
{
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cli, CliHelp, ::testing::ValuesIn(HelpCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The commands as the general help lists them ("  name  summary" lines under "Commandes :").
QStringList listedCommands()
{
    const QString help = QString::fromUtf8(runCli({QStringLiteral("--help")}, false).out);
    // The first section() keeps what follows the heading, the second cuts it at the first blank
    // line. If the heading changes, the result is empty and the comparison with the full list of
    // commands fails.
    const QString section =
        help.section(QStringLiteral("Commandes :\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    QStringList names;
    // The line "  check  summary" is simplified to "check summary" and gives "check". Each line
    // must therefore start with a command: a summary continued on a second line would add its
    // first word as a false name.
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
    EXPECT_EQ(commands, (QStringList{"info", "compute", "import", "export", "check", "report", "verify",
                                     "inventory", "inventory-template", "versions", "help"}));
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
    // This has to stop the test, since the second line is read by index below.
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
    // In order: an unknown command, one argument too many, a value given to an option that takes
    // none, and a report without its --kind.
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
    // A mistake made inside a known command shows the usage of that command, and the hint names it
    // too, instead of pointing to the general help.
    const CliResult report = runCli({QStringLiteral("report"), QStringLiteral("p.gxorn")}, false);
    EXPECT_TRUE(report.err.contains(QStringLiteral("Utilisation : gx-orn-cli [OPTION]... report FICHIER")))
        << report.err.toStdString();
    EXPECT_TRUE(report.err.contains(QStringLiteral("« gx-orn-cli help report »")))
        << report.err.toStdString();
}

// The completion script is read from the source tree, so these tests need no installation.
// GX_SOURCE_DIR must be defined as a string literal for the pieces to join.
const QString Completion = QStringLiteral(GX_SOURCE_DIR "/src/cli/gx-orn-cli.bash-completion");

// The exit code stays at -1 when the program did not start, crashed or ran out of time, so a test
// expecting 0 cannot pass by mistake.
struct ProcessRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end and gathers both outputs. An empty folder leaves the process in the
// working directory of the test. Inside the tests a local variable named run hides this function.
ProcessRun run(const QString &program, const QStringList &arguments, const QString &folder = QString())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    ProcessRun result;
    // After 60 seconds the result is read as it stands; the QProcess destructor then kills a
    // program that is still running.
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The French page (the program's language) and its English translation.
struct ManPageCase {
    const char *name;
    const char *file;
    QStringList keys; // options and sections the page must show
};

// Both pages must show the same options, with the placeholders translated: CHEMIN and PATH, NOM
// and NAME, FICHIER and FILE. The commands are not listed here because the test takes them from
// the general help.
const ManPageCase ManPages[] = {
    {"french",
     "gx-orn-cli.1",
     {"--catalogue=CHEMIN", "--locale=NOM", "--edition=ÉDITION", "-h, --help", "--version", "-o FICHIER",
      "ÉTAT DE SORTIE", "PARAMÈTRES RÉGIONAUX", "FORMATS DE SORTIE"}},
    {"english",
     "gx-orn-cli.en.1",
     {"--catalogue=PATH", "--locale=NAME", "--edition=EDITION", "-h, --help", "--version", "-o FILE",
      "EXIT STATUS", "LOCALE", "OUTPUT FORMATS"}},
};

class CliManPage : public ::testing::TestWithParam<ManPageCase>
{
};

TEST_P(CliManPage, RendersWithoutWarningsAndDescribesEveryCommandAndOption)
{
    const QString page = QStringLiteral(GX_SOURCE_DIR "/src/cli/") + QLatin1String(GetParam().file);
    // What "man -l" runs, with every warning on.
    const ProcessRun groff = run(QStringLiteral("groff"),
                                 {QStringLiteral("-ww"), QStringLiteral("-z"), QStringLiteral("-man"), page});
    EXPECT_EQ(groff.exitCode, 0);
    // groff reports warnings on standard error and can still end with status 0, so the status
    // alone would miss them. With -z it formats the page without printing it.
    EXPECT_EQ(groff.err, QString());

    // The -P option hands -cbou to the terminal driver, which then leaves out the escape sequences
    // and overstrikes for bold and underline. With them in the text, the plain searches below
    // would miss words that are on the page.
    const ProcessRun text = run(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-Tutf8"),
                                                          QStringLiteral("-P-cbou"), page});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // A command must open a line at the seven-column indent and be followed by a space or the
    // line's end. Without that last condition, "inventory-template" would count as a description
    // of "inventory".
    for (const QString &command : listedCommands())
        EXPECT_TRUE(text.out.contains(QStringLiteral("\n       ") + command + QLatin1Char(' ')) ||
                    text.out.contains(QStringLiteral("\n       ") + command + QLatin1Char('\n')))
            << command.toStdString();
    for (const QString &key : GetParam().keys)
        EXPECT_TRUE(text.out.contains(key)) << key.toStdString();
}

// Failure messages name the case.
void PrintTo(const ManPageCase &c, std::ostream *os)
{
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cli, CliManPage, ::testing::ValuesIn(ManPages),
                         [](const auto &info) { return std::string(info.param.name); });

// Completes the line as bash does on <TAB> (bash-completion's helpers, then the tool's completion),
// in folder; the candidates, sorted.
QStringList complete(const QString &line, const QString &folder)
{
    // Rebuilds the variables bash sets before it calls a completion function. read drops the
    // trailing space, so an empty word is added for it: "gx-orn-cli check " gives the words
    // gx-orn-cli, check and an empty one, and COMP_CWORD is 2. The function then receives the
    // program, the word being completed and the word before it, and leaves its candidates in
    // COMPREPLY.
    const QString script = QStringLiteral(
        "source /usr/share/bash-completion/bash_completion\n"
        "source \"$1\"\n"
        "COMP_LINE=\"$2\"; COMP_POINT=${#COMP_LINE}\n"
        "read -ra COMP_WORDS <<< \"$COMP_LINE\"\n"
        "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')\n"
        "COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))\n"
        "_gx_orn_cli gx-orn-cli \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
    // After -c and the script, the next argument becomes $0, so the completion file is $1 and the
    // typed line $2. Passing the line as an argument avoids having to quote it inside the script.
    const ProcessRun bash =
        run(QStringLiteral("bash"), {QStringLiteral("-c"), script, QStringLiteral("bash"), Completion, line},
            folder);
    // With no candidate, printf still prints one blank line; dropping empty parts turns it into an
    // empty list.
    QStringList candidates = bash.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    candidates.sort();
    return candidates;
}

struct CompletionCase {
    const char *name;
    const char *line;
    QStringList candidates;
};

const CompletionCase CompletionCases[] = {
    {"command_prefix", "gx-orn-cli c", {"check", "compute"}},
    {"command_after_general_options", "gx-orn-cli --catalogue ref.sdb --locale fr_CA re", {"report"}},
    {"general_options", "gx-orn-cli --", {"--catalogue=", "--edition=", "--help", "--locale=", "--version"}},
    {"editions", "gx-orn-cli --edition ", {"MEL", "ORN", "TAV"}},
    {"catalogue_file", "gx-orn-cli --catalogue ", {"dossier", "ref.sdb"}},
    {"json_input", "gx-orn-cli compute ", {"dossier", "projet.json"}},
    {"project_files", "gx-orn-cli check ", {"dossier", "projet.gxorn"}},
    {"project_files_of_the_edition", "gx-orn-cli --edition TAV export ", {"ancien.gxtav", "dossier"}},
    {"import_output", "gx-orn-cli import projet.json -o ", {"dossier", "projet.gxorn"}},
    {"report_kinds", "gx-orn-cli report projet.gxorn --kind ", {"saisie", "synthese"}},
    {"report_output",
     "gx-orn-cli report projet.gxorn --kind saisie -o ",
     {"dossier", "rapport.html", "rapport.pdf"}},
    {"report_options", "gx-orn-cli report projet.gxorn --", {"--analyse", "--help", "--kind=", "--output="}},
    {"check_options", "gx-orn-cli check --", {"--help", "--json"}},
    {"inventory_project", "gx-orn-cli inventory ", {"dossier", "projet.gxorn"}},
    {"inventory_file",
     "gx-orn-cli inventory projet.gxorn ",
     {"dossier", "inventaire.csv", "inventaire.ods", "modele.xlsx", "notes.txt"}},
    {"inventory_output", "gx-orn-cli inventory projet.gxorn inventaire.csv -o ", {"dossier", "projet.gxorn"}},
    {"inventory_options",
     "gx-orn-cli inventory projet.gxorn inventaire.csv --",
     {"--dry-run", "--force", "--help", "--json", "--output=", "--refused=", "--sheet="}},
    {"inventory_refused",
     "gx-orn-cli inventory projet.gxorn inventaire.csv --refused ",
     {"dossier", "inventaire.csv", "modele.xlsx"}},
    {"template_output", "gx-orn-cli inventory-template -o ", {"dossier", "inventaire.csv", "modele.xlsx"}},
    {"versions_project", "gx-orn-cli versions ", {"dossier", "projet.gxorn"}},
    {"versions_options",
     "gx-orn-cli versions projet.gxorn --",
     {"--force", "--help", "--json", "--output=", "--restore="}},
    {"import_options", "gx-orn-cli import projet.json --", {"--force", "--help", "--output="}},
};

class CliCompletion : public ::testing::TestWithParam<CompletionCase>
{
};

TEST_P(CliCompletion, OffersWhatTheArgumentAccepts)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("dossier"));
    for (const char *name : {"projet.json", "projet.gxorn", "ancien.gxtav", "rapport.html", "rapport.pdf",
                             "notes.txt", "ref.sdb", "inventaire.csv", "inventaire.ods", "modele.xlsx"})
        QFile(folder.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    EXPECT_EQ(complete(QString::fromUtf8(GetParam().line), folder.path()), GetParam().candidates);
}

// Failure messages name the case.
void PrintTo(const CompletionCase &c, std::ostream *os)
{
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cli, CliCompletion, ::testing::ValuesIn(CompletionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CliCompletion, OffersTheCommandsTheHelpLists)
{
    QStringList commands = listedCommands();
    commands.sort();
    // The folder is empty, so a file name cannot slip in among the commands.
    const QTemporaryDir folder;
    EXPECT_EQ(complete(QStringLiteral("gx-orn-cli "), folder.path()), commands);
    EXPECT_EQ(complete(QStringLiteral("gx-orn-cli help "), folder.path()), commands);
}

TEST(CliInstall, InstallsTheManualPageTheCompletionAndTheSchemas)
{
    const QTemporaryDir prefix;
    // cmake --install expects a build tree, here the parent of GX_BIN_DIR. The component limits
    // the installation to the documentation, and the temporary prefix keeps it out of the system
    // folders.
    const ProcessRun install =
        run(QStringLiteral("cmake"),
            {QStringLiteral("--install"), QStringLiteral(GX_BIN_DIR "/.."), QStringLiteral("--prefix"),
             prefix.path(), QStringLiteral("--component"), QStringLiteral("gx-orn-cli-docs")});
    ASSERT_EQ(install.exitCode, 0) << install.err.toStdString();
    // The two manual pages are installed under the same file name and told apart by the fr folder,
    // which is how man picks a page by language.
    for (const char *path :
         {"share/man/man1/gx-orn-cli.1.gz", "share/man/fr/man1/gx-orn-cli.1.gz",
          "share/bash-completion/completions/gx-orn-cli", "share/gx-orn-cli/schema/project.schema.json",
          "share/gx-orn-cli/schema/results.schema.json"})
        EXPECT_TRUE(QFile::exists(prefix.filePath(QString::fromLatin1(path)))) << path;
}

} // namespace
} // namespace gx::test
