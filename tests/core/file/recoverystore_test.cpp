// Recovery copies: a snapshot written as a project file of the same key, its description beside it,
// the copies of programs that ended found again, and unreadable copies told with their reason.
#include "projectfiletest.h"

#include "core/file/projectlock.h"
#include "core/file/recoverystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace gx;
using namespace gx::test;

namespace
{

class RecoveryStoreTest : public ProjectFileTest
{
public:
    using ProjectFileTest::smallProject; // the damage of a table case builds one

protected:
    QString folder() const { return path(QStringLiteral("recovery")); }

    // A copy of `project` written by `store` as if from `original`; the copy's path.
    QString writeCopy(TGxRecoveryStore &store, const TGxTavProject &project, const QString &original)
    {
        TGxRecoverySnapshot snapshot(project,
                                     {original, QDateTime::currentDateTimeUtc(), project.NoDossier()});
        const QString copy = store.NewCopyPath();
        snapshot.WriteTo(copy);
        return copy;
    }

    // A copy left behind by a program that is no longer running.
    TGxRecoveryEntry abandonedCopy(const TGxTavProject &project, const QString &original)
    {
        {
            TGxRecoveryStore gone(folder(), QStringLiteral(".gxorn"));
            EXPECT_TRUE(gone.Register());
            writeCopy(gone, project, original);
        }
        TGxRecoveryStore next(folder(), QStringLiteral(".gxorn"));
        const auto entries = next.Abandoned();
        EXPECT_EQ(entries.size(), 1u);
        return entries.empty() ? TGxRecoveryEntry{} : entries.front();
    }
};

TEST_F(RecoveryStoreTest, CopyHoldsExactlyTheProjectAndRestoresModifiedUnderTheOriginalName)
{
    auto project = fullProject();
    const QString original = path(QStringLiteral("original.gxorn"));
    ASSERT_TRUE(project->SaveToFile(original));

    auto store = std::make_unique<TGxRecoveryStore>(folder(), QStringLiteral(".gxorn"));
    ASSERT_TRUE(store->Register());
    const QString copy = writeCopy(*store, *project, original);

    // Same rows as the saved file, under the same key; the copy and its description are the
    // user's alone, and so is the folder.
    EXPECT_EQ(dump(copy), dump(original));
    // (Qt's "User" bits are the owner's; the mask keeps the owner's, the group's and the others'.)
    EXPECT_EQ(QFileInfo(copy).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(QFileInfo(TGxRecoveryStore::InfoPathOf(copy)).permissions() & 0x0777,
              QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(QFileInfo(folder()).permissions() & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    // A live program's copy is not offered.
    EXPECT_TRUE(TGxRecoveryStore(folder(), QStringLiteral(".gxorn")).Abandoned().empty());

    const QString expected = describe(*project);
    store = std::make_unique<TGxRecoveryStore>(folder(), QStringLiteral(".gxorn"));
    const auto entries = store->Abandoned();
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].hasInfo);
    EXPECT_EQ(entries[0].info.originalPath, original);
    EXPECT_EQ(entries[0].info.noDossier, project->NoDossier());
    EXPECT_LE(entries[0].info.savedAt.secsTo(QDateTime::currentDateTimeUtc()), 60);

    QString reason;
    auto restored = TGxRecoveryStore::Read(*context, entries[0], reason);
    ASSERT_TRUE(restored) << reason.toStdString();
    EXPECT_EQ(describe(*restored), expected);
    EXPECT_EQ(restored->Filename, original);
    EXPECT_TRUE(restored->IsModified());

    TGxRecoveryStore::Remove(entries[0].copyPath);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList());
}

TEST_F(RecoveryStoreTest, SealedProjectRestoresSealed)
{
    auto project = fullProject();
    ASSERT_TRUE(project->SealIt());
    const TGxRecoveryEntry entry = abandonedCopy(*project, QString());
    QString reason;
    auto restored = TGxRecoveryStore::Read(*context, entry, reason);
    ASSERT_TRUE(restored) << reason.toStdString();
    EXPECT_TRUE(restored->IsSealed());
    EXPECT_EQ(describe(*restored), describe(*project));
    EXPECT_TRUE(restored->Filename.isEmpty());
}

TEST_F(RecoveryStoreTest, NeverWritesOverTheProjectItself)
{
    auto project = smallProject();
    const QString original = path(QStringLiteral("p.gxorn"));
    ASSERT_TRUE(project->SaveToFile(original));
    const QString before = dump(original);
    TGxRecoverySnapshot snapshot(*project, {original, QDateTime::currentDateTimeUtc(), QString()});
    EXPECT_THROW(snapshot.WriteTo(original), std::runtime_error);
    EXPECT_EQ(dump(original), before);
}

TEST_F(RecoveryStoreTest, UnwritableFolderFailsWithAMessageAndLeavesNothing)
{
    auto project = smallProject();
    // A file where the folder should be: unwritable for every user, the administrator too.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(TGxRecoveryStore(folder(), QStringLiteral(".gxorn")).Register());
    TGxRecoverySnapshot snapshot(*project, {QString(), QDateTime::currentDateTimeUtc(), QString()});
    try {
        snapshot.WriteTo(folder() + QStringLiteral("/x-1.gxorn"));
        ADD_FAILURE() << "written into a read-only folder";
    } catch (const std::runtime_error &e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).isEmpty());
    }
    EXPECT_EQ(QFileInfo(folder()).size(), 0);
}

