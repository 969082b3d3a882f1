// A report read a part at a time, by the viewer and by the printout: the document it makes is the one
// the whole report makes, and the viewer shows its first page before the rest while the window keeps
// answering, and never a report it was given earlier.
#include "core/app/deploymentsettings.h"
#include "core/app/gxapptav.h"
#include "core/project/project.h"
#include "core/report/report.h"
#include "reportprint/reportlayout.h"
#include "support/recordingdialogservice.h"
#include "support/scopedenv.h"
#include "support/testdatabase.h"
#include "ui/dialogs/reportviewer/frmhtmlreportview.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace gx;
using gx::ui::TfrmHTMLReportView;

namespace
{

QString joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The document of a report read in parts, the first `first` at once.
void loadInParts(QTextDocument &document, const QString &html, int first = 1)
{
    reportprint::ReportStream stream(html);
    stream.Start(document, first);
    while (!stream.AtEnd())
        stream.AppendNext(document);
}

// The application on the bundled catalogue, for the reports of the example projects and of a project
// of many buildings.
class ReportStreamTest : public ::testing::Test
{
protected:
    ReportStreamTest()
        : referenceDb(DeploymentSettings::EnvReferenceDbPath, test::bundledReferenceDatabase().toUtf8())
    {
    }

    void SetUp() override
    {
        app = std::make_unique<TGxAppTav>(QStringList{}, std::make_shared<test::RecordingDialogService>());
        app->Initialize();
    }

    // A program-2 project of `count` buildings, each named after `name` and its number.
    QStringList manyBuildings(int count, const QString &name) const
    {
        TGxTavProject project(app->ProjectContext());
        project.SetGxProg(2);
        project.SetNoDossier(QStringLiteral("ABCD-12345"));
        for (int i = 1; i <= count; ++i) {
            TGxTavSite &site = project.AddSite();
            site.Name = QStringLiteral("%1 %2").arg(name).arg(i);
            site.Nature = TGxTavNature::tavnBatimentExistant;
            site.Source = TGxTavSource::tavsElectrique;
            site.Area = 5000 + i;
        }
        return BuildReport(project, ReportKind::Saisie, false);
    }

    test::ScopedEnv referenceDb;
    std::unique_ptr<TGxAppTav> app;
};

// Qt reads HTML into a fragment a little differently than into a document (a rule inside a cell
// disappears from one and not the other): every example's reports, cut anywhere, come out as read
// whole, format for format, and take the same pages.
TEST_F(ReportStreamTest, TheExamplesReadInPartsAreTheDocumentsReadWhole)
{
    const QDir examples(QStringLiteral(GX_SOURCE_DIR "/examples"));
    const QStringList files = examples.entryList({QStringLiteral("*.gxorn")}, QDir::Files);
    ASSERT_EQ(files.size(), 3);
    for (const QString &file : files) {
        TGxTavProject project(app->ProjectContext());
        ASSERT_TRUE(project.LoadFromFile(examples.filePath(file))) << file.toStdString();
        for (const ReportKind kind : {ReportKind::Saisie, ReportKind::Synthese}) {
            const QString html = joined(BuildReport(project, kind, false));
            const reportprint::ReportStream stream(html);
            // The project, the summary, then a head and a body for each building.
            EXPECT_EQ(stream.PartCount(), 2 + 2 * int(project.Sites().size())) << file.toStdString();
            QTextDocument whole;
            reportprint::LoadReport(whole, html);
            whole.setPageSize(QSizeF(700, 900));
            for (int first = 1; first <= stream.PartCount(); ++first) {
                QTextDocument parts;
                loadInParts(parts, html, first);
                parts.setPageSize(QSizeF(700, 900));
                EXPECT_EQ(parts.toHtml(), whole.toHtml()) << file.toStdString() << " first " << first;
                EXPECT_EQ(parts.pageCount(), whole.pageCount()) << file.toStdString();
            }
        }
    }
}

TEST(ReportStream, CutsBeforeEachTopLevelTableOnly)
{
    struct Case {
        const char *html;
        int parts;
    };
    const Case cases[] = {
        {"<p>pas de corps</p><table><tr><td>a</td></tr></table>", 1},
        {"<html><head><title>t</title></head><body><p>texte</p></body></html>", 1},
        {"<html><body><p>avant</p><table><tr><td><table><tr><td>x</td></tr></table></td></tr></table><br/>"
         "<TABLE class=\"Grille\"><tr><td>b</td></tr></TABLE><br/></body></html>",
         2},
    };
    for (const Case &c : cases) {
        const QString html = QString::fromUtf8(c.html);
        reportprint::ReportStream stream(html);
        EXPECT_EQ(stream.PartCount(), c.parts) << c.html;
        QTextDocument whole;
        reportprint::LoadReport(whole, html);
        QTextDocument parts;
        loadInParts(parts, html);
        EXPECT_EQ(parts.toHtml(), whole.toHtml()) << c.html;
    }
}

// The first reading takes the parts that fit in the measure, never one that would go past it (a long
// summary table first would hold the first page back), and always at least one.
TEST(ReportStream, TheFirstReadingTakesOnlyThePartsThatFit)
{
    const QString cell = QStringLiteral("<tr><td>%1</td></tr>");
    const QString html =
        QStringLiteral("<html><body><table>%1</table><table>%2</table><table>%3</table>"
                       "</body></html>")
            .arg(cell.arg(QStringLiteral("projet")), cell.arg(QString(1000, QLatin1Char('s'))),
                 cell.arg(QStringLiteral("bâtiment")));
    const reportprint::ReportStream stream(html);
    ASSERT_EQ(stream.PartCount(), 3);
    struct Case {
        qsizetype characters;
        int parts;
    };
    const Case cases[] = {{0, 1}, {39, 1}, {100, 1}, {1071, 1}, {1072, 2}, {1112, 2}, {1113, 3}, {100000, 3}};
    for (const Case &c : cases)
        EXPECT_EQ(stream.PartsFor(c.characters), c.parts) << c.characters;
}

// A layout that records what the document tells it has changed.
class ChangeRecorder final : public QAbstractTextDocumentLayout
{
public:
    explicit ChangeRecorder(QTextDocument *document) : QAbstractTextDocumentLayout(document) {}
    void draw(QPainter *, const PaintContext &) override {}
    int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return QSizeF(); }
    QRectF frameBoundingRect(QTextFrame *) const override { return QRectF(); }
    QRectF blockBoundingRect(const QTextBlock &) const override { return QRectF(); }
    int longestChange = 0;

protected:
    void documentChanged(int, int, int length) override { longestChange = std::max(longestChange, length); }
};

