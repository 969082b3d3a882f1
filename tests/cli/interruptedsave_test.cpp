// A save cut short at any moment (power loss, the process killed) must leave the target path as the
// complete previous project or the complete new one, never a mix or a damaged file; and the next
// save of the same target clears what the interrupted one left beside it.

#include "clirunner.h"
#include "support/bundledcontext.h"
#include "support/testdatabase.h"

#include "buildinfo.h"
#include "core/app/edition.h"
#include "core/app/tavdm.h"
#include "core/catalogue/catalogue.h"
#include "core/project/project.h"
#include "projectgenerator.h"
#include "support/recordingdialogservice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace gx;

namespace
{

// The tool on the bundled catalogue with the delivered passwords, as a person installs it.
const QByteArray ReferenceKey(build::DefaultReferenceDbPassword);

QStringList withCatalogue(const QStringList &arguments)
{
    return QStringList{QStringLiteral("--catalogue"), test::bundledReferenceDatabase()} + arguments;
}

test::CliResult runCli(const QStringList &arguments)
{
    return test::runCliOn(test::bundledReferenceDatabase(), ReferenceKey, arguments, 120000);
}

// The document of a project file, or an empty array when the tool refuses the file.
QByteArray exported(const QString &file)
{
    const test::CliResult run = runCli({QStringLiteral("export"), file});
    return run.exitCode == 0 ? run.out : QByteArray();
}

// Two generated projects of the bundled catalogue saved as the program saves them: a small previous
// one, and a large new one (40 buildings of 50 measures) whose save takes long enough to be cut.
class InterruptedSave : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        test::BundledProjectContext bundled;
        const TGxTavProjectContext &context = bundled.context;
        const auto save = [&context](int buildings, std::uint32_t seed, const QString &name) {
            TGxTavProject project(context);
            bench::GenerateProject(project, 3, buildings, 50, seed);
            // The generated number fits the step-1 field's mask (three letters, a letter or digit, a
            // dash, four or five digits), as a number a person types does.
            static const QRegularExpression mask(QStringLiteral("^[A-Z]{3}[A-Z0-9]-[0-9]{4,5}$"));
            EXPECT_TRUE(mask.match(project.NoDossier()).hasMatch()) << project.NoDossier().toStdString();
            ASSERT_TRUE(project.SaveToFile(s_dir->filePath(name)));
        };
        save(2, 1u, QStringLiteral("precedent.gxorn"));
        save(40, 2u, QStringLiteral("nouveau.gxorn"));
        ASSERT_TRUE(bundled.dialogs.requests.isEmpty())
            << bundled.dialogs.messages().join('\n').toStdString();
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    static QString input(const QString &name) { return s_dir->filePath(name); }

    static std::unique_ptr<QTemporaryDir> s_dir;
};

std::unique_ptr<QTemporaryDir> InterruptedSave::s_dir;

TEST_F(InterruptedSave, TargetIsAlwaysTheWholePreviousOrTheWholeNewProject)
{
    const QByteArray previous = exported(input(QStringLiteral("precedent.gxorn")));
    const QByteArray next = exported(input(QStringLiteral("nouveau.gxorn")));
    ASSERT_FALSE(previous.isEmpty());
    ASSERT_FALSE(next.isEmpty());
    ASSERT_NE(previous, next);
    const QString json = input(QStringLiteral("nouveau.json"));
    {
        QFile file(json);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(next);
    }

    // The target lives alone in its folder, so that anything left beside it shows.
    QTemporaryDir targetDir;
    const QString target = targetDir.filePath(QStringLiteral("projet.gxorn"));
    const auto resetTarget = [&] {
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(input(QStringLiteral("precedent.gxorn")), target));
    };
    const QStringList import{QStringLiteral("import"), json, QStringLiteral("-o"), target};

    // One whole import first: how long it takes, and that the new project reads back unchanged.
    resetTarget();
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(runCli(import).exitCode, 0);
    const qint64 whole = clock.elapsed();
    ASSERT_EQ(exported(target), next);

    // Kills spread over the whole run (start-up, reading and computing, writing), then closer
    // together over its last fifth, where the file is written and put in place; the last one falls
    // after the end.
    std::vector<qint64> delays;
    for (int k = 1; k <= 12; ++k)
        delays.push_back(whole * k / 13);
    for (int k = 0; k <= 12; ++k)
        delays.push_back(whole * (80 + 3 * k) / 100);
    delays.push_back(whole * 3);
    int keptPrevious = 0;
    int gotNew = 0;
    int leftBeside = 0;
    for (const qint64 delay : delays) {
        SCOPED_TRACE("kill after " + std::to_string(delay) + " ms of " + std::to_string(whole));
        resetTarget();
        QProcess cli;
        cli.setProcessEnvironment(test::cliEnvironment(ReferenceKey));
        cli.start(QStringLiteral(GX_CLI_EXE), withCatalogue(import));
        ASSERT_TRUE(cli.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(delay));
        cli.kill(); // SIGKILL: nothing of the program runs afterwards
        cli.waitForFinished();

        const QByteArray now = exported(target);
        if (now == previous)
            ++keptPrevious;
        else if (now == next)
            ++gotNew;
        else
            ADD_FAILURE() << "the target is neither project: " << now.left(200).toStdString();
        leftBeside += QDir(targetDir.path()).entryList(QDir::Files | QDir::Hidden).size() > 1 ? 1 : 0;
    }
    EXPECT_GT(keptPrevious, 0);
    EXPECT_GT(gotNew, 0);
    RecordProperty("precedent", keptPrevious);
    RecordProperty("nouveau", gotNew);
    RecordProperty("temporaires", leftBeside);

    // A save that completes clears whatever the interrupted ones left beside the target.
    ASSERT_EQ(runCli(import).exitCode, 0);
    EXPECT_EQ(QDir(targetDir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("projet.gxorn")});
    EXPECT_EQ(exported(target), next);
}

} // namespace
