#include "core/app/gxapptav.h"
#include "core/app/startup.h"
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

std::unique_ptr<TGxAppTav> makeApp(ReferenceDatabaseOpens opens,
                                   std::shared_ptr<RecordingDialogService> dialogs = nullptr)
{
    if (!dialogs)
        dialogs = std::make_shared<RecordingDialogService>();
    return std::make_unique<TGxAppTav>(QStringList{}, dialogs, Mode, opens);
}

// What opening the reference database throws, "" when it opens: in the constructor, or when the
// database opened on the worker is taken over.
std::string openingFailure(ReferenceDatabaseOpens opens)
{
    try {
        makeApp(opens)->TakeReferenceDatabase();
    } catch (const std::exception &e) {
        return e.what();
    }
    return std::string();
}

// The window program's order: the application object without its database, the worker started once
// the window shows, the catalogue loaded when the start completes; a command that needs the catalogue
// before that waits for it instead of finding nothing.
TEST(ReferenceDatabaseOpening, TheApplicationTakesWhatTheWorkerOpenedAndLoadsItsCatalogue)
{
    const ScopedEnv referenceDb(DeploymentSettings::EnvReferenceDbPath,
                                test::bundledReferenceDatabase().toUtf8());
    const auto onTheSpot = makeApp(ReferenceDatabaseOpens::InConstructor);
    onTheSpot->Initialize();
    enum Order { StartedThenInitialized, InitializedAtOnce, ContextAskedFirst };
    for (const Order order : {StartedThenInitialized, InitializedAtOnce, ContextAskedFirst}) {
        const auto app = makeApp(ReferenceDatabaseOpens::OnWorker);
        if (order == StartedThenInitialized) {
            app->StartOpeningReferenceDatabase();
            app->StartOpeningReferenceDatabase(); // once
        }
        if (order == ContextAskedFirst) {
            app->StartOpeningReferenceDatabase();
            const TGxTavProjectContext &context = app->ProjectContext(); // before anything else
            EXPECT_GT(context.catalogue.Vocations().Count(), 0);
        }
        ASSERT_NO_THROW(app->Initialize()) << order;
        EXPECT_EQ(app->Catalogue().Vocations().Count(), onTheSpot->Catalogue().Vocations().Count());
        EXPECT_GT(app->Catalogue().Vocations().Count(), 0);
        EXPECT_EQ(&app->ProjectContext().catalogue, &app->Catalogue());
    }
}

// A failure found by the worker reaches the user word for word as one found on the spot, and taking
// the database again after it fails again instead of finding nothing.
TEST(ReferenceDatabaseOpening, AFailureIsReportedAsAnOpeningOnTheSpotReportsIt)
{
    const QByteArray cases[] = {"/nonexistent/TavData.sdb", "/dev"};
    for (const QByteArray &path : cases) {
        const ScopedEnv referenceDb(DeploymentSettings::EnvReferenceDbPath, path);
        const std::string onTheSpot = openingFailure(ReferenceDatabaseOpens::InConstructor);
        ASSERT_NE(onTheSpot, "") << path.constData();
        EXPECT_EQ(openingFailure(ReferenceDatabaseOpens::OnWorker), onTheSpot) << path.constData();
        const auto app = makeApp(ReferenceDatabaseOpens::OnWorker);
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THROW(app->Initialize(), std::exception) << path.constData() << " " << attempt;
    }
}

// A catalogue that cannot be read on the worker is reported when the application object loads it, in
// the words of a catalogue read on the spot.
TEST(ReferenceDatabaseOpening, ACatalogueFailureIsReportedWhenTheCatalogueIsLoaded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path =
        test::buildEncryptedDatabase(dir, "TavData.sdb", {"tag_seul.sql"}, build::DefaultReferenceDbPassword);
    const ScopedEnv referenceDb(DeploymentSettings::EnvReferenceDbPath, path.toUtf8());
    std::string onTheSpot;
    try {
        makeApp(ReferenceDatabaseOpens::InConstructor)->Initialize();
    } catch (const std::exception &e) {
        onTheSpot = e.what();
    }
    ASSERT_NE(onTheSpot, "");
    const auto app = makeApp(ReferenceDatabaseOpens::OnWorker);
    app->StartOpeningReferenceDatabase();
    try {
        app->Initialize();
        FAIL() << "a catalogue without tables was read";
    } catch (const std::exception &e) {
        EXPECT_EQ(e.what(), onTheSpot);
    }
}

// What the user is told when the start completes after the window shows, as when it completes
// before: the error, then the installation notice; a wrong tag alone.
TEST(ReferenceDatabaseOpening, TheStartCompletedLaterTellsItsFailuresAsBefore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notice = QString::fromUtf8(InitialisationFailedMessage);
    struct Case {
        const char *label;
        QString path;
        int messages;        // how many dialogs
        bool endsWithNotice; // the installation notice last
    } cases[] = {
        {"bundled", test::bundledReferenceDatabase(), 0, false},
        {"missing", dir.filePath("absente/TavData.sdb"), 2, true},
        {"other_tag",
         test::buildEncryptedDatabase(dir, "Autre.sdb", {"tag_autre.sql"}, build::DefaultReferenceDbPassword),
         1, false},
        {"no_catalogue",
         test::buildEncryptedDatabase(dir, "Vide.sdb", {"tag_seul.sql"}, build::DefaultReferenceDbPassword),
         2, true},
    };
    for (const Case &c : cases) {
        const ScopedEnv referenceDb(DeploymentSettings::EnvReferenceDbPath, c.path.toUtf8());
        std::vector<QStringList> told;
        for (const ReferenceDatabaseOpens opens :
             {ReferenceDatabaseOpens::InConstructor, ReferenceDatabaseOpens::OnWorker}) {
            auto dialogs = std::make_shared<RecordingDialogService>();
            int exitCode = -1;
            std::unique_ptr<TGxAppTav> app = startApplication({}, dialogs, exitCode, Mode, nullptr, opens);
            if (app && opens == ReferenceDatabaseOpens::OnWorker) {
                EXPECT_EQ(exitCode, 0) << c.label;
                EXPECT_TRUE(dialogs->messages().isEmpty())
                    << c.label << ": nothing told before the window shows";
                app->StartOpeningReferenceDatabase();
                EXPECT_EQ(completeStartup(*app, *dialogs), c.messages == 0) << c.label;
            }
            told.push_back(dialogs->messages());
        }
        EXPECT_EQ(told[1], told[0]) << c.label;
        ASSERT_EQ(told[1].size(), c.messages) << c.label << ": " << told[1].join(" | ").toStdString();
        if (c.messages > 0) {
            EXPECT_EQ(told[1].constLast() == notice, c.endsWithNotice) << c.label;
        }
    }
}

} // namespace
