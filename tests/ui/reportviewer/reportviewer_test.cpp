// The report viewer: what it shows (the report's styles, French grouping), how it prints and how it
// saves, driven through its button and menu with the print and save dialogs answered by the test.
#include "core/app/deploymentsettings.h"
#include "core/app/gxapptav.h"
#include "core/project/project.h"
#include "core/report/report.h"
#include "reportprint/reportlayout.h"
#include "support/filecontent.h"
#include "support/personinput.h"
#include "support/recordingdialogservice.h"
#include "support/scopedenv.h"
#include "support/testdatabase.h"
#include "ui/dialogs/reportviewer/frmhtmlreportview.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace gx;
using gx::test::RecordingDialogService;
using gx::ui::TfrmHTMLReportView;

using gx::test::readFile;
using gx::test::writeFile;

namespace
{

// The program's application object on the bundled catalogue, a one-building program-1 project and
// its input report loaded into a viewer whose save dialog answers with `chosenPath`.
class ReportViewerTest : public ::testing::Test
{
protected:
    // The catalogue's path is put in the environment here, before SetUp initializes the
    // application.
    ReportViewerTest()
        : referenceDb(DeploymentSettings::EnvReferenceDbPath, test::bundledReferenceDatabase().toUtf8())
    {
    }

    void SetUp() override
    {
        app = std::make_unique<TGxAppTav>(QStringList{}, dialogs);
        app->Initialize();
        // The project is built on the application's context, so the application has to be
        // initialized first.
        project = std::make_unique<TGxTavProject>(app->ProjectContext());
        project->SetGxProg(1);
        project->SetNoDossier(QStringLiteral("ABCD-12345"));
        TGxTavSite &site = project->AddSite();
        // The angle brackets test the escaping: left raw in the HTML, "<nord>" would be read as a
        // tag and vanish from the view.
        site.Name = QStringLiteral("Usine <nord>");
        site.Nature = TGxTavNature::tavnBatimentExistant;
        site.Source = TGxTavSource::tavsElectrique;
        // The grouping test looks for this value, as "5 000 m²".
        site.Area = 5000;
        lines = BuildReport(*project, ReportKind::Saisie, false);

        viewer = std::make_unique<TfrmHTMLReportView>();
        // Stands in for the save dialog. It reads `chosenPath` when called, so a test sets its
        // answer after SetUp; an empty path is a cancelled dialog.
        viewer->SetPathChooser([this](QWidget *, const QString &, const QString &, const QString &) {
            ++pathQuestions;
            return chosenPath;
        });
        // The tests read the view without turning the event loop, so they count on a report this
        // short being there as soon as the call returns.
        viewer->LoadReport(lines);
    }

