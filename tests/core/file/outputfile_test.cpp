// Every output file is written whole or not at all, never over what is not a plain file the user may
// write, and never at the cost of another save running at the same moment.
#include "projectfiletest.h"

#include "core/file/atomicfilereplace.h"
#include "support/filecontent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace gx;
using namespace gx::test;

namespace
{

// Uses lstat, so a symbolic link is reported as itself and not as the file it leads to. The result
// holds the file type as well as the permissions, hence the masks and S_IS tests in the callers. A
// path that cannot be examined gives 0, which matches none of the types tested here.
mode_t modeOf(const QString &path)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// The process's umask, without changing it.
mode_t currentUmask()
{
    // The mask can only be read by setting another one, so it is 0 between these two calls;
    // nothing else in the process may create a file at that moment.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// One kind of target: prepare runs before the write and expect after it, whether the write was
// accepted or refused.
struct TargetCase {
    const char *name;
    // Prepares what lies at the target path ("cible") of a scratch folder; returns the path written.
    std::function<QString(const QTemporaryDir &)> prepare;
    const char *refusal; // part of the message when refused; empty when written
    // What must hold afterwards.
    std::function<void(const QString &target)> expect;
};

QString atTarget(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("cible"));
}

const TargetCase TargetCases[] = {
    {"new_file_follows_umask", atTarget, "",
     [](const QString &t) {
         EXPECT_EQ(readFile(t), "nouveau");
         // With a umask of 022 this is 0644, what an ordinary program would give a new file.
         EXPECT_EQ(modeOf(t) & 0777, 0666 & ~currentUmask());
     }},
    {"replaced_file_keeps_its_permissions",
     [](const QTemporaryDir &dir) {
         writeFile(atTarget(dir), "ancien");
         ::chmod(QFile::encodeName(atTarget(dir)).constData(), 0640);
         return atTarget(dir);
     },
     "",
     [](const QString &t) {
         EXPECT_EQ(readFile(t), "nouveau");
         // 0640 is not what a umask of 022 gives a new file (0644), so a replacement that forgot
         // to copy the old mode would show here.
         EXPECT_EQ(modeOf(t) & 07777, mode_t(0640));
     }},
    {"read_only_file_refused",
     [](const QTemporaryDir &dir) {
         writeFile(atTarget(dir), "ancien");
         ::chmod(QFile::encodeName(atTarget(dir)).constData(), 0444);
         return atTarget(dir);
     },
     "est en lecture seule.",
     [](const QString &t) {
         EXPECT_EQ(readFile(t), "ancien");
         // A rename needs write permission on the folder, not on the file it replaces, so the
         // system alone would let a 0444 file be replaced; the refusal has to come from the
         // writer.
         EXPECT_EQ(modeOf(t) & 07777, mode_t(0444));
     }},
    {"folder_refused",
     [](const QTemporaryDir &dir) {
         QDir(dir.path()).mkdir(QStringLiteral("cible"));
         return atTarget(dir);
     },
     "c'est un dossier", [](const QString &t) { EXPECT_TRUE(QFileInfo(t).isDir()); }},
    {"fifo_refused_without_blocking",
     [](const QTemporaryDir &dir) {
         ::mkfifo(QFile::encodeName(atTarget(dir)).constData(), 0600);
         // No reader ever opens this pipe, so an ordinary blocking open for writing would hang the
         // test here instead of failing it.
         return atTarget(dir);
     },
     "tube nommé", [](const QString &t) { EXPECT_TRUE(S_ISFIFO(modeOf(t))); }},
    {"character_device_written_in_place", [](const QTemporaryDir &) { return QStringLiteral("/dev/null"); },
     "", [](const QString &t) { EXPECT_TRUE(S_ISCHR(modeOf(t))); }},
    {"symbolic_link_kept_and_its_file_replaced",
     [](const QTemporaryDir &dir) {
         writeFile(dir.filePath(QStringLiteral("vrai")), "ancien");
         QFile::link(dir.filePath(QStringLiteral("vrai")), atTarget(dir));
         return atTarget(dir);
     },
     "",
     [](const QString &t) {
         // Renaming a new file onto the link's own path would have turned the link into a regular
         // file.
         EXPECT_TRUE(S_ISLNK(modeOf(t)));
         EXPECT_EQ(readFile(QFileInfo(t).dir().filePath(QStringLiteral("vrai"))), "nouveau");
     }},
};

void PrintTo(const TargetCase &c, std::ostream *out)
{
    *out << c.name;
}

class OutputTarget : public ::testing::TestWithParam<TargetCase>
{
};

// Prepares the target, notes its neighbours in the folder, writes, then checks three things: the
// refusal message or its absence, the state of the target, and that the neighbours are the same as
// before.
TEST_P(OutputTarget, WrittenOrRefusedWithoutHarm)
{
    const TargetCase &c = GetParam();
    QTemporaryDir dir;
    const QString target = c.prepare(dir);
    // Lists the folder without the target itself. QDir::System adds entries that Files and Dirs
    // leave out, such as pipes and dangling links. In the symbolic link case "vrai" is in both
    // lists.
    const auto others = [&dir] {
        QStringList names =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        names.removeAll(QStringLiteral("cible"));
        return names;
    };
    const QStringList before = others();
    QString refusal;
    try {
        // Only std::runtime_error counts as a refusal; an exception of another type reaches gtest
        // and fails the test.
        TGxAtomicFileReplace::WriteFile(target, "nouveau", TGxNewFileAccess::Shared);
    } catch (const std::runtime_error &e) {
        refusal = QString::fromUtf8(e.what());
    }
    // An empty literal starts with its terminating NUL, so this is false for the cases that must
    // be written.
    if (*c.refusal) {
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.refusal))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(target)) << "the message names the file";
    } else {
        EXPECT_EQ(refusal, QString());
    }
    c.expect(target);
    EXPECT_EQ(others(), before) << "no temporary file left, nothing else touched";
}

