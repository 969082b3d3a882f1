// Standard output as every command-line tool treats it: "-o -" names it, a write that does not arrive
// there (a full disk) is a failure that is said, and every message on standard error names the
// program.

#include "clirunner.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

// The scratch folder with the sample document (in.json) and its project file (p.gxorn).
struct Scratch {
    // Declared first because members initialise in declaration order, and json and project both
    // call files; its temporary folder goes away with the Scratch.
    CliFiles files;
    QString json = files.write(QStringLiteral("in.json"), sampleProjectJson());
    QString project = files.path(QStringLiteral("p.gxorn"));

    // Imports the sample once, so that each test starts with a real project file. A failure throws
    // because the fatal ASSERT macros cannot be used in a constructor; the test then ends before
    // it runs its own command on a missing file.
    Scratch()
    {
        const CliResult import = runCli({QStringLiteral("import"), json, QStringLiteral("-o"), project});
        if (import.exitCode != 0)
            throw std::runtime_error("import failed: " + import.err.toStdString());
    }
    // Puts the scratch folder in place of "@/", so that static case tables can name files whose
    // folder exists only at run time: "@/x.txt" becomes the folder, a slash and x.txt, while "-"
    // or "--output=-" passes unchanged. The loop copies each argument because replace() edits in
    // place.
    QStringList arguments(const QStringList &pattern) const
    {
        QStringList out;
        for (QString argument : pattern)
            out << argument.replace(QLatin1String("@/"), files.path(QString()) + QLatin1Char('/'));
        return out;
    }
};

// No file named "-" where the tool was started, where it runs (beside its executable), or beside
// the inputs.
void expectNoDashFile(const Scratch &scratch)
{
    EXPECT_FALSE(scratch.files.exists(QStringLiteral("-")));
    EXPECT_FALSE(QFile::exists(QStringLiteral(GX_BIN_DIR "/-")));
    // The tool inherits this process's current directory, since runWith sets no working directory
    // of its own.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("-"))));
}

struct DashCase {
    const char *name;
    QStringList arguments;
    const char *starts; // what standard output starts with
    QStringList sameAs; // the same command writing to standard output by default; empty: none
};

// Both spellings of the option are covered, "-o -" and "--output=-". The report case has no
// sameAs, so only the start of its output is checked.
const DashCase DashCases[] = {
    {"export", {"export", "@/p.gxorn", "-o", "-"}, "{", {"export", "@/p.gxorn"}},
    {"compute", {"compute", "@/in.json", "--output=-"}, "{", {"compute", "@/in.json"}},
    {"html_report", {"report", "@/p.gxorn", "--kind", "synthese", "-o", "-"}, "<html>", {}},
};

class CliDashOutput : public ::testing::TestWithParam<DashCase>
{
};

TEST_P(CliDashOutput, WritesToStandardOutput)
{
    const DashCase &c = GetParam();
    const Scratch scratch;
    const CliResult run = runCli(scratch.arguments(c.arguments));
    // Fatal, since comparing the output of a failed run would only add noise to the real error.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    EXPECT_TRUE(run.out.startsWith(c.starts)) << run.out.left(200).toStdString();
    if (!c.sameAs.isEmpty()) {
        // The second run reads the same scratch files, and the comparison is byte for byte, so
        // these commands must print nothing that varies from run to run.
        EXPECT_EQ(run.out, runCli(scratch.arguments(c.sameAs)).out);
    }
    expectNoDashFile(scratch);
}

