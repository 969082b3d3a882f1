// An edit survives a kill: the window program (gx-orn's own start-up, driven by the test launcher as
// a person would use it) is started on the offscreen platform with a project, edited, killed with
// SIGKILL once its recovery copy is written, then started again: the copy is offered, and
// "Rétablir" gives the edited project, modified, under its original name. The lock the killed
// program left beside the project is taken over on the way.
#include "core/app/deploymentsettings.h"
#include "core/file/projectlock.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace
{

class RecoveryEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        project = dir.filePath("projet.gxorn");
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(GX_SOURCE_DIR "/examples/programme1-systemes-industriels.gxorn"), project));
        QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner);
        // The user's settings shorten the quiet delay before a copy, as a person may.
        ASSERT_TRUE(QDir().mkpath(dir.filePath("config/Nordavel")));
        setQuietDelay("0.3");
    }

    void setQuietDelay(const QByteArray &seconds)
    {
        QFile settings(dir.filePath("config/Nordavel/Tav.conf"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Recuperation]\nDelaiCalme=" + seconds + "\n");
    }

    void start(QProcess &program, const QByteArray &drive, const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("GX_TEST_DRIVE", drive);
        env.insert(gx::DeploymentSettings::EnvReferenceDbPath, gx::test::bundledReferenceDatabase());
        env.remove("GX_DIALOGS");
        program.setProcessEnvironment(env);
        program.start(GX_TEST_LAUNCHER, arguments);
        ASSERT_TRUE(program.waitForStarted());
    }

    // The launcher's report line beginning with `prefix` (waits for it).
    static QString line(QProcess &program, const QString &prefix, QString &all)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            program.waitForReadyRead(200);
            all += QString::fromUtf8(program.readAllStandardOutput());
            for (const QString &l : all.split(QLatin1Char('\n')))
                if (l.startsWith(prefix) && all.contains(l + QLatin1Char('\n')))
                    return l;
            if (program.state() == QProcess::NotRunning)
                break;
        }
        return QString();
    }

    QStringList copies() const
    {
        return QDir(dir.filePath("data/Nordavel/Tav/recovery")).entryList({"*.gxorn"}, QDir::Files);
    }

    QTemporaryDir dir;
    QString project;
};

TEST_F(RecoveryEndToEnd, EditKilledThenRestoredModifiedUnderTheOriginalName)
{
    QString output;
    QProcess first;
    start(first, "edit", {project});
    const QString edited = line(first, "edited|", output);
    ASSERT_FALSE(edited.isEmpty()) << output.toStdString() << first.readAllStandardError().toStdString();
    const QString editedName = edited.section(QLatin1Char('|'), 1);
    EXPECT_TRUE(editedName.endsWith(QStringLiteral(" (bis)")));

    // The copy and its description are written once the typing has paused.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 &&
           !(copies().size() == 1 &&
             QFile::exists(
                 dir.filePath("data/Nordavel/Tav/recovery/" + copies().front()).replace(".gxorn", ".json"))))
        QThread::msleep(50);
    ASSERT_EQ(copies().size(), 1);
    ::kill(first.processId(), SIGKILL);
    ASSERT_TRUE(first.waitForFinished(10000));
    // The killed program's lock is still beside the project.
    EXPECT_TRUE(QFile::exists(gx::TGxProjectLock::LockPathOf(project)));

    output.clear();
    QProcess second;
    start(second, "restore", {});
    const QString restored = line(second, "restored|", output);
    ASSERT_FALSE(restored.isEmpty()) << output.toStdString() << second.readAllStandardError().toStdString();
    const QString copyLine = output.section(QStringLiteral("copy|"), 1).section(QLatin1Char('\n'), 0, 0);
    const QStringList listed = copyLine.split(QLatin1Char('|'));
    ASSERT_EQ(listed.size(), 5) << output.toStdString();
    EXPECT_TRUE(listed[0].startsWith(QStringLiteral("projet"))) << listed[0].toStdString();
    EXPECT_EQ(listed[1], project);
    EXPECT_EQ(listed[3], QStringLiteral("Inchangé depuis la copie"));
    EXPECT_EQ(listed[4], QStringLiteral("Peut être rétablie"));
    EXPECT_EQ(restored, QStringLiteral("restored|%1|modifié|écriture|%2").arg(project, editedName));
    EXPECT_TRUE(second.waitForFinished(20000));
}

TEST_F(RecoveryEndToEnd, SigtermWritesTheCopyAtOnceAndEndsWithoutAsking)
{
    setQuietDelay("600"); // no copy before the signal
    QString output;
    QProcess program;
    start(program, "edit", {project});
    ASSERT_FALSE(line(program, "edited|", output).isEmpty()) << program.readAllStandardError().toStdString();
    QThread::msleep(300);
    EXPECT_TRUE(copies().isEmpty());
    program.terminate(); // SIGTERM
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(copies().size(), 1);
    // The project itself is untouched, and its lock released.
    QFile original(QStringLiteral(GX_SOURCE_DIR "/examples/programme1-systemes-industriels.gxorn"));
    QFile kept(project);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), original.readAll());
    EXPECT_FALSE(QFile::exists(gx::TGxProjectLock::LockPathOf(project)));
}

} // namespace