INSTANTIATE_TEST_SUITE_P(Kinds, OutputTarget, ::testing::ValuesIn(TargetCases),
                         [](const auto &info) { return std::string(info.param.name); });

class OutputProjectFile : public ProjectFileTest
{
protected:
    // The hook is shared by the whole process and captures locals of the test that set it, so it
    // must not outlive that test, even when an ASSERT leaves the test early.
    void TearDown() override { TGxAtomicFileReplace::SetBeforeRenameHook({}); }
};

TEST_F(OutputProjectFile, NewProjectFileIsForItsOwnerAloneAndAReplacedOneKeepsItsMode)
{
    auto project = smallProject();
    ASSERT_TRUE(project->SaveToFile(path("projet.gxorn")));
    // The target does not exist yet, so this is the mode of a new project file; a umask of 022
    // alone would have given 0644.
    EXPECT_EQ(modeOf(path("projet.gxorn")) & 07777, mode_t(0600));
    ::chmod(QFile::encodeName(path("projet.gxorn")).constData(), 0640);
    ASSERT_TRUE(project->SaveToFile(path("projet.gxorn")));
    EXPECT_EQ(modeOf(path("projet.gxorn")) & 07777, mode_t(0640));
}

TEST_F(OutputProjectFile, ProjectFileIsNeverWrittenOverADevice)
{
    auto project = smallProject();
    // WriteFile with Shared access accepts this same device in the cases above; a project save
    // must throw instead.
    EXPECT_THROW(project->SaveToFile(QStringLiteral("/dev/null")), std::runtime_error);
    EXPECT_TRUE(S_ISCHR(modeOf(QStringLiteral("/dev/null"))));
}

// A second party acts while a save has written its temporary file and not yet renamed it.
struct RaceCase {
    const char *name;
    enum Party { OtherSaveOfTheSameTarget, TemporaryRemoved, TemporaryReplaced } party;
    // True only where the temporary file is still the first save's own when the rename comes.
    bool firstSucceeds;
};

void PrintTo(const RaceCase &c, std::ostream *out)
{
    *out << c.name;
}

class OutputRace : public OutputProjectFile, public ::testing::WithParamInterface<RaceCase>
{
};

