// The event log where no system log listens (no socket at /dev/log, as on this test machine or in a
// container): the events go to a file of the user's state folder, bounded and turned over.
#include "core/app/morveventlog.h"
#include "support/scopedenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace gx;

namespace
{

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(EventLogFile, WithoutASystemLogTheEventsGoToABoundedFileInTheStateFolder)
{
    QTemporaryDir state;
    const test::ScopedEnv home("XDG_STATE_HOME", state.path().toUtf8());
    const QString path = EventLogFilePath();
    EXPECT_EQ(path, state.path() + QStringLiteral("/gx-orn/evenements.log"));

    TMorvEventLog log(QStringLiteral("gx-orn"), state.filePath(QStringLiteral("aucun-journal.sock")));
    log.Log(TMorvEventSeverity::mesError, QStringLiteral("Erreur interne : division par zéro\nligne 2"));
    EXPECT_TRUE(log.WritesToFile());
    EXPECT_TRUE(EventLogGoesToFile(state.filePath(QStringLiteral("aucun-journal.sock"))));
    const QByteArray first = readAll(path);
    EXPECT_TRUE(first.contains("gx-orn[")) << first.constData();
    EXPECT_TRUE(first.contains(" erreur : Erreur interne : division par zéro\\nligne 2\n"))
        << first.constData();
    EXPECT_EQ(first.count('\n'), 1) << "one line an event";
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Past the bound, the file is turned over once: never more than twice the bound in all.
    const QString big(4000, QLatin1Char('x'));
    for (int i = 0; i < int(EventLogFileMaxBytes / 4000) * 2 + 10; ++i)
        log.Log(TMorvEventSeverity::mesInfo, big);
    EXPECT_LE(QFileInfo(path).size(), EventLogFileMaxBytes);
    EXPECT_LE(QFileInfo(path + ".1").size(), EventLogFileMaxBytes);
    EXPECT_GT(QFileInfo(path + ".1").size(), EventLogFileMaxBytes / 2);
    EXPECT_EQ(QDir(state.filePath("gx-orn")).entryList(QDir::Files).size(), 2);
}

// A listening socket in its place: the system log is used, and no file is written.
TEST(EventLogFile, AListeningSystemLogIsUsed)
{
    QTemporaryDir state;
    const test::ScopedEnv home("XDG_STATE_HOME", state.path().toUtf8());
    const QString socketPath = state.filePath(QStringLiteral("log"));
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    TMorvEventLog log(QStringLiteral("gx-orn-test"), socketPath);
    log.Log(TMorvEventSeverity::mesInfo, QStringLiteral("essai"));
    EXPECT_FALSE(log.WritesToFile());
    EXPECT_FALSE(EventLogGoesToFile(socketPath));
    EXPECT_FALSE(QFile::exists(EventLogFilePath()));
    ::close(fd);
}

} // namespace
