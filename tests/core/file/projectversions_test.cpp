// Every save keeps the file it replaces as a previous version, prunes them by the rule, and still
// completes when no version can be kept; the fingerprint that tells another program's change.
#include "projectfiletest.h"

#include "core/file/filefingerprint.h"
#include "core/file/projectfile.h"
#include "core/file/projectversions.h"
#include "core/project/site.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <sys/mount.h>

using namespace gx;
using namespace gx::test;

namespace
{

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setModified(const QString &path, const QDateTime &moment)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(moment, QFileDevice::FileModificationTime));
}

// Saves keep their versions under a root of the test's own while it lives.
class VersionsTest : public ProjectFileTest
{
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        root = path("donnees/versions");
        TGxProjectVersions::SetRootForSaves(root, TGxVersionRetention());
    }
    void TearDown() override { TGxProjectVersions::SetRootForSaves(QString(), TGxVersionRetention()); }

    QString root;
};

} // namespace

TEST_F(VersionsTest, EachSaveKeepsTheFileItReplacesEncryptedAndOwnerOnly)
{
    const QString target = path("projet.gxorn");
    auto project = smallProject();
    ASSERT_TRUE(project->SaveToFile(target));
    const TGxProjectVersions versions(root, target);
    EXPECT_TRUE(versions.List().empty()) << "the first save replaces nothing";

    const QByteArray first = readAll(target);
    addSite(*project, TGxTavNature::tavnNouveauBatiment, TGxTavSource::tavsElectrique, 250);
    ASSERT_TRUE(project->SaveToFile(target));
    const QByteArray second = readAll(target);
    ASSERT_TRUE(project->SaveToFile(target));

    const auto kept = versions.List();
    ASSERT_EQ(kept.size(), 2u);
    // Newest first: the second save's file, then the first's, byte for byte (hence encrypted).
    EXPECT_EQ(readAll(kept[0].path), second);
    EXPECT_EQ(readAll(kept[1].path), first);
    EXPECT_EQ(kept[0].buildings, 2);
    EXPECT_EQ(kept[1].buildings, 1);
    EXPECT_EQ(kept[1].measures, 1);
    EXPECT_EQ(kept[1].size, first.size());
    EXPECT_FALSE(first.startsWith("SQLite format 3")) << "a version is encrypted like the project";
    EXPECT_EQ(QFileInfo(kept[0].path).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFileInfo(versions.Folder()).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(versions.Folder().startsWith(root + QLatin1Char('/')));

    // A version opens as the project it was.
    auto reopened = std::make_unique<TGxTavProject>(*context);
    ASSERT_TRUE(reopened->LoadFromFile(kept[1].path));
    EXPECT_EQ(reopened->Sites().size(), 1u);
}

TEST_F(VersionsTest, TwoProjectsOfTheSameNameInTwoFoldersKeepTheirOwnVersions)
{
    ASSERT_TRUE(QDir().mkpath(path("a")) && QDir().mkpath(path("b")));
    const QString a = path("a/projet.gxorn");
    const QString b = path("b/projet.gxorn");
    EXPECT_NE(TGxProjectVersions(root, a).Folder(), TGxProjectVersions(root, b).Folder());
    // Reached through a link to its folder, it is the same project, saved yet or not.
    ASSERT_TRUE(QFile::link(path("a"), path("lien")));
    EXPECT_EQ(TGxProjectVersions(root, path("lien/projet.gxorn")).Folder(),
              TGxProjectVersions(root, a).Folder());
    auto project = smallProject();
    for (const QString &target : {a, a, b})
        ASSERT_TRUE(project->SaveToFile(target));
    EXPECT_EQ(TGxProjectVersions(root, a).List().size(), 1u);
    EXPECT_TRUE(TGxProjectVersions(root, b).List().empty());
}

namespace
{

// What a list says of a version's counts.
struct Seen {
    bool counted;
    int buildings;
    int measures;
    bool operator==(const Seen &o) const
    {
        return counted == o.counted && buildings == o.buildings && measures == o.measures;
    }
};

void PrintTo(const Seen &s, std::ostream *out)
{
    *out << (s.counted ? "counted " : "unknown ") << s.buildings << '/' << s.measures;
}

std::vector<Seen> seen(const std::vector<TGxProjectVersion> &versions)
{
    std::vector<Seen> out;
    for (const auto &v : versions)
        out.push_back({v.counted, v.buildings, v.measures});
    return out;
}

} // namespace

// A save never opens the file it replaces (its key derivation would slow every save): it writes the
// counts it knew for that file, unless the file changed since; a list counts the others once, and
// still says "?" of a file that is not a project.
TEST_F(VersionsTest, ASaveWritesTheCountsItKnewAndAListCountsTheOthersOnce)
{
    const QString target = path("projet.gxorn");
    auto project = smallProject();
    ASSERT_TRUE(project->SaveToFile(target));
    // Another program's project of two buildings put in its place, then ours saved over it twice.
    auto other = smallProject();
    addSite(*other, TGxTavNature::tavnNouveauBatiment, TGxTavSource::tavsElectrique, 80);
    ASSERT_TRUE(other->SaveToFile(path("autre.gxorn")));
    ASSERT_TRUE(QFile::remove(target));
    ASSERT_TRUE(QFile::copy(path("autre.gxorn"), target));
    ASSERT_TRUE(project->SaveToFile(target));
    ASSERT_TRUE(project->SaveToFile(target));
    // Then a file that is no project at all, written in place.
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("pas un projet");
    }
    ASSERT_TRUE(project->SaveToFile(target));

    const TGxProjectVersions versions(root, target);
    // Newest first: the file that is no project, ours as we saved it, the other program's.
    EXPECT_EQ(seen(versions.List()), (std::vector<Seen>{{false, -1, -1}, {true, 1, 1}, {false, -1, -1}}))
        << "only the file the save knew has its counts";
    const std::vector<Seen> counted{{true, -1, -1}, {true, 1, 1}, {true, 2, 1}};
    EXPECT_EQ(seen(versions.ListCounted(TGxTavProjectFile::FileKey(*context))), counted);
    EXPECT_EQ(seen(versions.List()), counted) << "the counts are kept beside each copy";
}

