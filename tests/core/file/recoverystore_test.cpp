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

} // namespace
