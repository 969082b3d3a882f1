// Start-up of the real window program, run unattended: dialogs go to standard error
// (GX_DIALOGS=console) and the reference database is chosen through GX_TAVDATA_PATH.
#include "buildinfo.h"
#include "core/app/deploymentsettings.h"
#include "support/testdatabase.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{

const QString InstallationNotice = QString::fromUtf8(
    "Impossible d'initialiser le progiciel. Veuillez vérifier que votre installation est complète.");

// Rows are filled by position, so the order of the fields must match the rows below. A start that
// succeeds is checked without expectedMessages and absentMessage.
struct StartupCase {
    // Becomes part of the test's name, so it must be unique among the rows and hold just letters,
    // digits and underscores.
    const char *label;
    // Builds the reference database in dir and returns its path.
    std::function<QString(const QTemporaryDir &)> referenceDb;
    QStringList expectedMessages; // in this order on standard error
    bool succeeds;
    QString absentMessage; // must not appear on standard error
};

void PrintTo(const StartupCase &c, std::ostream *os)
{
    *os << c.label;
}

// exitCode stays -1 unless the program ended by itself, so neither a crash nor a timeout can pass
// for a start that returned 0.
struct RunResult {
    int exitCode = -1;
    QString errors;
};

RunResult runProgram(const QString &referenceDb)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("GX_DIALOGS", "console");
    env.insert("GX_QUIT_AFTER_MS", "300");
    env.insert("GX_REPORT_SHOWN", "1");
    env.insert(gx::DeploymentSettings::EnvReferenceDbPath, referenceDb);
    // The child gets a copy of this process's environment, so a password set there would otherwise
    // reach it and the outcome could depend on the machine.
    env.remove(gx::DeploymentSettings::EnvReferenceDbPassword);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(GX_GUI_EXE, {});
    RunResult result;
    // waitForFinished() blocks for up to 60 seconds and also returns false when the program could
    // not be launched, so both cases report "did not end" with exit code -1. The second wait lets
    // the killed process go before the QProcess is destroyed.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        result.errors = "did not end";
        return result;
    }
    result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.errors = QString::fromUtf8(program.readAllStandardError());
    return result;
}

class StartupTest : public ::testing::TestWithParam<StartupCase>
{
};

TEST_P(StartupTest, ReferenceDatabaseDecidesWhetherTheProgramStarts)
{
    const StartupCase &c = GetParam();
    // Must outlive the run: the folder and the database in it are deleted when dir goes out of
    // scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const RunResult run = runProgram(c.referenceDb(dir));
    if (c.succeeds) {
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_FALSE(run.errors.contains("Impossible d'initialiser")) << run.errors.toStdString();
        // The window was painted, by Qt's main thread (a worker that made a Qt object first would
        // have been taken for it, and the window never shown).
        EXPECT_TRUE(run.errors.contains("shown ")) << run.errors.toStdString();
        EXPECT_FALSE(run.errors.contains("not created in the main() thread")) << run.errors.toStdString();
        return;
    }
    EXPECT_NE(run.exitCode, 0);
    // An empty text means nothing is forbidden; it has to be skipped because contains() is true
    // for an empty string.
    if (!c.absentMessage.isEmpty()) {
        EXPECT_FALSE(run.errors.contains(c.absentMessage)) << run.errors.toStdString();
    }
    // A timeout gives -1, which the non-zero check above would accept as a refused start.
    EXPECT_FALSE(run.errors.contains("did not end"));
    int from = 0;
    for (const QString &message : c.expectedMessages) {
        // The search begins where the last match ended: a message of 10 characters found at 40
        // moves from to 50, so the next one must come later. A message that is not found leaves
        // from unchanged, and the rest are still checked.
        const int at = run.errors.indexOf(message, from);
        EXPECT_GE(at, 0) << "missing \"" << message.toStdString() << "\" in:\n" << run.errors.toStdString();
        from = at < 0 ? from : at + message.size();
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceDatabases, StartupTest,
    ::testing::Values(
        StartupCase{"bundled_catalogue",
                    [](const QTemporaryDir &) { return gx::test::bundledReferenceDatabase(); },
                    {},
                    true,
                    QString()},
        StartupCase{"missing",
                    [](const QTemporaryDir &dir) { return dir.filePath("absente/TavData.sdb"); },
                    {"impossible d'ouvrir le fichier de la base de données", InstallationNotice},
                    false,
                    QString()},
        StartupCase{"other_password",
                    [](const QTemporaryDir &dir) {
                        return gx::test::buildEncryptedDatabase(dir, "TavData.sdb", {"tag_autre.sql"},
                                                                "un autre mot de passe");
                    },
                    {"le fichier est chiffré avec une autre clé ou n'est pas une base de données",
                     InstallationNotice},
                    false,
                    QString()},
        StartupCase{"other_program_tag",
                    [](const QTemporaryDir &dir) {
                        // Same SQL file as other_password: the password alone separates the two
                        // rows and their expected messages.
                        return gx::test::buildEncryptedDatabase(dir, "TavData.sdb", {"tag_autre.sql"},
                                                                gx::build::DefaultReferenceDbPassword);
                    },
                    {"Erreur d'installation."},
                    false,
                    InstallationNotice}),
    [](const ::testing::TestParamInfo<StartupCase> &info) { return std::string(info.param.label); });

} // namespace
