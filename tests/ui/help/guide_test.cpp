// The compiled user guide: every context number a window gives has a topic, and every link and
// picture of every page leads somewhere.
#include "core/app/deploymentsettings.h"
#include "core/app/gxapptav.h"
#include "support/recordingdialogservice.h"
#include "support/scopedenv.h"
#include "support/testdatabase.h"
#include "ui/help/helpcollection.h"
#include "ui/help/helpcontexts.h"

#include <QDir>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gx;

namespace
{

// Opens the guide once for the whole suite, because preparing it for each test would repeat the
// same work. The tests share the engine and only read from it.
class GuideTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        cache = new QTemporaryDir;
        engine = new QHelpEngineCore(ui::PrepareHelpCollection(GX_BIN_DIR, cache->path()));
        // Set before setupData, which opens the collection.
        engine->setReadOnly(true);
        engine->setupData();
    }
    static void TearDownTestSuite()
    {
        // The engine goes first, as deleting the temporary folder removes the files it has open.
        delete engine;
        delete cache;
    }

    // Empty when the page's address (without fragment) is in the guide and its fragment, if any,
    // names a heading or link of it; else what is wrong.
    static QString check(const QUrl &url)
    {
        // The guide stores pages without fragments, so the fragment is removed for the lookup and
        // kept in url for the anchor check.
        QUrl page = url;
        page.setFragment(QString());
        const QByteArray content = engine->fileData(page);
        // An unknown address gives empty data, so a page that exists but is empty counts as
        // missing too.
        if (content.isEmpty())
            return "missing page " + page.toString();
        // The page view scrolls to ids of headings and links only (not of table rows, for one).
        const QRegularExpression anchor("<(h[1-6]|a)\\b[^>]*\\bid=\"" +
                                        QRegularExpression::escape(url.fragment()) + "\"");
        if (url.hasFragment() && !anchor.match(QString::fromUtf8(content)).hasMatch())
            return "missing anchor " + url.toString();
        return QString();
    }
    // Gives an empty string when all is well, otherwise the reason. Comparing it with QString()
    // thus puts the reason in the failure message. If several topics share the number, the first
    // one is checked.
    static QString topicOf(int id)
    {
        const QList<QHelpLink> links = engine->documentsForIdentifier(QString::number(id));
        if (links.isEmpty())
            return QString("no topic for %1").arg(id);
        return check(links.first().url);
    }

    static QTemporaryDir *cache;
    static QHelpEngineCore *engine;
};

QTemporaryDir *GuideTest::cache = nullptr;
QHelpEngineCore *GuideTest::engine = nullptr;

// A failure here explains the others: without the registered guide, every lookup below finds
// nothing.
TEST_F(GuideTest, TheCollectionBesideTheProgramHoldsTheGuide)
{
    EXPECT_TRUE(engine->registeredDocumentations().contains(ui::HelpNamespace))
        << engine->error().toStdString();
}

TEST_F(GuideTest, EveryContextNumberOfTheWindowsOpensATopic)
{
    for (const ui::HelpContext &context : ui::HelpContexts())
        EXPECT_EQ(topicOf(context.id), QString()) << context.carrier;
}

TEST_F(GuideTest, EveryBonificationItemOfTheBundledCatalogueOpensATopic)
{
    // Set before the application is created and initialised, so that it loads the bundled
    // catalogue. The object must live as long as the application uses the variable.
    test::ScopedEnv db(DeploymentSettings::EnvReferenceDbPath, test::bundledReferenceDatabase().toUtf8());
    TGxAppTav app(QStringList{}, std::make_shared<test::RecordingDialogService>());
    app.Initialize();
    // Counts the items visited, because the loops would pass without checking anything if the
    // catalogue were empty.
    int items = 0;
    for (TGxTavNature nature : {TGxTavNature::tavnNouveauBatiment, TGxTavNature::tavnBatimentExistant})
        for (const auto &groupe : app.Catalogue().GetGrilleAppui(nature).Groupes.Groups())
            for (const auto &item : groupe->Items.Items()) {
                ++items;
                EXPECT_EQ(topicOf(item->HelpID), QString()) << item->No.toStdString();
            }
    EXPECT_GT(items, 0);
}

TEST_F(GuideTest, EveryLinkAndPictureOfEveryPageExists)
{
    const QList<QUrl> pages = engine->files(ui::HelpNamespace, QString(), "html");
    // The pages in the guide are counted against those in the source folder, so a page left out of
    // the build is noticed.
    EXPECT_EQ(pages.size(), QDir(GX_SOURCE_DIR "/help").entryList({"*.html"}).size())
        << "every page of help/ is compiled into the guide";
    // Captures the value of each href or src written in double quotes; single-quoted or unquoted
    // values are not matched.
    static const QRegularExpression reference(R"re((?:href|src)\s*=\s*"([^"]*)")re");
    int links = 0;
    for (const QUrl &page : pages) {
        const QString html = QString::fromUtf8(engine->fileData(page));
        for (auto it = reference.globalMatch(html); it.hasNext();) {
            // Relative references are completed from the page's own address: "#plafond" in
            // bonification.html becomes that page with the fragment plafond.
            const QUrl target = page.resolved(QUrl(it.next().captured(1)));
            if (target.scheme() != "qthelp")
                continue; // web addresses open in the browser
            ++links;
            EXPECT_EQ(check(target), QString()) << "in " << page.fileName().toStdString();
        }
    }
    // Expects more than one link a page on average, so the test cannot pass because the expression
    // stopped matching.
    EXPECT_GT(links, pages.size());
}

} // namespace