// Failure messages name the case.
void PrintTo(const DashCase &c, std::ostream *os)
{
    *os << c.name;
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Cli, CliDashOutput, ::testing::ValuesIn(DashCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CliDashOutput, AProjectFileNeverGoesToStandardOutput)
{
    const Scratch scratch;
    const CliResult run = runCli(scratch.arguments({"import", "@/in.json", "-o", "-"}));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("gx-orn-cli : un fichier projet est chiffré : la commande "
                                                  "import ne l'écrit pas sur la sortie standard")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    expectNoDashFile(scratch);
}

// Every command, and the help and the version, on a full disk.
const QStringList FullDiskCommands[] = {
    {"info"},
    {"compute", "@/in.json"},
    {"export", "@/p.gxorn"},
    {"export", "@/p.gxorn", "-o", "-"},
    {"check", "@/p.gxorn"},
    {"check", "--json", "@/p.gxorn"},
    {"report", "@/p.gxorn", "--kind", "saisie", "-o", "-"},
    {"--help"},
    {"--version"},
    {"help", "report"},
};

class CliFullDisk : public ::testing::TestWithParam<QStringList>
{
};

// On Linux /dev/full opens normally and refuses each write with "no space left", so the tool has
// to notice the error when writing or flushing. The whole of standard error is compared: a second
// message, or the same one twice, fails the test.
TEST_P(CliFullDisk, FailsAndSaysSo)
{
    const Scratch scratch;
    const CliResult run = runCliInto(QStringLiteral("/dev/full"), scratch.arguments(GetParam()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        run.err,
        QStringLiteral("gx-orn-cli : Impossible d'écrire sur la sortie standard : le disque est plein\n"));
}

INSTANTIATE_TEST_SUITE_P(Cli, CliFullDisk, ::testing::ValuesIn(FullDiskCommands), [](const auto &info) {
    // Builds a legal test name from the arguments: export, @/p.gxorn, -o, - gives
    // "export_p_gxorn__o__", while the same command without "-o -" gives "export_p_gxorn". Two
    // commands that differ only in punctuation would get the same name, which GoogleTest rejects.
    QString name = info.param.join(QLatin1Char('_'));
    name.remove(QLatin1String("@/"))
        .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name.toStdString();
});

TEST(CliMessages, RunTimeErrorsNameTheProgramAsUsageErrorsDo)
{
    const Scratch scratch;
    const CliResult run = runCli(scratch.arguments({"export", "@/absent.gxorn"}));
    EXPECT_EQ(run.exitCode, 1);
    // The final newline would otherwise leave an empty last part, which lacks the prefix. The
    // assertion below keeps the loop from passing on no lines at all.
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString &line : lines)
        EXPECT_TRUE(line.startsWith(QStringLiteral("gx-orn-cli : "))) << line.toStdString();
}

TEST(CliMessages, ACatalogueThatCannotBeOpenedIsNamed)
{
    const QTemporaryDir dir;
    const QString catalogue = dir.filePath(QStringLiteral("absent.sdb"));
    const CliResult run = runCliOn(catalogue, "clé", {QStringLiteral("info")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("gx-orn-cli : catalogue de référence non chargé : ") +
                                 catalogue + QLatin1Char('\n')))
        << run.err.toStdString();
}

struct ExtensionCase {
    const char *name;
    QStringList arguments;
    const char *message;
};

// "@/.gxorn" is a name made of the extension alone, and counts as having none. The last case shows
// that the expected extension follows --edition: .gxorn is refused once TAV is chosen. Messages
// are compared as prefixes, so some cases give only their beginning.
const ExtensionCase ExtensionCases[] = {
    {"text_file",
     {"import", "@/in.json", "-o", "@/x.txt"},
     "le projet s'écrit dans un fichier .gxorn (édition Gx-Orn)"},
    {"no_extension", {"import", "@/in.json", "-o", "@/x"}, "le projet s'écrit dans un fichier .gxorn"},
    {"only_the_extension",
     {"import", "@/in.json", "-o", "@/.gxorn"},
     "le projet s'écrit dans un fichier .gxorn"},
    {"another_editions_extension",
     {"--edition", "TAV", "import", "@/in.json", "-o", "@/x.gxorn"},
     "le projet s'écrit dans un fichier .gxtav (édition Gx-Tav)"},
};

class CliImportExtension : public ::testing::TestWithParam<ExtensionCase>
{
};

TEST_P(CliImportExtension, IsRefusedAsAUsageError)
{
    const Scratch scratch;
    const CliResult run = runCli(scratch.arguments(GetParam().arguments));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("gx-orn-cli : ") + QString::fromUtf8(GetParam().message)))
        << run.err.toStdString();
    // The two files are in.json and p.gxorn, both made by Scratch. QDir::Hidden is needed because
    // a file written as ".gxorn" would not be listed without it.
    EXPECT_EQ(QDir(scratch.files.path(QString())).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "nothing written";
}

// Failure messages name the case.
void PrintTo(const ExtensionCase &c, std::ostream *os)
{
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cli, CliImportExtension, ::testing::ValuesIn(ExtensionCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace gx::test
