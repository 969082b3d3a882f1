// How the window program presents itself outside its window: "--help" and "--version" answered on
// standard output without a display, and the identity docks and task bars read (desktop entry name,
// icon).
#include "core/app/morvversion.h"
#include "ui/app/guiapplication.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace
{

// Runs the built program as a child process and compares its exit code and output streams with the
// expected text, then checks the identity set on QGuiApplication inside the test process itself.
// Each child run goes through runWithoutDisplay, which strips the display settings, waits for the
// end and fills a ProgramRun. The exit code stays at -1 unless the child ended normally, so a
// crash or a timeout can match neither the 0 nor the 1 the tests expect.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program with no display at all: neither X11, Wayland nor a platform chosen for it.
ProgramRun runWithoutDisplay(const QStringList &arguments, const QString &standardOutputFile = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a platform set for the test run would be inherited and could let
    // the child open its windows with no display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    // With a file given, the child writes straight into it and `out` stays empty; `err` is still
    // captured.
    if (!standardOutputFile.isEmpty())
        program.setStandardOutputFile(standardOutputFile);
    program.start(QStringLiteral(GX_GUI_EXE), arguments);
    ProgramRun result;
    // This is also false when the program could not start. After a kill, the second wait lets the
    // process end before its QProcess is destroyed.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return result;
    }
    if (program.exitStatus() == QProcess::NormalExit)
        result.exitCode = program.exitCode();
    result.out = QString::fromUtf8(program.readAllStandardOutput());
    result.err = QString::fromUtf8(program.readAllStandardError());
    return result;
}

TEST(ProgramHelp, HelpAndVersionAnswerWithoutADisplay)
{
    // The last case puts a project name before the option: help must still win, with exit code 0
    // and nothing on standard error.
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("-h")},
          QStringList{QStringLiteral("projet.gxorn"), QStringLiteral("--help")}}) {
        const ProgramRun help = runWithoutDisplay(arguments);
        EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
        EXPECT_EQ(help.err, QString());
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Utilisation : gx-orn [OPTION]... [FICHIER.gxorn]\n")))
            << help.out.toStdString();
        for (const char *option : {"-h, --help", "--version", "man gx-orn"})
            EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    }
    const ProgramRun version = runWithoutDisplay({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    // The expected number comes from the build, so a new version needs no change here.
    gx::TMorvVersion built;
    built.SetFromBuild();
    EXPECT_EQ(version.out, QStringLiteral("gx-orn (Gx-Orn) %1\n").arg(built.VersionNoMMRB()));
}

TEST(ProgramHelp, AHelpThatCannotBeWrittenFailsAndSaysSo)
{
    // On Linux, /dev/full opens normally but refuses each write as if the disk were full, so the
    // failure appears only once the text is written out.
    const ProgramRun run = runWithoutDisplay({QStringLiteral("--help")}, QStringLiteral("/dev/full"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              QStringLiteral("gx-orn : Impossible d'écrire sur la sortie standard : le disque est plein\n"));
}

TEST(ProgramIdentity, TheWindowsCarryTheDesktopEntryAndItsIcon)
{
    gx::ui::setWindowIdentity();
    const QString entry = QGuiApplication::desktopFileName();
    EXPECT_EQ(entry, QStringLiteral("ca.nordavel.gxorn"));
    EXPECT_TRUE(
        QFile::exists(QStringLiteral(GX_SOURCE_DIR "/packaging/") + entry + QStringLiteral(".desktop")))
        << "the name of the desktop entry the package installs";
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(48, 48).isNull()) << "the picture can be drawn";
    // Both settings belong to the whole process; they are emptied so that later tests do not
    // inherit them.
    QGuiApplication::setWindowIcon(QIcon());
    QGuiApplication::setDesktopFileName(QString());
}

} // namespace