namespace
{

// A moment in local time, on days counted back from the test's "now".
QDateTime daysBefore(const QDateTime &now, int days, int hour)
{
    return QDateTime(now.date().addDays(-days), QTime(hour, 0));
}

struct PruneCase {
    const char *name;
    TGxVersionRetention rule;
    // Versions as (days before now, hour); the expected survivors by the same index.
    std::vector<std::pair<int, int>> saves;
    std::vector<bool> kept;
};

const PruneCase PruneCases[] = {
    {"last_ten_of_one_day",
     {10, 30},
     {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {0, 10}, {0, 11}, {0, 12}},
     {false, false, true, true, true, true, true, true, true, true, true, true}},
    {"one_a_day_beyond_the_last",
     {2, 30},
     // Two today, three yesterday: the two newest, then yesterday's newest.
     {{0, 9}, {0, 10}, {1, 8}, {1, 9}, {1, 20}},
     {true, true, false, false, true}},
    {"the_thirtieth_day_back_is_gone",
     {1, 30},
     {{0, 12}, {29, 12}, {30, 12}, {45, 12}},
     {true, true, false, false}},
    {"the_last_are_kept_whatever_their_age",
     {3, 30},
     {{100, 1}, {200, 1}, {300, 1}, {400, 1}},
     {true, true, true, false}},
    {"nothing_kept", {0, 0}, {{0, 1}, {3, 1}}, {false, false}},
};

void PrintTo(const PruneCase &c, std::ostream *out)
{
    *out << c.name;
}

class VersionsPrune : public ::testing::TestWithParam<PruneCase>
{
};

} // namespace

TEST_P(VersionsPrune, KeepsTheLastAndOneADay)
{
    const PruneCase &c = GetParam();
    const QDateTime now(QDate(2027, 1, 31), QTime(23, 0));
    std::vector<QDateTime> moments;
    for (const auto &[days, hour] : c.saves)
        moments.push_back(daysBefore(now, days, hour).toUTC());
    const auto pruned = VersionsToPrune(moments, now, c.rule);
    std::vector<bool> kept(moments.size(), true);
    for (std::size_t i : pruned)
        kept[i] = false;
    EXPECT_EQ(kept, c.kept);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionsPrune, ::testing::ValuesIn(PruneCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(VersionsTest, SavesPruneByTheRuleDatedByWhenEachVersionWasWritten)
{
    const QString target = path("projet.gxorn");
    auto project = smallProject();
    TGxProjectVersions::SetRootForSaves(root, TGxVersionRetention{2, 30});
    const QDateTime now = QDateTime::currentDateTime();
    // Five saves, each file dated as if written one day before the next save.
    for (int day = 40; day >= 0; day -= 10) {
        ASSERT_TRUE(project->SaveToFile(target));
        setModified(target, now.addDays(-day));
    }
    ASSERT_TRUE(project->SaveToFile(target));
    // Kept: the two newest (today and 10 days back) and 20 days back; 30 and 40 days back are gone.
    const auto kept = TGxProjectVersions(root, target).List();
    std::vector<qint64> ages;
    for (const auto &v : kept)
        ages.push_back(v.savedAt.toLocalTime().date().daysTo(now.date()));
    EXPECT_EQ(ages, (std::vector<qint64>{0, 10, 20}));
}

TEST(VersionRetention, ReadsTheVersionsSection)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("Tav.conf"), QSettings::IniFormat);
    EXPECT_EQ(TGxVersionRetention::FromSettings(settings).latest, 10);
    EXPECT_EQ(TGxVersionRetention::FromSettings(settings).days, 30);
    settings.setValue(QStringLiteral("Versions/Dernieres"), 3);
    settings.setValue(QStringLiteral("Versions/Jours"), QStringLiteral("pas un nombre"));
    const TGxVersionRetention rule = TGxVersionRetention::FromSettings(settings);
    EXPECT_EQ(rule.latest, 3);
    EXPECT_EQ(rule.days, 30);
}