    void TearDown() override
    {
        // Released in the reverse order of creation: the project uses the application's context
        // and must go before it.
        viewer.reset();
        project.reset();
        app.reset();
    }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    test::ScopedEnv referenceDb;
    // Shared with the application, so that a test can set the answers beforehand and read the
    // recorded questions afterwards.
    std::shared_ptr<RecordingDialogService> dialogs = std::make_shared<RecordingDialogService>();
    std::unique_ptr<TGxAppTav> app;
    std::unique_ptr<TGxTavProject> project;
    QStringList lines;
    std::unique_ptr<TfrmHTMLReportView> viewer;
    QTemporaryDir dir;
    QString chosenPath;
    int pathQuestions = 0;
};

TEST_F(ReportViewerTest, ShowsTheReportStylesAndLeavesTheBuiltDocumentAsItIs)
{
    QTextDocument *shown = viewer->View()->document();
    // The search returns a cursor on the text found, which then leads to its table and cell.
    const QTextCursor found = shown->find(QStringLiteral("Informations sur le projet"));
    ASSERT_FALSE(found.isNull());
    QTextTable *table = found.currentTable();
    ASSERT_NE(table, nullptr);
    // The background is held by the cell's format, the colour and weight by the text's: reading
    // both shows that the style reached each of them.
    EXPECT_EQ(table->cellAt(found).format().background().color(), QColor(0x9F, 0x9C, 0x85)) << "GrilleEntete";
    EXPECT_EQ(found.charFormat().foreground().color(), QColor(Qt::white));
    EXPECT_GE(found.charFormat().fontWeight(), QFont::Bold);

    const QTextCursor caption = shown->find(QStringLiteral("Numéro de projet"));
    ASSERT_FALSE(caption.isNull());
    EXPECT_EQ(caption.currentTable()->cellAt(caption).format().background().color(), QColor(0xED, 0xF4, 0xF7))
        << "GrilleDetailCaption";

    // Each line of the report ends with a line feed, the last one included.
    EXPECT_EQ(viewer->DocumentHtml(), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_TRUE(viewer->DocumentHtml().contains(QStringLiteral("<!--")))
        << "the built document is not changed";
    EXPECT_TRUE(shown->toPlainText().contains(QStringLiteral("Usine <nord>")));
}

TEST_F(ReportViewerTest, NumbersOfASystemWithoutRegionalSettingsAreGroupedAsFrenchCanada)
{
    // Elsewhere the separators may follow the user's own settings, so the text expected below
    // holds only for the C locale.
    if (QLocale::system().language() != QLocale::C)
        GTEST_SKIP() << "the tests run with LC_ALL=C.UTF-8";
    // The built document has a no-break space between the thousands and an ordinary one before the
    // unit; on screen both are no-break. The view is read with toRawText because toPlainText turns
    // no-break spaces into ordinary ones.
    const QString area = QStringLiteral("5") + QChar(0x00A0) + QStringLiteral("000 m²");
    EXPECT_TRUE(viewer->DocumentHtml().contains(area));
    // Shown with its unit held to it.
    EXPECT_TRUE(viewer->View()->document()->toRawText().contains(QString(area).replace(' ', QChar(0x00A0))));
}

// The report's tables share one width on screen as on paper, and a value never breaks over two lines
// ("DEL ≤ 12 000 W" once printed "12" on one line and "000 W" on the next).
TEST_F(ReportViewerTest, TablesShareOneWidthAndValuesStayWhole)
{
    QTextDocument *shown = viewer->View()->document();
    int tables = 0;
    for (QTextBlock block = shown->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        // A top-level table's parent is the root frame, which has no parent itself. A table nested
        // in a cell has a further frame above it and is left out of the width check.
        if (QTextTable *table = cursor.currentTable(); table && !table->parentFrame()->parentFrame()) {
            ++tables;
            EXPECT_EQ(table->format().width(), QTextLength(QTextLength::PercentageLength, 100));
        }
    }
    EXPECT_GE(tables, 2);

    QTextDocument narrow;
    reportprint::LoadReport(narrow,
                            QStringLiteral("<table><tr><td>Luminaires DEL ≤ 12 000 W, jusqu'à 2 000 W "
                                           "et 15 % de plus</td></tr></table>"));
    narrow.setTextWidth(40); // one word a line
    for (const QString &value :
         {QStringLiteral("12 000 W"), QStringLiteral("2 000 W"), QStringLiteral("15 %")}) {
        // The source has ordinary spaces, so finding the value with no-break ones shows that
        // loading replaced them: "12 000 W" is looked for as one unbroken run of 8 characters.
        const QString whole = QString(value).replace(QLatin1Char(' '), QChar(0x00A0));
        QTextBlock block = narrow.begin();
        while (block.isValid() && !block.text().contains(whole))
            block = block.next();
        ASSERT_TRUE(block.isValid()) << value.toStdString();
        const QTextLayout *layout = block.layout();
        const int start = int(block.text().indexOf(whole));
        // The value is whole when its first and last characters share a line; for 8 characters
        // starting at position s, these are s and s + 7. Both positions count from the start of
        // the block, as the layout expects.
        EXPECT_EQ(layout->lineForTextPosition(start).lineNumber(),
                  layout->lineForTextPosition(start + int(whole.size()) - 1).lineNumber())
            << value.toStdString();
    }
}

TEST_F(ReportViewerTest, OnlyTheStyleBlockLosesItsCommentMarkers)
{
    // The tag is in capitals and has an attribute, so the style block must be recognized in that
    // form too, while the comment in the body has to survive.
    const QString html =
        QStringLiteral("<html><head><STYLE id=\"s\">\n<!--\n.a { color: red; }\n-->\n</STYLE>"
                       "</head><body><!-- note --><p class=\"a\">x</p></body></html>");
    const QString shown = reportprint::RenderableHtml(html);
    EXPECT_FALSE(shown.contains(QStringLiteral("<!--\n.a")));
    EXPECT_TRUE(shown.contains(QStringLiteral(".a { color: red; }")));
    EXPECT_TRUE(shown.contains(QStringLiteral("<body><!-- note -->")));
}

TEST_F(ReportViewerTest, SavesTheDocumentAsBuiltAndAsksBeforeReplacingAFile)
{
    chosenPath = path("rapport.html");
    viewer->ContextMenu()->findChild<QAction *>(QStringLiteral("mi_Save"))->trigger();
    // Compared byte for byte: the file is the built document in UTF-8, still with the comment
    // markers that are removed for display.
    EXPECT_EQ(readFile(chosenPath), viewer->DocumentHtml().toUtf8());
    EXPECT_TRUE(dialogs->requests.isEmpty()) << "a new file needs no question";

    struct Case {
        int answer;
        bool replaced;
    };
    for (const Case c : {Case{mrNo, false}, Case{mrYes, true}}) {
        // The old content is put back for each answer, so the second case does not start from what
        // the first one left.
        writeFile(chosenPath, "ancien");
        dialogs->requests.clear();
        dialogs->answers = {c.answer};
        viewer->mi_SaveClick();
        ASSERT_EQ(dialogs->requests.size(), 1);
        EXPECT_TRUE(dialogs->requests[0].message.contains(QStringLiteral("rapport.html")));
        EXPECT_EQ(dialogs->requests[0].title, QStringLiteral("Enregistrement du rapport"));
        EXPECT_EQ(readFile(chosenPath), c.replaced ? viewer->DocumentHtml().toUtf8() : QByteArray("ancien"))
            << "answer " << c.answer;
    }

    dialogs->requests.clear();
    // An empty path ends the save before any question about replacing a file, and without an error
    // message.
    chosenPath.clear(); // the dialog cancelled
    viewer->mi_SaveClick();
    EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST_F(ReportViewerTest, AFailedWriteTellsTheUserAndWritesNothing)
{
    // A plain file stands where the path needs a folder, so opening the report fails whatever
    // rights the tests run with.
    writeFile(path("dossier"), "un fichier, pas un dossier");
    chosenPath = path("dossier") + QStringLiteral("/rapport.html");
    viewer->mi_SaveClick();
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].type, TMorvDlgType::Error);
    EXPECT_EQ(dialogs->requests[0].message, QStringLiteral("erreur durant l'enregistrement"));
    EXPECT_TRUE(dialogs->requests[0].content.contains(QStringLiteral("rapport.html")));
    EXPECT_EQ(readFile(path("dossier")), QByteArray("un fichier, pas un dossier"));
}

// A device named as the report is written through and stays a device; a named pipe is refused and
// stays a pipe (a rename over them would put a plain file in their place). The device is a private
// copy of the null device, made in the test's folder.
TEST_F(ReportViewerTest, ADeviceIsWrittenThroughAndAPipeIsRefusedNeverReplaced)
{
    const QString device = path("nul.pdf");
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node needs the administrator";
    const QString pipe = path("tube.html");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));

    chosenPath = device;
    dialogs->answers = {mrYes}; // replace the existing "file"
    EXPECT_TRUE(test::clickAsPerson(viewer->findChild<QPushButton *>(QStringLiteral("Btn_SavePdf"))));
    ASSERT_EQ(dialogs->requests.size(), 1) << "only the question before replacing";
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    dialogs->requests.clear();
    chosenPath = pipe;
    dialogs->answers = {mrYes};
    EXPECT_TRUE(test::clickAsPerson(viewer->findChild<QPushButton *>(QStringLiteral("Btn_SaveHtml"))));
    ASSERT_EQ(dialogs->requests.size(), 2);
    EXPECT_EQ(dialogs->requests[1].type, TMorvDlgType::Error);
    EXPECT_TRUE(dialogs->requests[1].content.contains(QStringLiteral("tube nommé")))
        << dialogs->requests[1].content.toStdString();
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 2)
        << "no temporary file left";
}

