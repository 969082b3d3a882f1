/*
 * Checks how the calculator program is chosen and how the application launches it. The choice is
 * tested through the resolved deployment settings, with the PATH narrowed to a temporary folder so
 * that programs installed on the machine cannot interfere. The launch is tested with a real shell
 * script, which leaves behind the folder it ran in, and failures are read from the recorded
 * dialogs. Each test puts its programs and environment in place before it resolves the settings or
 * builds the application.
 */
#include "core/app/deploymentsettings.h"
#include "core/app/gxapptav.h"
#include "core/app/morvoptions.h"
#include "support/recordingdialogservice.h"
#include "support/scopedenv.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

using namespace gx;
using gx::test::ScopedEnv;

namespace
{

// A folder on the PATH holding only the programs a case puts there.
class CalculatorTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(bin.isValid()); }
    // A program that writes its working folder into "started" there (shell built-ins only: the
    // PATH holds nothing else).
    QString addProgram(const QString &name)
    {
        // The name may include a subfolder, which must already exist: opening a file does not
        // create folders.
        const QString path = bin.filePath(name);
        QFile file(path);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\npwd > started\n");
        file.close();
        // A newly created file has no execute bit, and without it the script could not be started.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString calculator(const TMorvOptions *config = nullptr) const
    {
        // The program folder is the PATH folder as well, so a relative setting also resolves
        // inside bin.
        return resolveDeploymentSettings(bin.path() + "/", config).calculatorApplication;
    }
    // Must stay declared before path, whose initializer reads bin.path(). Destruction runs the
    // other way, so the folder outlasts the variable that names it.
    QTemporaryDir bin;
    ScopedEnv path{"PATH", bin.path().toUtf8()};
    // A null value unsets the variable, so a calculator set on the developer's machine cannot
    // change the results.
    ScopedEnv setting{DeploymentSettings::EnvCalculatorApplication, QByteArray()};
};

// Programs are added from the least to the most preferred, so each new one must displace the
// previous answer. The settings are resolved again at each call.
TEST_F(CalculatorTest, DefaultIsTheFirstDesktopCalculatorOnThePath)
{
    EXPECT_EQ(calculator(), QString());
    const QString xcalc = addProgram("xcalc");
    EXPECT_EQ(calculator(), xcalc);
    const QString kcalc = addProgram("kcalc");
    EXPECT_EQ(calculator(), kcalc) << "kcalc comes before xcalc";
    const QString gnome = addProgram("gnome-calculator");
    EXPECT_EQ(calculator(), gnome);
}

TEST_F(CalculatorTest, ConfigurationAndEnvironmentNameTheCalculator)
{
    // Present so that the default search would find something: the configured name has to win over
    // it.
    addProgram("kcalc");
    const QString mine = addProgram("ma-calculatrice");
    const TMorvOptions byName(QStringList{"[Values]", "CALCULATOR_APPLICATION=ma-calculatrice"});
    EXPECT_EQ(calculator(&byName), mine) << "a bare name is looked for on the PATH";
    // No such file is created, yet its path is returned: a setting that holds a path is not
    // checked for existence at this stage.
    const TMorvOptions relative(QStringList{"[Values]", "CALCULATOR_APPLICATION=outils/calc"});
    EXPECT_EQ(calculator(&relative), bin.filePath("outils/calc"))
        << "a path is taken from the program folder";
    ScopedEnv env(DeploymentSettings::EnvCalculatorApplication, "/opt/calc/bin/calc");
    EXPECT_EQ(calculator(&byName), "/opt/calc/bin/calc") << "the environment wins";
}

class StartCalculatorTest : public CalculatorTest
{
protected:
    // Called from the test body, once the environment is ready. The dialog service is shared with
    // the application so the test can read its requests afterwards.
    std::unique_ptr<TGxAppTav> start() { return std::make_unique<TGxAppTav>(QStringList{}, dialogs); }
    ScopedEnv referenceDb{DeploymentSettings::EnvReferenceDbPath, test::bundledReferenceDatabase().toUtf8()};
    std::shared_ptr<test::RecordingDialogService> dialogs = std::make_shared<test::RecordingDialogService>();
};

TEST_F(StartCalculatorTest, NoCalculatorIsToldInFrench)
{
    auto app = start();
    EXPECT_FALSE(app->StartCalculator());
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].type, TMorvDlgType::Error);
    EXPECT_EQ(dialogs->requests[0].message, QString::fromUtf8(NoCalculatorMessage));
    EXPECT_TRUE(dialogs->requests[0].content.contains("CALCULATOR_APPLICATION"));
}

TEST_F(StartCalculatorTest, CalculatorStartsDetachedInItsOwnFolder)
{
    // A folder apart from the one on the PATH, so the recorded working folder shows that the
    // program's own folder was used.
    QDir(bin.path()).mkdir("calc");
    const QString program = addProgram("calc/galculator");
    ScopedEnv env(DeploymentSettings::EnvCalculatorApplication, program.toUtf8());
    auto app = start();
    EXPECT_TRUE(app->StartCalculator());
    EXPECT_TRUE(dialogs->requests.isEmpty());
    QFile started(bin.filePath("calc/started"));
    QElapsedTimer clock;
    clock.start();
    // The detached program creates the file, then writes its folder into it: wait for the text.
    while (QFileInfo(started.fileName()).size() == 0 && clock.elapsed() < 5000)
        QThread::msleep(20);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    // Comparing as QDir accepts two spellings of one folder, for instance through a symbolic link.
    // trimmed() removes the line feed that pwd adds.
    EXPECT_EQ(QDir(QString::fromUtf8(started.readAll()).trimmed()), QDir(bin.filePath("calc")));
}

TEST_F(StartCalculatorTest, CalculatorThatCannotStartIsTold)
{
    // The setting is not empty but names a missing file, so the choice succeeds and the start
    // itself fails, with another message than when no calculator is found.
    ScopedEnv env(DeploymentSettings::EnvCalculatorApplication, bin.filePath("absente").toUtf8());
    auto app = start();
    EXPECT_FALSE(app->StartCalculator());
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_TRUE(dialogs->requests[0].message.contains("n'a pas pu être lancée"));
}

} // namespace
