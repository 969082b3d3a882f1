/*
 * Checks what is left behind when the program crashes: a report file on disk and a readable
 * message. The fixture points the reporter at a folder inside a fresh temporary directory. The
 * tests then write a report directly, turn exceptions into text, and let a real std::terminate end
 * a child process. Report folder and dialogs are static state of the reporter, so the fixture puts
 * them back after each test.
 */
#include "core/app/consoledialogservice.h"
#include "core/app/crashreporter.h"
#include "support/recordingdialogservice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace gx;

namespace
{

// The text thrown here is what the last test looks for on standard error.
[[noreturn]] void failHard()
{
    throw std::runtime_error("Projet illisible");
}

// An exception leaving a function that promised not to throw reaches std::terminate.
void failWhereNothingCatches() noexcept
{
    failHard();
}

class CrashReporterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Neither level of this folder exists yet, so a written report also proves that the
        // reporter creates missing parents.
        TMorvCrashReporter::SetReportFolder(dir.filePath("rapports/sous-dossier"));
    }
    void TearDown() override
    {
        TMorvCrashReporter::SetReportFolder(QString());
        TMorvCrashReporter::SetDialogs(nullptr);
    }
    QTemporaryDir dir;
};

TEST_F(CrashReporterTest, ReportFileHoldsMessageVersionTimeAndStack)
{
    const QString path =
        TMorvCrashReporter::WriteReport("Division par zéro", TMorvCrashReporter::CaptureStack());
    ASSERT_FALSE(path.isEmpty()) << "the missing folders are created";
    EXPECT_TRUE(path.startsWith(dir.filePath("rapports/sous-dossier/")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QString::fromUtf8("Message : Division par zéro")));
    EXPECT_TRUE(text.contains("Version : 1.0.3.130"));
    EXPECT_TRUE(text.contains("Date : "));
    // Everything after the first heading is taken; without the heading section() gives an empty
    // string and the check below fails too.
    const QString stack = text.section("Pile d'appels :", 1).trimmed();
    EXPECT_FALSE(stack.isEmpty()) << "glibc offers the call stack";
}

TEST_F(CrashReporterTest, MessagesOfExceptionsWithAndWithoutText)
{
    EXPECT_EQ(TMorvCrashReporter::Describe(std::make_exception_ptr(std::runtime_error("Mesure inconnue"))),
              "Mesure inconnue");
    // An int has no what() to read, so the fallback text is expected.
    EXPECT_EQ(TMorvCrashReporter::Describe(std::make_exception_ptr(42)), "Exception inconnue");
}

// Off the main thread of a Qt application (here there is none) the message goes to standard error.
TEST_F(CrashReporterTest, UnhandledExceptionIsReportedAndEndsTheProcess)
{
    // The block runs in a child process, so the handler and dialogs set there do not reach this
    // one. Only the report on disk is shared, which is why it can be counted afterwards.
    EXPECT_EXIT(
        {
            TMorvCrashReporter::SetDialogs(std::make_shared<test::RecordingDialogService>());
            TMorvCrashReporter::InstallTerminateHandler();
            failWhereNothingCatches();
        },
        ::testing::ExitedWithCode(CrashExitCode), "Projet illisible");
    EXPECT_EQ(QDir(dir.filePath("rapports/sous-dossier")).entryList(QDir::Files).size(), 1);
}

} // namespace