TEST_F(ReportViewerTest, WithoutADocumentNothingIsAskedOrWritten)
{
    // Replaces the report loaded by SetUp with an empty one.
    viewer->LoadReport({});
    chosenPath = path("vide.html");
    viewer->mi_SaveClick();
    // The missing document is noticed before a path is asked for, so the user is not made to
    // choose a file for nothing.
    EXPECT_EQ(pathQuestions, 0);
    ASSERT_EQ(dialogs->messages(), QStringList{QStringLiteral("aucun document")});
    EXPECT_FALSE(QFile::exists(chosenPath));
}

TEST_F(ReportViewerTest, PrintsThroughThePrintDialogOnTheReportPage)
{
    const QString pdf = path("imprime.pdf");
    bool accept = false;
    int asked = 0;
    // Stands in for the print dialog and sends the printer's output to a file. The page size is
    // checked on entry, so Letter must be set before the dialog opens. Returning false is the user
    // cancelling.
    viewer->SetPrinterChooser([&](QPrinter &printer, QWidget *) {
        ++asked;
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return accept;
    });
    // The button is used for the cancelled print and the menu for the accepted one, so both are
    // shown to reach the same dialog: the count goes to 1, then 2.
    QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("Btn_Print")), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    // The file name was already set on the printer when the dialog was refused, so a file here
    // would mean that printing had started anyway.
    EXPECT_FALSE(QFile::exists(pdf)) << "cancelled";

    accept = true;
    viewer->ContextMenu()->findChild<QAction *>(QStringLiteral("mi_Print"))->trigger();
    EXPECT_EQ(asked, 2);
    const QByteArray printed = readFile(pdf);
    EXPECT_TRUE(printed.startsWith("%PDF-"));
    EXPECT_TRUE(printed.contains("/Count 1")) << "one page";
}