struct UnreadableCase {
    const char *name;
    std::function<void(RecoveryStoreTest &, const QString &copy)> damage;
    QString reason;
};

class RecoveryUnreadable : public RecoveryStoreTest, public ::testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(RecoveryUnreadable, IsListedWithItsReasonAndNothingIsShown)
{
    auto project = smallProject();
    const TGxRecoveryEntry entry = abandonedCopy(*project, path(QStringLiteral("p.gxorn")));
    GetParam().damage(*this, entry.copyPath);
    QString reason;
    EXPECT_FALSE(TGxRecoveryStore::Read(*context, entry, reason));
    EXPECT_TRUE(reason.contains(GetParam().reason)) << reason.toStdString();
    EXPECT_TRUE(dialogs.requests.isEmpty());
}

const UnreadableCase UnreadableCases[] = {
    {"Truncated",
     [](RecoveryStoreTest &, const QString &copy) {
         QFile file(copy);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         file.resize(file.size() / 2);
     },
     NotOursMessage},
    {"OtherKey",
     [](RecoveryStoreTest &t, const QString &copy) {
         auto other = t.smallProject();
         ASSERT_TRUE(other->SaveToFile(copy + ".tmp"));
         execOn(copy + ".tmp", "PRAGMA rekey = 'une autre clé'");
         QFile::remove(copy);
         QFile::rename(copy + ".tmp", copy);
     },
     NotOursMessage},
    {"ReplacedByAPipe",
     [](RecoveryStoreTest &, const QString &copy) {
         ASSERT_TRUE(QFile::remove(copy));
         ASSERT_EQ(::mkfifo(QFile::encodeName(copy).constData(), 0600), 0);
     },
     QStringLiteral("n'est pas un fichier ordinaire")},
    {"OtherEdition",
     [](RecoveryStoreTest &t, const QString &copy) {
         execOn(copy, "UPDATE tblNordavel SET Gx_PROG = 'Gx-Mel'");
         Q_UNUSED(t);
     },
     QStringLiteral("Gx-Mel 1.0")},
};

