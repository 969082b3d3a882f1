// What every output of the command line gets when its target is not a plain writable file, or is
// one of its inputs: a French message, status 1, and whatever lay there before left as it was.

#include "clirunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace gx::test
{
namespace
{

mode_t modeOf(const QString &path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

struct OutputCase {
    const char *name;
    // "@" stands for the scratch folder, which holds in.json (the sample document) and p.gxorn (it
    // imported); "ro.gxorn" is a copy made read-only, "tube" a named pipe, "dossier.html" and
    // "dossier.gxorn" folders, "nul" a private copy of the null device (the system's own is never
    // touched).
    QStringList arguments;
    int status;
    const char *message;
    const char *unchanged; // a file of the folder whose bytes must stay the same; empty for none
};

const OutputCase OutputCases[] = {
    {"export_over_its_own_input",
     {"export", "@/p.gxorn", "-o", "@/p.gxorn"},
     1,
     "est aussi un fichier d'entrée",
     "p.gxorn"},
    // A project document is never a project file: refused for its extension before anything is read.
    {"import_over_its_own_input",
     {"import", "@/in.json", "-o", "@/in.json"},
     2,
     "s'écrit dans un fichier .gxorn",
     "in.json"},
    {"same_file_by_another_spelling",
     {"compute", "@/in.json", "-o", "@/dossier.html/../in.json"},
     1,
     "est aussi un fichier d'entrée",
     "in.json"},
    {"import_over_a_read_only_project",
     {"import", "@/in.json", "-o", "@/ro.gxorn"},
     1,
     "est en lecture seule.",
     "ro.gxorn"},
    {"export_over_a_read_only_file",
     {"export", "@/p.gxorn", "-o", "@/ro.gxorn"},
     1,
     "est en lecture seule.",
     "ro.gxorn"},
    {"export_into_a_pipe", {"export", "@/p.gxorn", "-o", "@/tube"}, 1, "tube nommé", ""},
    {"report_over_a_folder",
     {"report", "@/p.gxorn", "--kind", "saisie", "-o", "@/dossier.html"},
     1,
     "c'est un dossier",
     ""},
    {"import_over_a_folder", {"import", "@/in.json", "-o", "@/dossier.gxorn"}, 1, "c'est un dossier", ""},
    {"import_to_a_device", {"import", "@/in.json", "-o", "@/nul"}, 2, "s'écrit dans un fichier .gxorn", ""},
    {"export_through_a_device", {"export", "@/p.gxorn", "-o", "@/nul"}, 0, "", ""},
};

void PrintTo(const OutputCase &c, std::ostream *out)
{
    *out << c.name;
}

class CliOutput : public ::testing::TestWithParam<OutputCase>
{
};

TEST_P(CliOutput, RefusedWithoutHarmOrWritten)
{
    const OutputCase &c = GetParam();
    CliFiles files;
    const QString json = files.write(QStringLiteral("in.json"), sampleProjectJson());
    ASSERT_EQ(
        runCli({QStringLiteral("import"), json, QStringLiteral("-o"), files.path(QStringLiteral("p.gxorn"))})
            .exitCode,
        0);
    ASSERT_TRUE(QFile::copy(files.path(QStringLiteral("p.gxorn")), files.path(QStringLiteral("ro.gxorn"))));
    ASSERT_TRUE(
        QFile::setPermissions(files.path(QStringLiteral("ro.gxorn")), QFile::ReadOwner | QFile::ReadGroup));
    ASSERT_EQ(::mkfifo(QFile::encodeName(files.path(QStringLiteral("tube"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(files.path(QString())).mkdir(QStringLiteral("dossier.html")));
    ASSERT_TRUE(QDir(files.path(QString())).mkdir(QStringLiteral("dossier.gxorn")));
    const QString device = files.path(QStringLiteral("nul"));
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0 &&
        c.arguments.contains(QStringLiteral("@/nul")))
        GTEST_SKIP() << "making a device node needs the administrator";
    const QByteArray before = *c.unchanged ? files.read(QString::fromUtf8(c.unchanged)) : QByteArray();

    QStringList arguments;
    for (QString argument : c.arguments)
        arguments << argument.replace(QLatin1Char('@'), files.path(QString()));
    const CliResult run = runCli(arguments);
    EXPECT_EQ(run.exitCode, c.status) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    if (*c.unchanged) {
        EXPECT_EQ(files.read(QString::fromUtf8(c.unchanged)), before);
    }
    EXPECT_TRUE(S_ISFIFO(modeOf(files.path(QStringLiteral("tube")))));
    EXPECT_TRUE(QFileInfo(files.path(QStringLiteral("dossier.html"))).isDir());
    const bool withDevice = S_ISCHR(modeOf(device));
    EXPECT_TRUE(withDevice || !c.arguments.contains(QStringLiteral("@/nul"))) << "the device stays a device";
    EXPECT_EQ(QDir(files.path(QString())).entryList(QDir::Files | QDir::System | QDir::Hidden).size(),
              withDevice ? 5 : 4)
        << "no temporary file left beside the outputs";
}

INSTANTIATE_TEST_SUITE_P(Cli, CliOutput, ::testing::ValuesIn(OutputCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The catalogue the tool finds beside itself is an input of every command, though no argument names
// it: no output replaces it, by any name, nor the explanation file the CSV template writes beside it.
struct CatalogueCase {
    const char *name;
    // "@" stands for the scratch folder: bin/ holds a copy of the tool and its TavData.sdb; lien.sdb,
    // lien.gxorn and lien.csv are links to it under the names the commands' outputs must carry;
    // cat-colonnes.csv is a second catalogue that the last case names with --catalogue.
    QStringList arguments;
    const char *catalogue; // the catalogue that must stay whole
};

const CatalogueCase CatalogueCases[] = {
    {"export", {"export", "@/p.gxorn", "-o", "@/bin/TavData.sdb"}, "bin/TavData.sdb"},
    {"compute_by_another_spelling",
     {"compute", "@/in.json", "-o", "@/bin/../bin/TavData.sdb"},
     "bin/TavData.sdb"},
    {"compute_through_a_link", {"compute", "@/in.json", "-o", "@/lien.sdb"}, "bin/TavData.sdb"},
    {"inventory", {"inventory", "@/p.gxorn", "@/inventaire.csv", "-o", "@/lien.gxorn"}, "bin/TavData.sdb"},
    {"inventory_template", {"inventory-template", "-o", "@/lien.csv"}, "bin/TavData.sdb"},
    {"template_side_file",
     {"--catalogue", "@/cat-colonnes.csv", "inventory-template", "-o", "@/cat.csv"},
     "cat-colonnes.csv"},
};

void PrintTo(const CatalogueCase &c, std::ostream *out)
{
    *out << c.name;
}

class CliOutputCatalogue : public ::testing::TestWithParam<CatalogueCase>
{
};

TEST_P(CliOutputCatalogue, NoOutputReplacesTheCatalogue)
{
    const CatalogueCase &c = GetParam();
    CliFiles files;
    ASSERT_TRUE(QDir(files.path(QString())).mkdir(QStringLiteral("bin")));
    const QString program = copyCliWithCatalogue(files.path(QStringLiteral("bin")));
    ASSERT_TRUE(QFile::copy(cliCatalogue(), files.path(QStringLiteral("cat-colonnes.csv"))));
    for (const char *link : {"lien.sdb", "lien.gxorn", "lien.csv"})
        ASSERT_TRUE(QFile::link(files.path(QStringLiteral("bin/TavData.sdb")),
                                files.path(QString::fromLatin1(link))));
    const QString json = files.write(QStringLiteral("in.json"), sampleProjectJson());
    ASSERT_EQ(runCliCopy(program, {QStringLiteral("import"), json, QStringLiteral("-o"),
                                   files.path(QStringLiteral("p.gxorn"))})
                  .exitCode,
              0);
    const QByteArray before = files.read(QString::fromUtf8(c.catalogue));

    QStringList arguments;
    for (QString argument : c.arguments)
        arguments << argument.replace(QLatin1Char('@'), files.path(QString()));
    const CliResult run = runCliCopy(program, arguments);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("est aussi un fichier d'entrée : il n'est pas remplacé.")))
        << run.err.toStdString();
    EXPECT_EQ(files.read(QString::fromUtf8(c.catalogue)), before);
    EXPECT_FALSE(files.exists(QStringLiteral("cat.csv"))) << "nothing written when one output is refused";
    EXPECT_EQ(runCliCopy(program, {QStringLiteral("info")}).exitCode, 0) << "the catalogue still opens";
}

INSTANTIATE_TEST_SUITE_P(Cli, CliOutputCatalogue, ::testing::ValuesIn(CatalogueCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CliOutputAccess, ANewProjectFileIsForItsOwnerAloneAndAReplacedFileKeepsItsMode)
{
    CliFiles files;
    const QString json = files.write(QStringLiteral("in.json"), sampleProjectJson());
    const QString project = files.path(QStringLiteral("p.gxorn"));
    ASSERT_EQ(runCli({QStringLiteral("import"), json, QStringLiteral("-o"), project}).exitCode, 0);
    EXPECT_EQ(modeOf(project) & 07777, mode_t(0600));

    const QString document = files.write(QStringLiteral("doc.json"), "ancien");
    ASSERT_TRUE(QFile::setPermissions(document, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_EQ(runCli({QStringLiteral("export"), project, QStringLiteral("-o"), document}).exitCode, 0);
    EXPECT_EQ(modeOf(document) & 07777, mode_t(0640));
    EXPECT_TRUE(files.read(QStringLiteral("doc.json")).startsWith("{"));
}

} // namespace
} // namespace gx::test
