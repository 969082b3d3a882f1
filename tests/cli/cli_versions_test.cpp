// The previous versions a save keeps, listed and written out by the command line; a project that a
// window has open is not replaced without --force; the options these commands share with others.
#include "clirunner.h"

#include "core/file/projectlock.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CliResult import(const CliFiles &files, const QString &target, const QStringList &extra = {})
{
    const QString in = files.write(QStringLiteral("sample.json"), sampleProjectJson());
    return runCli(QStringList{QStringLiteral("import"), in, QStringLiteral("-o"), target} + extra);
}

TEST(CliVersions, EachImportKeepsTheReplacedFileListedAndRestoredByNumber)
{
    CliFiles files;
    const QString project = files.path(QStringLiteral("projet.gxorn"));
    ASSERT_EQ(import(files, project).exitCode, 0);
    const CliResult none = runCli({QStringLiteral("versions"), project});
    EXPECT_EQ(none.exitCode, 0) << none.err.toStdString();
    EXPECT_EQ(none.out, "Aucune version précédente.\n");

    const QByteArray first = contentOf(project);
    ASSERT_EQ(import(files, project).exitCode, 0);
    const QByteArray second = contentOf(project);
    ASSERT_EQ(import(files, project).exitCode, 0);
    ASSERT_NE(first, second) << "each save is encrypted anew";

    const CliResult text = runCli({QStringLiteral("versions"), project});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    const QStringList lines = QString::fromUtf8(text.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << text.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("N°  Enregistré le"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(" 1  "))) << lines[1].toStdString();
    // Each import replaced a file it never read: the list counts its buildings and measures.
    EXPECT_TRUE(lines[1].contains(QRegularExpression(QStringLiteral("  +1  +2  "))))
        << lines[1].toStdString();

    const CliResult json = runCli({QStringLiteral("versions"), project, QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonArray versions = json.json().object().value(QStringLiteral("versions")).toArray();
    ASSERT_EQ(versions.size(), 2);
    const QJsonObject newest = versions[0].toObject();
    EXPECT_EQ(newest.value(QStringLiteral("numero")).toInt(), 1);
    EXPECT_EQ(newest.value(QStringLiteral("batiments")).toInt(), 1);
    EXPECT_EQ(newest.value(QStringLiteral("mesures")).toInt(), 2);
    EXPECT_EQ(newest.value(QStringLiteral("taille")).toInt(), second.size());

    // Version 2 is the first import's file, byte for byte; the project is untouched.
    const QByteArray current = contentOf(project);
    const QString restored = files.path(QStringLiteral("rendu.gxorn"));
    const CliResult restore = runCli({QStringLiteral("versions"), project, QStringLiteral("--restore"),
                                      QStringLiteral("2"), QStringLiteral("-o"), restored});
    ASSERT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    EXPECT_EQ(contentOf(restored), first);
    EXPECT_EQ(contentOf(project), current);
    EXPECT_EQ(QFileInfo(restored).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The restored file is a project the program opens.
    EXPECT_EQ(runCli({QStringLiteral("check"), restored}).exitCode, 0);

    const CliResult missing = runCli(
        {QStringLiteral("versions"), project, QStringLiteral("--restore=9"), QStringLiteral("-o"), restored});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("n’a pas de version 9 (2 versions gardées)")))
        << missing.err.toStdString();
}

struct UsageCase {
    const char *name;
    QStringList arguments; // "@" is the test's folder
    const char *message;
};

void PrintTo(const UsageCase &c, std::ostream *out)
{
    *out << c.name;
}

const UsageCase UsageCases[] = {
    {"restore_without_output",
     {"versions", "@/p.gxorn", "--restore", "1"},
     "versions --restore demande l'option -o"},
    {"output_without_restore", {"versions", "@/p.gxorn", "-o", "@/r.gxorn"}, "va avec --restore"},
    {"restore_not_a_number",
     {"versions", "@/p.gxorn", "--restore", "dernier", "-o", "@/r.gxorn"},
     "le numéro d'une version"},
    {"restore_zero", {"versions", "@/p.gxorn", "--restore=0", "-o", "@/r.gxorn"}, "le numéro d'une version"},
    {"restore_to_json", {"versions", "@/p.gxorn", "--restore=1", "-o", "@/r.json"}, "fichier .gxorn"},
    {"force_elsewhere", {"export", "@/p.gxorn", "--force"}, "--force est propre aux commandes"},
};

class CliVersionsUsage : public ::testing::TestWithParam<UsageCase>
{
};

TEST_P(CliVersionsUsage, IsAUsageError)
{
    CliFiles files;
    QStringList arguments;
    for (QString argument : GetParam().arguments)
        arguments << argument.replace(QLatin1Char('@'), files.path(QString()));
    const CliResult run = runCli(arguments);
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().message))) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cli, CliVersionsUsage, ::testing::ValuesIn(UsageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --json given to a command that has no JSON output: the message names the commands that have one,
// and each of them takes the option.
TEST(CliJsonOption, ItsUsageErrorNamesEachCommandThatTakesIt)
{
    CliFiles files;
    const QString project = files.path(QStringLiteral("p.gxorn"));
    const QString message =
        QStringLiteral("l'option --json est propre aux commandes check, inventory, verify et versions");
    for (const QStringList &command :
         QList<QStringList>{{QStringLiteral("export"), project}, {QStringLiteral("info")}}) {
        const CliResult refused = runCli(command + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(refused.exitCode, 2) << command.first().toStdString();
        EXPECT_TRUE(refused.err.contains(message)) << refused.err.toStdString();
    }
    // Whatever these commands say of a project that is not there, it is not that usage error.
    const QString inventory = files.write(QStringLiteral("inventaire.csv"), "Bâtiment,Mesure\n");
    for (const QStringList &command : QList<QStringList>{
             {QStringLiteral("check"), project},
             {QStringLiteral("inventory"), project, inventory, QStringLiteral("--dry-run")},
             {QStringLiteral("verify"), project, QStringLiteral("--empreinte=0000-0000-0000-0000")},
             {QStringLiteral("versions"), project}}) {
        const CliResult run = runCli(command + QStringList{QStringLiteral("--json")});
        EXPECT_NE(run.exitCode, 2) << command.first().toStdString() << ": " << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("--json"))) << run.err.toStdString();
    }
}