namespace
{

// Where a version cannot be kept: a folder the user may not write, or a disk that is full.
class VersionNotKept : public VersionsTest
{
protected:
    // A file where the folder of versions would be: no folder can be made there, not even by the
    // administrator.
    void refuseFolder()
    {
        QFile blocker(root);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(root).absolutePath()));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    void fillDisk()
    {
        ASSERT_TRUE(QDir().mkpath(root));
        if (::mount("tmpfs", QFile::encodeName(root).constData(), "tmpfs", 0, "size=4k") != 0)
            GTEST_SKIP()
                << "a small tmpfs cannot be mounted here (needs the administrator): full disk not tried";
        m_mounted = true;
    }
    void TearDown() override
    {
        if (m_mounted)
            ::umount(QFile::encodeName(root).constData());
        VersionsTest::TearDown();
    }

    // Two saves that replace a file: both complete, the person is told once.
    void expectSavesCompleteAndToldOnce()
    {
        const QString target = path("projet.gxorn");
        auto project = smallProject();
        TGxProjectVersions::SetRootForSaves(QString(), TGxVersionRetention());
        ASSERT_TRUE(project->SaveToFile(target));
        TGxProjectVersions::SetRootForSaves(root, TGxVersionRetention());
        dialogs.requests.clear();
        for (int i = 0; i < 2; ++i) {
            addSite(*project, TGxTavNature::tavnNouveauBatiment, TGxTavSource::tavsElectrique, 100);
            ASSERT_TRUE(project->SaveToFile(target));
            auto reopened = std::make_unique<TGxTavProject>(*context);
            ASSERT_TRUE(reopened->LoadFromFile(target));
            EXPECT_EQ(reopened->Sites().size(), 2u + i) << "the save itself completed";
        }
        ASSERT_EQ(dialogs.requests.size(), 1) << "told once, not at every save";
        EXPECT_EQ(dialogs.requests[0].type, TMorvDlgType::Warning);
        EXPECT_TRUE(dialogs.requests[0].message.startsWith(
            QStringLiteral("La version précédente du projet n’a pas pu être gardée : ")))
            << dialogs.requests[0].message.toStdString();
        EXPECT_EQ(dialogs.requests[0].content, QStringLiteral("Le projet est tout de même enregistré."));
    }

    bool m_mounted = false;
};

} // namespace

TEST_F(VersionNotKept, AFolderRefusedLeavesTheSaveWhole)
{
    refuseFolder();
    expectSavesCompleteAndToldOnce();
}

TEST_F(VersionNotKept, AFullDiskLeavesTheSaveWhole)
{
    fillDisk();
    if (!IsSkipped())
        expectSavesCompleteAndToldOnce();
}

// The fingerprint tells a change by content, whatever the size and time say.
TEST(FileFingerprint, TellsAChangeByItsContent)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("projet.gxorn");
    auto write = [&](const QByteArray &bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("contenu A");
    const QDateTime moment = QDateTime::currentDateTime().addSecs(-60);
    setModified(file, moment);
    const TGxFileFingerprint opened = TGxFileFingerprint::Of(file);
    using Change = TGxFileFingerprint::Change;
    EXPECT_EQ(opened.ChangeOf(TGxFileFingerprint::Of(file)), Change::None);

    // Same size, same time, other bytes.
    write("contenu B");
    setModified(file, moment);
    const TGxFileFingerprint now = TGxFileFingerprint::Of(file);
    EXPECT_TRUE(opened.SameIdentity(now)) << "size and time alone would miss this change";
    EXPECT_EQ(opened.ChangeOf(now), Change::Changed);

    // The same bytes again under a new inode (a synced folder rewriting the file): no change.
    write("contenu A");
    const QString other = dir.filePath("autre");
    ASSERT_TRUE(QFile::copy(file, other));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(other, file));
    EXPECT_EQ(opened.ChangeOf(TGxFileFingerprint::Of(file)), Change::None);

    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(opened.ChangeOf(TGxFileFingerprint::Of(file)), Change::Gone);
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_EQ(opened.ChangeOf(TGxFileFingerprint::Of(file)), Change::Changed) << "a folder in its place";
}
