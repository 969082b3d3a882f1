// The help window over the compiled guide, and F1 on any window.
#include "core/app/morvapplication.h"
#include "support/recordingdialogservice.h"
#include "ui/help/helpbrowser.h"
#include "ui/help/helpkeyfilter.h"
#include "ui/help/helpservice.h"
#include "ui/help/helpwindow.h"
#include "ui/help/showhelp.h"

#include <QAction>
#include <QApplication>
#include <QHelpEngine>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace gx;

namespace
{

// Runs the real service on the installed guide with a temporary cache. The service is not given to
// the application here; a test that goes through ShowHelp does so itself.
class HelpWindowTest : public ::testing::Test
{
protected:
    // The # is added even without a fragment, so "etape1.html#" means the page as a whole and
    // "saisie.html#puissance" a part of it.
    QString shownPage() const
    {
        return service->window()->browser().source().fileName() + "#" +
               service->window()->browser().source().fragment();
    }

    std::shared_ptr<test::RecordingDialogService> dialogs = std::make_shared<test::RecordingDialogService>();
    TMorvApplication app{QStringList{}, dialogs};
    QTemporaryDir cache;
    std::shared_ptr<ui::TQtHelpService> service =
        std::make_shared<ui::TQtHelpService>(GX_BIN_DIR, cache.path());
};

// The steps build on each other: each topic shown adds to the history that back and forward then
// go through.
TEST_F(HelpWindowTest, TopicsPagesAndContentsWithBackAndForward)
{
    app.SetHelpService(service);
    ASSERT_TRUE(app.ShowHelp(10605));
    ui::THelpWindow *window = service->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownPage(), "etape1.html#");
    ASSERT_TRUE(app.ShowHelp(10366));
    EXPECT_EQ(shownPage(), "saisie.html#puissance");
    EXPECT_GT(window->browser().verticalScrollBar()->value(), 0) << "the page scrolls to the field's part";
    ASSERT_TRUE(app.ShowHelp(10472));
    EXPECT_EQ(shownPage(), "bonification.html#item-5-2");
    EXPECT_GT(window->browser().verticalScrollBar()->value(), 0) << "a grid item's row";
    // An unknown number is not a failure: the call still returns true.
    ASSERT_TRUE(app.ShowHelp(99999));
    EXPECT_EQ(shownPage(), "index.html#") << "a number without topic opens the contents";
    // A text argument is taken as a page address, where the calls above pass a context number.
    ASSERT_TRUE(app.ShowHelp(QString("bonification.html#plafond")));
    EXPECT_EQ(shownPage(), "bonification.html#plafond");

    auto *back = window->findChild<QAction *>("actHelpBack");
    auto *forward = window->findChild<QAction *>("actHelpForward");
    ASSERT_TRUE(back && forward);
    ASSERT_TRUE(back->isEnabled());
    // The entry before the last one is the contents page opened by the unknown number, so back
    // must show index.html.
    back->trigger();
    EXPECT_EQ(shownPage(), "index.html#");
    ASSERT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(shownPage(), "bonification.html#plafond");
    EXPECT_TRUE(window->browser().toPlainText().contains("bonification", Qt::CaseInsensitive));
    EXPECT_TRUE(dialogs->requests.isEmpty());
}

// Searches through the window itself, without any topic having been opened first.
TEST_F(HelpWindowTest, FullTextSearchFindsThePagesWithoutRegardToCaseOrAccents)
{
    ui::THelpWindow *window = service->window();
    ASSERT_NE(window, nullptr);
    auto *results = window->findChild<QListWidget *>("lstSearchResults");
    ASSERT_NE(results, nullptr);
    // Runs a query and returns the titles in the order of the list. The list is read right after
    // search, so the results must be there when it returns.
    const auto found = [&](const QString &query) {
        window->search(query);
        QStringList titles;
        for (int i = 0; i < results->count(); ++i)
            titles << results->item(i)->text();
        return titles;
    };
    // value(0) gives an empty string if nothing was found, so the comparison fails cleanly instead
    // of reading past the end. This query also fixes which page comes first.
    EXPECT_EQ(found("plafond bonification").value(0), "La bonification de l'appui");
    // Capitals and a missing accent must still match. The place of the page in the list is left
    // open.
    EXPECT_TRUE(found("SEUIL d'admissibilite").contains("L'appui financier et l'admissibilité"));
    // The message for no result is itself a row of the list, so the list holds one entry rather
    // than none.
    EXPECT_EQ(found("zxqwv"), QStringList{"Aucune page trouvée."});
    results->setCurrentRow(0);
    found("Viram");
    // Emits the list's own signal in place of a double click or Enter, to check that activating a
    // result opens a page.
    emit results->itemActivated(results->item(0));
    EXPECT_TRUE(window->browser().source().fileName().endsWith(".html"));
}