// Failure messages name the case.
void PrintTo(const UnreadableCase &c, std::ostream *os)
{
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Copies, RecoveryUnreadable, ::testing::ValuesIn(UnreadableCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A lock file as QLockFile writes it, of a process that has ended on this machine.
void writeDeadLock(const QString &lockPath)
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QFile lock(lockPath);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\ntrue\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

TEST_F(RecoveryStoreTest, CopyOfAProgramThatDiedIsOfferedAndAdopted)
{
    auto project = smallProject();
    TGxRecoveryEntry entry = abandonedCopy(*project, QString());
    const QString owner = QFileInfo(entry.copyPath).completeBaseName().section(QLatin1Char('-'), 0, 0);
    writeDeadLock(folder() + QLatin1Char('/') + owner + QStringLiteral(".lock"));

    TGxRecoveryStore store(folder(), QStringLiteral(".gxorn"));
    ASSERT_TRUE(store.Register());
    ASSERT_EQ(store.Abandoned().size(), 1u);
    // Taken over: it is this program's own copy now, no longer offered, and its description follows.
    const QString adopted = store.Adopt(entry.copyPath);
    ASSERT_FALSE(adopted.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(TGxRecoveryStore::InfoPathOf(adopted)));
    EXPECT_TRUE(store.Abandoned().empty());
    EXPECT_FALSE(QFileInfo::exists(folder() + QLatin1Char('/') + owner + QStringLiteral(".lock")));
}

TEST(ProjectLockTest, OneHolderAtATimeAndADeadHolderIsTakenOver)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.gxorn"));
    {
        TGxProjectLock first(project);
        ASSERT_EQ(first.TryTake(), TGxProjectLock::Outcome::Taken);
        TGxProjectLock second(project);
        EXPECT_EQ(second.TryTake(), TGxProjectLock::Outcome::HeldElsewhere);
        EXPECT_TRUE(second.Holder().contains(QString::number(QCoreApplication::applicationPid())));
    }
    {
        TGxProjectLock afterRelease(project);
        EXPECT_EQ(afterRelease.TryTake(), TGxProjectLock::Outcome::Taken);
    }
    EXPECT_FALSE(QFileInfo::exists(TGxProjectLock::LockPathOf(project)));

    writeDeadLock(TGxProjectLock::LockPathOf(project));
    TGxProjectLock takeover(project);
    EXPECT_EQ(takeover.TryTake(), TGxProjectLock::Outcome::Taken);

    // No lock can be made where the folder is not one (nor, for other users, where it is read-only).
    QFile notAFolder(dir.filePath(QStringLiteral("fichier")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    EXPECT_EQ(TGxProjectLock(notAFolder.fileName() + QStringLiteral("/p.gxorn")).TryTake(),
              TGxProjectLock::Outcome::Unavailable);
}

// What may lie where a lock file is expected; `live` when its holder must be respected.
struct LockCase {
    const char *name;
    std::function<void(const QString &lockPath)> plant;
    bool live;
};

QByteArray thisMachine()
{
    return QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n';
}

void writeLock(const QString &lockPath, const QByteArray &content)
{
    QFile lock(lockPath);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(content);
}

const LockCase LockCases[] = {
    {"empty", [](const QString &lock) { writeLock(lock, ""); }, false},
    {"garbled", [](const QString &lock) { writeLock(lock, "\x01\xff garbage\n\n"); }, false},
    {"dead_process", [](const QString &lock) { writeDeadLock(lock); }, false},
    // This test's own process, named in a lock that nobody holds: the number was given again.
    {"recycled_number",
     [](const QString &lock) {
         writeLock(lock, QByteArray::number(QCoreApplication::applicationPid()) + "\ngx-orn\n" +
                             thisMachine() + QSysInfo::bootUniqueId() + '\n');
     },
     false},
    {"another_boot",
     [](const QString &lock) {
         writeLock(lock, QByteArray::number(QCoreApplication::applicationPid()) + "\ngx-orn\n" +
                             thisMachine() + "0f0f0f0f-0000-4000-8000-000000000000\n");
     },
     false},
    {"named_pipe",
     [](const QString &lock) { ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0); }, false},
    {"another_machine",
     [](const QString &lock) {
         writeLock(lock, "4242\ngx-orn\nposte-voisin\nautre-machine\nautre-demarrage\n");
     },
     true},
};

void PrintTo(const LockCase &c, std::ostream *os)
{
    *os << c.name;
}

class LockHolder : public RecoveryStoreTest, public ::testing::WithParamInterface<LockCase>
{
};

// Each answer within a second: nothing there may block (a pipe waits for a writer when opened).
TEST_P(LockHolder, ALockNobodyCanBeShownToHoldIsTakenOverALiveOneRespected)
{
    const QString project = path(QStringLiteral("p.gxorn"));
    GetParam().plant(TGxProjectLock::LockPathOf(project));
    auto take = std::async(std::launch::async, [&] { return TGxProjectLock(project).TryTake(); });
    ASSERT_EQ(take.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "blocked";
    EXPECT_EQ(take.get(),
              GetParam().live ? TGxProjectLock::Outcome::HeldElsewhere : TGxProjectLock::Outcome::Taken);
    if (GetParam().live) {
        EXPECT_EQ(TGxProjectLock(project).Holder(),
                  QStringLiteral("le processus 4242 sur le poste poste-voisin"));
    }

    // The same lock as the owner lock of a recovery copy: the copy is offered, or kept back.
    auto copyOf = smallProject();
    const QString copy = abandonedCopy(*copyOf, project).copyPath;
    const QString owner = QFileInfo(copy).completeBaseName().section(QLatin1Char('-'), 0, 0);
    const QString ownerLock = folder() + QLatin1Char('/') + owner + QStringLiteral(".lock");
    QFile::remove(ownerLock);
    GetParam().plant(ownerLock);
    auto offered = std::async(std::launch::async, [&] {
        return TGxRecoveryStore(folder(), QStringLiteral(".gxorn")).Abandoned().size();
    });
    ASSERT_EQ(offered.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "blocked";
    EXPECT_EQ(offered.get(), GetParam().live ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Locks, LockHolder, ::testing::ValuesIn(LockCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A named pipe under a copy's description: the start lists the copy at once, without a description,
// and never opens the pipe (a writer opened here would find a reader waiting).
TEST_F(RecoveryStoreTest, APipeBesideACopyNeverBlocksTheStart)
{
    auto project = smallProject();
    const QString copy = abandonedCopy(*project, path(QStringLiteral("p.gxorn"))).copyPath;
    const QString description = TGxRecoveryStore::InfoPathOf(copy);
    ASSERT_TRUE(QFile::remove(description));
    ASSERT_EQ(::mkfifo(QFile::encodeName(description).constData(), 0600), 0);
    // A pipe named as a copy is no copy.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(folder() + QStringLiteral("/0123456789ab-1.gxorn")).constData(), 0600), 0);

    auto listed = std::async(
        std::launch::async, [&] { return TGxRecoveryStore(folder(), QStringLiteral(".gxorn")).Abandoned(); });
    const bool ready = listed.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!ready) { // let the blocked reader go, so that the test ends
        const int unblock = ::open(QFile::encodeName(description).constData(), O_WRONLY | O_NONBLOCK);
        ::close(unblock);
    }
    ASSERT_TRUE(ready) << "the listing waited on the pipe";
    const auto entries = listed.get();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].copyPath, copy);
    EXPECT_FALSE(entries[0].hasInfo);
}

// The usual folder is a link to a folder that another user owns and anyone may write, holding a
// copy planted there that names the victim's project: copies go to a private folder made beside it,
// with a line for the event log, and the planted copy is never offered. Needs the administrator,
// who alone can give a folder to another user.
TEST_F(RecoveryStoreTest, AFolderOthersMayWriteIsNeverUsedNorACopyOfAnotherUserOffered)
{
    const QString foreign = path(QStringLiteral("etranger"));
    ASSERT_TRUE(QDir().mkdir(foreign));
    if (::chown(QFile::encodeName(foreign).constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "giving a folder to another user needs the administrator";
    ASSERT_EQ(::chmod(QFile::encodeName(foreign).constData(), 0777), 0);
    auto project = smallProject();
    const QString victim = path(QStringLiteral("victime.gxorn"));
    const QString plantedThere = foreign + QStringLiteral("/0123456789ab-1.gxorn");
    TGxRecoverySnapshot(*project, {victim, QDateTime::currentDateTimeUtc(), project->NoDossier()})
        .WriteTo(plantedThere);
    for (const QString &file : {plantedThere, TGxRecoveryStore::InfoPathOf(plantedThere)})
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
    ASSERT_TRUE(QFile::link(foreign, folder()));

    TGxRecoveryStore store(folder(), QStringLiteral(".gxorn"));
    EXPECT_TRUE(store.Abandoned().empty());
    ASSERT_TRUE(store.Register());
    EXPECT_EQ(store.Folder(), folder() + QStringLiteral("-1"));
    EXPECT_TRUE(store.FolderNotice().contains(QStringLiteral("n'est pas réservé à l'utilisateur")))
        << store.FolderNotice().toStdString();
    struct stat st {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(store.Folder()).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    const QString copy = writeCopy(store, *project, victim);
    EXPECT_TRUE(copy.startsWith(store.Folder() + QLatin1Char('/')));

    // A copy in the user's own folder that belongs to someone else is not offered either.
    const QString planted = store.Folder() + QStringLiteral("/0123456789ab-1.gxorn");
    ASSERT_TRUE(QFile::copy(copy, planted));
    ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
    EXPECT_TRUE(TGxRecoveryStore(folder(), QStringLiteral(".gxorn")).Abandoned().empty())
        << "neither the live program's copy nor another user's";
}

// Two programs started together: the copy is claimed by the first that offers it, and the second
// does not offer it while the first runs.
TEST_F(RecoveryStoreTest, ACopyClaimedByALiveProgramIsNotOfferedAgain)
{
    auto project = smallProject();
    abandonedCopy(*project, path(QStringLiteral("p.gxorn")));
    TGxRecoveryStore first(folder(), QStringLiteral(".gxorn"));
    TGxRecoveryStore second(folder(), QStringLiteral(".gxorn"));
    ASSERT_TRUE(second.Register());
    const auto claimed = first.ClaimAbandoned();
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_TRUE(claimed[0].hasInfo) << "the description follows the copy";
    EXPECT_TRUE(QFileInfo::exists(claimed[0].copyPath));
    EXPECT_TRUE(second.ClaimAbandoned().empty());
    EXPECT_TRUE(second.Abandoned().empty());
}

} // namespace