// The lock a window holds on its project, held here by the test's own process.
TEST(CliProjectLock, AProjectAWindowHasOpenIsReplacedOnlyWithForce)
{
    CliFiles files;
    const QString project = files.path(QStringLiteral("projet.gxorn"));
    ASSERT_EQ(import(files, project).exitCode, 0);
    const QByteArray before = contentOf(project);
    auto lock = std::make_unique<TGxProjectLock>(project);
    ASSERT_EQ(lock->TryTake(), TGxProjectLock::Outcome::Taken);
    const TGxProjectLock &window = *lock;
    const QString inventory = files.write(QStringLiteral("inventaire.csv"), "Bâtiment,Mesure\n");

    const QList<QStringList> writers = {
        {QStringLiteral("import"), files.path(QStringLiteral("sample.json")), QStringLiteral("-o"), project},
        {QStringLiteral("inventory"), files.path(QStringLiteral("autre.gxorn")), inventory,
         QStringLiteral("-o"), project},
    };
    ASSERT_TRUE(QFile::copy(project, files.path(QStringLiteral("autre.gxorn"))));
    for (const QStringList &command : writers) {
        const CliResult refused = runCli(command);
        EXPECT_EQ(refused.exitCode, 1) << command.first().toStdString();
        EXPECT_TRUE(
            refused.err.contains(QStringLiteral("Le projet « projet.gxorn » est déjà ouvert dans un autre "
                                                "exemplaire du programme (") +
                                 window.Holder() + QStringLiteral("). Il n’est pas remplacé")))
            << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("--force"))) << refused.err.toStdString();
        EXPECT_EQ(contentOf(project), before) << command.first().toStdString();
    }

    const CliResult forced = import(files, project, {QStringLiteral("--force")});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_NE(contentOf(project), before);
    EXPECT_TRUE(window.IsHeld()) << "the window keeps its lock";

    // A lock nobody holds any more does not stand in the way.
    lock.reset();
    EXPECT_EQ(import(files, project).exitCode, 0);
}

} // namespace
} // namespace gx::test