// Saves a previous project, then starts a first save whose hook lets the second party act just
// before the rename. Afterwards the target must hold one whole project: the first one's if its
// save succeeded, otherwise the previous one's.
TEST_P(OutputRace, NoSaveRemovesAnotherOnesFileAndNoLoserClaimsSuccess)
{
    const RaceCase &c = GetParam();
    const QString target = path("projet.gxorn");
    auto previous = smallProject();
    // Gives the target a whole content to fall back on, which the failing cases compare with at
    // the end.
    ASSERT_TRUE(previous->SaveToFile(target));
    auto first = fullProject();
    auto second = smallProject();
    second->SetNoDossier(QStringLiteral("SECOND"));
    bool secondSaved = false;
    TGxAtomicFileReplace::SetBeforeRenameHook([&](const QString &temporary) {
        TGxAtomicFileReplace::SetBeforeRenameHook({}); // the second party's own save runs unhooked
        switch (c.party) {
        case RaceCase::OtherSaveOfTheSameTarget:
            // Its clean-up of interrupted saves must leave the first one's file alone.
            secondSaved = second->SaveToFile(target);
            EXPECT_TRUE(QFileInfo::exists(temporary));
            break;
        case RaceCase::TemporaryRemoved:
            QFile::remove(temporary);
            break;
        case RaceCase::TemporaryReplaced:
            QFile::remove(temporary);
            // Same path but another file: a check that only looked for the name would pass and
            // move these foreign bytes onto the target.
            writeFile(temporary, "le fichier d'un autre programme");
            break;
        }
    });
    QString failure;
    try {
        EXPECT_TRUE(first->SaveToFile(target));
    } catch (const std::runtime_error &e) {
        failure = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(failure.isEmpty(), c.firstSucceeds) << failure.toStdString();
    bool ok = false;
    auto reopened = load(target, ok);
    ASSERT_TRUE(ok) << "the target is always a whole project file";
    if (c.party == RaceCase::OtherSaveOfTheSameTarget) {
        EXPECT_TRUE(secondSaved);
        // The second save completes inside the hook, so the first one's rename comes after it and
        // replaces its result.
        EXPECT_EQ(describe(*reopened), describe(*first)) << "the last rename wins, whole";
    } else {
        EXPECT_TRUE(failure.contains(QStringLiteral("supprimé ou remplacé par un autre programme")))
            << failure.toStdString();
        EXPECT_EQ(describe(*reopened), describe(*previous));
        EXPECT_TRUE(first->IsModified()) << "a failed save leaves the project unsaved";
    }
    if (c.party == RaceCase::TemporaryReplaced) {
        // The two are the target, still holding the previous project, and the foreign file at the
        // temporary name.
        EXPECT_EQ(filesInDir().size(), 2) << "the other program's file is not ours to remove";
    } else {
        EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("projet.gxorn")});
    }
}

const RaceCase RaceCases[] = {
    {"another_save_of_the_same_target", RaceCase::OtherSaveOfTheSameTarget, true},
    {"temporary_file_removed", RaceCase::TemporaryRemoved, false},
    {"temporary_file_replaced", RaceCase::TemporaryReplaced, false},
};

INSTANTIATE_TEST_SUITE_P(Races, OutputRace, ::testing::ValuesIn(RaceCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A small file system of its own, full after a few pages; only the administrator can mount one.
class FullDisk : public OutputProjectFile
{
protected:
    void SetUp() override
    {
        OutputProjectFile::SetUp();
        // The mount covers the test's own folder, so paths made with path() land on the small
        // disk. A skip leaves SetUp with m_mounted still false.
        if (::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP()
                << "a 64 KiB tmpfs cannot be mounted here (needs the administrator): full disk not tried";
        m_mounted = true;
    }
    void TearDown() override
    {
        // TearDown also runs after a skip, when there is nothing to unmount. The unmount has to
        // happen before the temporary folder is deleted, since a mount point in use cannot be
        // removed.
        if (m_mounted)
            ::umount(QFile::encodeName(dir.path()).constData());
        OutputProjectFile::TearDown();
    }
    bool m_mounted = false;
};

TEST_F(FullDisk, AnOutputThatDoesNotFitFailsAndKeepsThePreviousFile)
{
    const QString target = path("rapport.html");
    TGxAtomicFileReplace::WriteFile(target, "ancien", TGxNewFileAccess::Shared);
    try {
        // 256 KiB is four times the whole disk, so it cannot fit however little the first file
        // took.
        TGxAtomicFileReplace::WriteFile(target, QByteArray(256 * 1024, 'x'), TGxNewFileAccess::Shared);
        ADD_FAILURE() << "a write past the end of the disk succeeded";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("le disque est plein"))) << e.what();
    }
    EXPECT_EQ(readFile(target), "ancien");
    EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("rapport.html")});
}

TEST_F(FullDisk, AProjectThatDoesNotFitFailsAndKeepsThePreviousFile)
{
    const QString target = path("projet.gxorn");
    auto previous = smallProject();
    ASSERT_TRUE(previous->SaveToFile(target));
    auto big = fullProject();
    // Long texts, to need more pages than the disk has left.
    for (int i = 0; i < 1000; ++i) {
        // The two texts alone come to 1000 × 200 = 200 000 characters, about three times the 64
        // KiB of the disk. At 100 characters each they are within the column bounds, so the save
        // does not shorten them.
        TGxTavSite &site =
            addSite(*big, TGxTavNature::tavnBatimentExistant, TGxTavSource::tavsElectrique, 100);
        site.Name = QString(100, QLatin1Char('n'));
        site.Address = QString(100, QLatin1Char('a'));
    }
    try {
        big->SaveToFile(target);
        ADD_FAILURE() << "a save past the end of the disk succeeded";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("le disque est plein"))) << e.what();
    }
    bool ok = false;
    auto reopened = load(target, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(describe(*reopened).toStdString(), describe(*previous).toStdString());
    // The unfinished temporary file must be gone too, or it would go on filling the disk.
    EXPECT_EQ(filesInDir(), QStringList{QStringLiteral("projet.gxorn")});
}

} // namespace
