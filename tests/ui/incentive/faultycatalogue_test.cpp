// Step 3 over a catalogue with an unknown admissibility mode and a rule of unknown code: the user is
// told, the project is not valid, nothing crashes.
#include "incentivefixture.h"

#include "ui/pages/incentive/incentivepage.h"

#include "core/catalogue/catalogue.h"
#include "core/db/database.h"
#include "core/project/project.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QTemporaryDir>

namespace gx::ui::test
{

namespace
{

// The same value encrypts the database when it is built and opens it afterwards.
const QByteArray Key("clé-du-catalogue-fautif");

// Keeps a second catalogue and project context beside those of the application object, so projects
// can be created on the faulty data while the dialogs are still recorded by the shared service.
class FaultyCatalogueTest : public IncentiveTest
{
protected:
    // The base must run first, because dialogs() dereferences the service that it creates and the
    // context below is given that service.
    static void SetUpTestSuite()
    {
        IncentiveTest::SetUpTestSuite();
        s_dir = std::make_unique<QTemporaryDir>();
        QStringList files;
        const QDir sql(QStringLiteral(GX_SOURCE_DIR "/data/sql"));
        // Sorted by name, so the order of the scripts does not depend on the file system. The
        // faulty script is appended after them and comes last in the list.
        for (const QString &name : sql.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            files << sql.filePath(name);
        files << QStringLiteral("incentive/faulty_catalogue.sql");
        const QString path =
            gx::test::buildEncryptedDatabase(*s_dir, QStringLiteral("faulty.sdb"), files, Key);
        s_database = std::make_unique<db::Database>(path, db::OpenMode::ReadOnly, Key);
        s_catalogue = std::make_unique<TGxTavCatalogue>(*s_database);
        s_catalogue->Initialize();
        s_context.reset(new TGxTavProjectContext{*s_catalogue, dialogs(), QStringLiteral("Gx-Orn"),
                                                 QStringLiteral("1.0"), QByteArray("mot-de-passe"),
                                                 EditionInfo{}, QLocale::system()});
    }
    // Released in the reverse order of creation: the context was made from the catalogue and the
    // catalogue from the database, whose file should be closed before its folder is removed. The
    // base goes last because it drops the dialog service.
    static void TearDownTestSuite()
    {
        s_context.reset();
        s_catalogue.reset();
        s_database.reset();
        s_dir.reset();
        IncentiveTest::TearDownTestSuite();
    }

    std::unique_ptr<ProjectDocument> faultyProject(TGxProgramme programme)
    {
        return ProjectDocument::createNew(*s_context, programme, 1);
    }

    static std::unique_ptr<QTemporaryDir> s_dir;
    static std::unique_ptr<db::Database> s_database;
    static std::unique_ptr<TGxTavCatalogue> s_catalogue;
    static std::unique_ptr<TGxTavProjectContext> s_context;
};

std::unique_ptr<QTemporaryDir> FaultyCatalogueTest::s_dir;
std::unique_ptr<db::Database> FaultyCatalogueTest::s_database;
std::unique_ptr<TGxTavCatalogue> FaultyCatalogueTest::s_catalogue;
std::unique_ptr<TGxTavProjectContext> FaultyCatalogueTest::s_context;

TEST_F(FaultyCatalogueTest, StepThreeTellsTheFaultAndLeavesTheProjectInvalid)
{
    struct Case {
        TGxProgramme programme;
        const char *message;
    };
    // Program 1 meets the unknown mode and program 2 the missing rule. The leading space of the
    // second message counts, since contains() compares whole strings.
    for (const Case c : {Case{1, "Admissibilité ??"}, Case{2, " Missing CheckForSite for 4"}}) {
        auto document = faultyProject(c.programme);
        // Made valid first, so that false afterwards shows that entering the step cleared it.
        document->project().SetIsValid(true);
        dialogs().requests.clear();
        IncentivePage page;
        page.setDocument(document.get());
        page.enterStep(Qt::NoModifier);
        EXPECT_TRUE(dialogs().messages().contains(QString::fromUtf8(c.message))) << c.message;
        EXPECT_FALSE(document->project().IsValid());
        EXPECT_FALSE(page.totalsShown());
    }
    auto document = faultyProject(1);
    // The threshold can be computed without a page. An unknown mode must give the same text as the
    // message, with the alarm on and 0 percent.
    const ThresholdState state = IncentivePage::thresholdState(document->project());
    EXPECT_EQ(state.label, QString::fromUtf8("Admissibilité ??"));
    EXPECT_TRUE(state.alarm);
    EXPECT_EQ(state.percent, 0);
}

} // namespace

} // namespace gx::ui::test