TEST_F(ReportViewerTest, SavesAPdfLaidOutAsPrinted)
{
    chosenPath = path("rapport.pdf");
    viewer->findChild<QPushButton *>(QStringLiteral("Btn_SavePdf"))->click();
    const QByteArray pdf = readFile(chosenPath);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // PDF sizes are in points, 72 to the inch: 8.5 × 72 = 612 and 11 × 72 = 792.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 612.000000 792.000000]")) << "Letter";
}

TEST_F(ReportViewerTest, RightClickShowsTheViewersMenuOnly)
{
    // With this policy the text view does not open its own standard menu and only signals the
    // request, leaving the viewer to show its menu.
    EXPECT_EQ(viewer->View()->contextMenuPolicy(), Qt::CustomContextMenu);
    QStringList captions;
    for (QAction *action : viewer->ContextMenu()->actions())
        if (!action->isSeparator())
            captions << action->text();
    // Only the first two captions and their order are fixed; entries may be added after them.
    EXPECT_EQ(captions.mid(0, 2),
              (QStringList{QStringLiteral("&Imprimer"), QStringLiteral("&Enregistrer sous")}));

    viewer->show();
    QWidget *area = viewer->View()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), area->mapToGlobal(QPoint(20, 20)));
    // The event is delivered before sendEvent returns, so the menu must open without blocking: a
    // menu run in its own loop would hold the test here until closed.
    QCoreApplication::sendEvent(area, &event);
    EXPECT_TRUE(viewer->ContextMenu()->isVisible());
    viewer->ContextMenu()->hide();
}

// The viewer by keyboard: Ctrl+P prints, Ctrl+S and the visible "Enregistrer en HTML" button save the
// HTML, Shift+F10 and the Menu key open its menu, Escape closes it; the save dialog starts beside the
// project.
TEST_F(ReportViewerTest, AnswersTheKeysOfADocumentWindow)
{
    int printers = 0;
    viewer->SetPrinterChooser([&](QPrinter &, QWidget *) {
        ++printers;
        return false;
    });
    QStringList filters;
    viewer->SetPathChooser([&](QWidget *, const QString &, const QString &filter, const QString &) {
        filters << filter;
        return QString();
    });
    viewer->show();
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.get()));
    viewer->View()->setFocus();

    EXPECT_EQ(test::mnemonicClashes(viewer.get()), QStringList());
    ASSERT_TRUE(test::keyAsPerson(Qt::Key_P, Qt::ControlModifier));
    EXPECT_EQ(printers, 1);
    ASSERT_TRUE(test::keyAsPerson(Qt::Key_S, Qt::ControlModifier));
    ASSERT_TRUE(test::clickAsPerson(viewer->findChild<QPushButton *>(QStringLiteral("Btn_SaveHtml"))));
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Fichier HTML (*.html)"),
                                    QStringLiteral("Fichier HTML (*.html)")}));

    for (const auto &[key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                         std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
        viewer->View()->setFocus();
        ASSERT_TRUE(test::keyAsPerson(key, modifiers));
        EXPECT_TRUE(viewer->ContextMenu()->isVisible()) << key;
        viewer->ContextMenu()->hide();
    }

    viewer->View()->setFocus();
    ASSERT_TRUE(test::keyAsPerson(Qt::Key_Escape));
    EXPECT_FALSE(viewer->isVisible());
}