TEST_F(HelpWindowTest, MissingGuideIsToldOnce)
{
    QTemporaryDir empty;
    // The service receives nothing but two folders, yet its message must arrive in the dialogs
    // given to the application.
    ui::TQtHelpService missing(empty.path(), cache.path());
    EXPECT_FALSE(missing.showTopic(10605));
    EXPECT_FALSE(missing.showContents());
    // The first call tells the user and the second just returns false.
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].message, QString::fromUtf8(ui::HelpMissingMessage));
}

// A guide page that names a file of the disk, or a device, loads nothing: the browser reads only
// the guide's own qthelp resources. The device is a private copy of the zero device (the system's
// own is never touched); a browser that read it would never end.
TEST_F(HelpWindowTest, APageNamingAFileOrADeviceLoadsNothing)
{
    QTemporaryDir files;
    const QString picture = files.filePath("image.png");
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    const QString zero = files.filePath("zero");
    const bool device = ::mknod(QFile::encodeName(zero).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    ui::THelpWindow *window = service->window();
    ASSERT_NE(window, nullptr);
    ui::THelpBrowser &browser = window->browser();
    for (const QUrl &url :
         {QUrl::fromLocalFile(picture), QUrl::fromLocalFile(zero), QUrl("file:///etc/hostname")})
        EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, url).isValid())
            << url.toString().toStdString();
    if (!device)
        return;
    browser.setHtml(QStringLiteral("<p>Avant</p><img src=\"%1\"><img src=\"%2\"><p>Après</p>")
                        .arg(QUrl::fromLocalFile(zero).toString(), QUrl::fromLocalFile(picture).toString()));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Après")));
    EXPECT_TRUE(dialogs->requests.isEmpty());
}

// Writes down what F1 asks of the guide.
class RecordingHelp : public IHelpService
{
public:
    bool showTopic(int contextId) override { return record(QString::number(contextId)); }
    bool showPage(const QString &topicUrl) override { return record(topicUrl); }
    bool showContents() override { return record("contents"); }
    QStringList calls;

private:
    // Returns true, as if the help had been shown, so callers see each request as answered.
    bool record(const QString &call)
    {
        calls << call;
        return true;
    }
};

class HelpKeyTest : public ::testing::Test
{
protected:
    // Builds window, group and field inside one another, with other directly in the window. The
    // filter sits on the application object, so it sees the keys sent to any widget.
    HelpKeyTest()
    {
        app.SetHelpService(help);
        qApp->installEventFilter(&filter);
        auto *layout = new QVBoxLayout(&window);
        auto *group = new QWidget;
        auto *groupLayout = new QVBoxLayout(group);
        // Adding a widget to the layout of a parent makes it a child of that parent, so field and
        // other are deleted with the window.
        groupLayout->addWidget(field);
        layout->addWidget(group);
        layout->addWidget(other);
        window.show();
        // Keyboard focus and shortcuts work within the active window, so the tests depend on this
        // call.
        QApplication::setActiveWindow(&window);
    }
    // Taken out before the members are destroyed, so the filter does not see the events of the
    // closing window.
    ~HelpKeyTest() override { qApp->removeEventFilter(&filter); }
    // Clears the earlier calls first, so the list returned holds what this one key press asked
    // for.
    QStringList pressF1On(QWidget *focus)
    {
        help->calls.clear();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        return help->calls;
    }

    TMorvApplication app{QStringList{}, std::make_shared<test::RecordingDialogService>()};
    std::shared_ptr<RecordingHelp> help = std::make_shared<RecordingHelp>();
    ui::THelpKeyFilter filter;
    QWidget window;
    QLineEdit *field = new QLineEdit;
    QLineEdit *other = new QLineEdit;
};

// The filter starts at the focused widget and goes up through the parents. With 10455 on the
// window alone, F1 on field passes the group and finds it. Once field has 10366 that number wins,
// while other still gets the window's.
TEST_F(HelpKeyTest, F1ClimbsToTheFirstControlWithAContext)
{
    EXPECT_EQ(pressF1On(field), QStringList{"contents"}) << "no context anywhere";
    ui::setHelpContext(&window, 10455);
    EXPECT_EQ(pressF1On(field), QStringList{"10455"});
    ui::setHelpContext(field, 10366);
    EXPECT_EQ(pressF1On(field), QStringList{"10366"});
    EXPECT_EQ(pressF1On(other), QStringList{"10455"});
    ui::setHelpContext(field, 0);
    EXPECT_EQ(pressF1On(field), QStringList{"10455"}) << "0 means ask the parent";
}

TEST_F(HelpKeyTest, AWindowWithItsOwnF1CommandKeepsIt)
{
    // A context is set on purpose: F1 would ask for 10366 if the window's own command did not come
    // first.
    ui::setHelpContext(field, 10366);
    QAction own(&window);
    own.setShortcut(Qt::Key_F1);
    window.addAction(&own);
    // Must be attached before the key is pressed, as a spy records only later signals.
    QSignalSpy triggered(&own, &QAction::triggered);
    // The guide is asked for nothing, and the action must have run exactly once.
    EXPECT_EQ(pressF1On(field), QStringList{});
    EXPECT_EQ(triggered.count(), 1);
}

} // namespace