// The viewer's document is reused from one report to the next: starting a report on it never has the
// earlier one, however long, laid out again.
TEST_F(ReportStreamTest, StartingAReportDoesNotLayOutTheEarlierOneAgain)
{
    QTextDocument document;
    auto *recorder = new ChangeRecorder(&document);
    document.setDocumentLayout(recorder);
    loadInParts(document, joined(manyBuildings(40, QStringLiteral("Ancienne"))));
    const int earlier = document.characterCount();
    const QString shorter = joined(manyBuildings(1, QStringLiteral("Nouvelle")));
    recorder->longestChange = 0;
    reportprint::ReportStream(shorter).Start(document);
    EXPECT_LT(recorder->longestChange, earlier / 4);
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("Ancienne")));
}

// The viewer on a report many pages long: its first page painted, the event loop turning, then the
// rest, which ends as the whole document read at once.
TEST_F(ReportStreamTest, TheViewerShowsTheFirstPageThenTheRestWhileTheWindowAnswers)
{
    const QStringList lines = manyBuildings(80, QStringLiteral("Usine"));
    TfrmHTMLReportView viewer;
    QSignalSpy firstPage(&viewer, &TfrmHTMLReportView::firstPageShown);
    QSignalSpy laidOut(&viewer, &TfrmHTMLReportView::layoutFinished);
    const Qt::CursorShape viewCursor = viewer.View()->viewport()->cursor().shape();
    viewer.LoadReport(lines);
    ASSERT_FALSE(viewer.IsLaidOut()) << "a report of 80 buildings is more than a page";
    // Nothing of the rest before the first page is painted: it would hold the first page back.
    const int firstReading = viewer.View()->document()->characterCount();
    int atFirstPage = -1;
    QObject::connect(&viewer, &TfrmHTMLReportView::firstPageShown,
                     [&] { atFirstPage = viewer.View()->document()->characterCount(); });
    EXPECT_EQ(viewer.View()->viewport()->cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(
        viewer.View()->document()->toPlainText().contains(QStringLiteral("Informations sur le projet")));
    auto *bar = viewer.findChild<QProgressBar *>(QStringLiteral("Pgb_Layout"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->accessibleName(), QStringLiteral("Mise en page du rapport"));

    int turnsBeforeTheEnd = 0;
    bool barShownWhileLayingOut = false;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        if (!viewer.IsLaidOut() && firstPage.count() == 1) {
            ++turnsBeforeTheEnd;
            barShownWhileLayingOut = barShownWhileLayingOut || bar->isVisible();
        }
    });
    turns.start();
    viewer.show();
    ASSERT_TRUE(laidOut.wait(60000));
    turns.stop();
    EXPECT_EQ(firstPage.count(), 1);
    EXPECT_EQ(atFirstPage, firstReading);
    EXPECT_EQ(laidOut.count(), 1);
    EXPECT_GE(turnsBeforeTheEnd, 2) << "the event loop turned while the rest was laid out";
    EXPECT_TRUE(barShownWhileLayingOut);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(viewer.View()->viewport()->cursor().shape(), viewCursor);

    QTextDocument whole;
    reportprint::LoadReport(whole, joined(lines));
    EXPECT_EQ(viewer.View()->toPlainText(), whole.toPlainText());
    EXPECT_EQ(viewer.View()->document()->toHtml(), whole.toHtml());
    EXPECT_GT(viewer.View()->verticalScrollBar()->maximum(), 0);
    viewer.hide();
}

// The viewer is the window's one for the whole run: a report given while an earlier one is still
// being laid out replaces it entirely, and a short one is in the view at once.
TEST_F(ReportStreamTest, ANewReportReplacesTheOneStillBeingLaidOut)
{
    TfrmHTMLReportView viewer;
    QSignalSpy laidOut(&viewer, &TfrmHTMLReportView::layoutFinished);
    viewer.LoadReport(manyBuildings(80, QStringLiteral("Ancienne")));
    viewer.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(viewer.IsLaidOut());

    const QStringList shorter = manyBuildings(2, QStringLiteral("Nouvelle"));
    laidOut.clear();
    viewer.LoadReport(shorter);
    EXPECT_TRUE(viewer.IsLaidOut());
    EXPECT_EQ(laidOut.count(), 1);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    const QString shown = viewer.View()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Nouvelle 2")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Ancienne"))) << "nothing of the earlier report is appended";
    EXPECT_EQ(laidOut.count(), 1);

    const QStringList longer = manyBuildings(80, QStringLiteral("Troisième"));
    viewer.LoadReport(longer);
    viewer.FinishLayout();
    QTextDocument whole;
    reportprint::LoadReport(whole, joined(longer));
    EXPECT_EQ(viewer.View()->toPlainText(), whole.toPlainText());
    EXPECT_EQ(viewer.DocumentHtml(), joined(longer));
    viewer.hide();
}

} // namespace