// The viewer by Tab alone: from "Imprimer" its buttons in reading order, then the report, and
// round (nothing keeps the focus); Enter clicks the focused button, Escape closes the viewer.
TEST_F(ReportViewerTest, IsWalkedByTabAndLeftByEscape)
{
    int printers = 0;
    viewer->SetPrinterChooser([&](QPrinter &, QWidget *) {
        ++printers;
        return false;
    });
    test::TabWalk forward, backward;
    bool closedByEscape = false;
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(viewer.get());
        ASSERT_EQ(QApplication::activeWindow(), viewer.get());
        viewer->findChild<QWidget *>(QStringLiteral("Btn_Print"))->setFocus(Qt::TabFocusReason);
        forward = test::tabWalk(viewer.get());
        ASSERT_EQ(test::spokenName(QApplication::focusWidget()), QStringLiteral("Imprimer"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        backward = test::tabWalk(viewer.get(), Qt::ShiftModifier);
        viewer->findChild<QWidget *>(QStringLiteral("Btn_SaveHtml"))->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(test::keyAsPerson(Qt::Key_Return));
        viewer->findChild<QWidget *>(QStringLiteral("Btn_Print"))->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(test::keyAsPerson(Qt::Key_Return));
        ASSERT_TRUE(test::keyAsPerson(Qt::Key_Escape));
        closedByEscape = !viewer->isVisible();
        if (viewer->isVisible())
            viewer->reject();
    });
    viewer->ShowReport(QStringLiteral("Rapport de saisie"), lines);
    const QStringList order{QStringLiteral("Imprimer"), QStringLiteral("Aperçu avant impression"),
                            QStringLiteral("Enregistrer en PDF"), QStringLiteral("Enregistrer en HTML"),
                            QStringLiteral("Rapport de saisie")};
    EXPECT_EQ(forward.names, order);
    EXPECT_TRUE(forward.cameOut) << "Tab stays in " << forward.names.join(", ").toStdString();
    EXPECT_EQ(backward.names, QStringList(order.rbegin(), order.rend()));
    EXPECT_TRUE(backward.cameOut);
    EXPECT_EQ(pathQuestions, 1);
    EXPECT_EQ(printers, 1);
    EXPECT_TRUE(closedByEscape);
}

TEST_F(ReportViewerTest, SaveDialogsStartBesideTheProjectElseTheLastFolderElseHome)
{
    const QString project = dir.filePath(QStringLiteral("projets"));
    ASSERT_TRUE(QDir().mkpath(project));
    viewer->SetStartFolder(project);
    EXPECT_EQ(viewer->StartFolder(), project);
    viewer->SetStartFolder(QString());
    EXPECT_EQ(viewer->StartFolder(), QDir::homePath());
    // A folder chosen once is where the next dialog starts, for a project never saved.
    chosenPath = dir.filePath(QStringLiteral("rapport.html"));
    viewer->mi_SaveClick();
    EXPECT_EQ(viewer->StartFolder(), QFileInfo(chosenPath).absolutePath());
    viewer->SetStartFolder(project);
    EXPECT_EQ(viewer->StartFolder(), project);
    EXPECT_NE(viewer->StartFolder(), QDir::currentPath());
}

// A screen reader gets the report's words, without the marks Qt's rich text keeps around its tables.
TEST_F(ReportViewerTest, AScreenReaderReadsTheTextWithoutInternalMarks)
{
    viewer->FinishLayout();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(viewer->View());
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface *text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, text->characterCount());
    for (const QString &read : {all, iface->text(QAccessible::Value)}) {
        EXPECT_TRUE(read.contains(QStringLiteral("Informations sur le projet")));
        EXPECT_TRUE(read.contains(QStringLiteral("Usine <nord>")));
        for (const QChar mark : {QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ParagraphSeparator)})
            EXPECT_FALSE(read.contains(mark)) << std::hex << mark.unicode();
    }
    EXPECT_TRUE(iface->state().readOnly);
}

} // namespace
