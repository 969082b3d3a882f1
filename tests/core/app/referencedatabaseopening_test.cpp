#include "core/app/gxapptav.h"
#include "core/app/referencedatabaseopening.h"
#include "support/recordingdialogservice.h"
#include "support/scopedenv.h"
#include "support/testdatabase.h"

#include "buildinfo.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gx;
using gx::test::RecordingDialogService;
using gx::test::ScopedEnv;

namespace
{

constexpr auto Mode = TGxAppTavProgrammeMode::ORN;

std::unique_ptr<TGxAppTav> makeApp(ReferenceDatabaseOpening *opening)
{
    return std::make_unique<TGxAppTav>(QStringList{}, std::make_shared<RecordingDialogService>(), Mode,
                                       opening);
}

// What the application object throws while opening its reference database, "" when it opens.
std::string openingFailure(ReferenceDatabaseOpening *opening)
{
    try {
        makeApp(opening);
    } catch (const std::exception &e) {
        return e.what();
    }
    return std::string();
}

TEST(ReferenceDatabaseOpening, TheApplicationTakesTheOpenedDatabaseOnceAndLoadsItsCatalogue)
{
    const ScopedEnv referenceDb(DeploymentSettings::EnvReferenceDbPath,
                                test::bundledReferenceDatabase().toUtf8());
    const auto opening = ReferenceDatabaseOpening::Start(QStringLiteral("/anywhere"), Mode);
    const auto app = makeApp(opening.get());
    EXPECT_NO_THROW(app->Initialize());
    const DeploymentSettings &settings = app->Settings();
    EXPECT_EQ(opening->Take(settings.referenceDbPath, settings.referenceDbPassword, Mode).dataModule,
              nullptr);
}

TEST(ReferenceDatabaseOpening, AnOpeningOfAnotherDatabaseIsLeftAndItsFailureNeverShows)
{
    const ScopedEnv referenceDb(DeploymentSettings::EnvReferenceDbPath,
                                test::bundledReferenceDatabase().toUtf8());
    ReferenceDatabaseOpening other(QStringLiteral("/nonexistent/TavData.sdb"), "key", Mode);
    EXPECT_EQ(openingFailure(&other), "");
}

// A failure found by the worker reaches the user word for word as one found on the spot.
TEST(ReferenceDatabaseOpening, AFailureIsReportedAsAnOpeningOnTheSpotReportsIt)
{
    const QByteArray cases[] = {"/nonexistent/TavData.sdb", "/dev"};
    for (const QByteArray &path : cases) {
        const ScopedEnv referenceDb(DeploymentSettings::EnvReferenceDbPath, path);
        const std::string onTheSpot = openingFailure(nullptr);
        ASSERT_NE(onTheSpot, "") << path.constData();
        const auto opening = ReferenceDatabaseOpening::Start(QStringLiteral("/anywhere"), Mode);
        EXPECT_EQ(openingFailure(opening.get()), onTheSpot) << path.constData();
    }
}

// A catalogue that cannot be read ahead is reported when the application object loads it, in the
// words of a catalogue read on the spot.
TEST(ReferenceDatabaseOpening, ACatalogueFailureIsReportedWhenTheCatalogueIsLoaded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path =
        test::buildEncryptedDatabase(dir, "TavData.sdb", {"tag_seul.sql"}, build::DefaultReferenceDbPassword);
    const ScopedEnv referenceDb(DeploymentSettings::EnvReferenceDbPath, path.toUtf8());
    std::string onTheSpot;
    try {
        makeApp(nullptr)->Initialize();
    } catch (const std::exception &e) {
        onTheSpot = e.what();
    }
    ASSERT_NE(onTheSpot, "");
    const auto opening = ReferenceDatabaseOpening::Start(QStringLiteral("/anywhere"), Mode);
    const auto app = makeApp(opening.get());
    try {
        app->Initialize();
        FAIL() << "a catalogue without tables was read";
    } catch (const std::exception &e) {
        EXPECT_EQ(e.what(), onTheSpot);
    }
}

} // namespace
