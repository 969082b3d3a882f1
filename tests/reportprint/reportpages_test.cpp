// The printed pages of both reports, checked on the print layer's own laid-out document (no
// pictures): for the demonstration projects and a generated project of several hundred measures,
// no table row spans two pages, a page that continues a table starts with its header rows, no
// heading ends a page, and no line of a cell ends inside a word or between a number and its unit.
#include "projectgenerator.h"

#include "reportprint/reportlayout.h"

#include "buildinfo.h"
#include "core/app/tavdm.h"
#include "core/catalogue/catalogue.h"
#include "core/project/project.h"
#include "core/report/report.h"
#include "core/validation/validationproblems.h"
#include "support/recordingdialogservice.h"
#include "support/testdatabase.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

constexpr qreal Slack = 0.05;

// The bundled catalogue and a context of the ORN edition in the French (Canada) locale, once.
struct Bundled {
    TTavDM dataModule{bundledReferenceDatabase(), QByteArray(build::DefaultReferenceDbPassword),
                      TGxAppTavProgrammeMode::ORN};
    TGxTavCatalogue catalogue{dataModule.GetConnection()};
    RecordingDialogService dialogs;
    std::unique_ptr<TGxTavProjectContext> context;

    Bundled()
    {
        catalogue.Initialize();
        context.reset(new TGxTavProjectContext{
            catalogue, dialogs, QStringLiteral("Gx-Orn"), QStringLiteral("1.0"),
            QByteArray(build::DefaultProjectDbPassword), editionInfo(TGxAppTavProgrammeMode::ORN),
            QLocale(QLocale::French, QLocale::Canada)});
    }
    static Bundled &get()
    {
        static Bundled bundled;
        return bundled;
    }
};

struct Row {
    qreal top;
    qreal bottom;
    bool heading; // every cell has a background of its own
    bool topLevel;
    const QTextTable *table;
    const QTextTable *topTable; // the top-level table it is part of
    int index;                  // in its table
};

// Each row of each table, at any depth, from its cells' blocks.
void collectRows(const QAbstractTextDocumentLayout &layout, QTextTable &table, const QTextTable *topTable,
                 std::vector<Row> &rows)
{
    const bool topLevel = &table == topTable;
    for (int r = 0; r < table.rows(); ++r) {
        Row row{1e18, -1e18, true, topLevel, &table, topTable, r};
        bool nested = false;
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;
            for (QTextBlock b = cell.firstCursorPosition().block();
                 b.isValid() && b.position() <= cell.lastCursorPosition().position(); b = b.next()) {
                const QRectF rect = layout.blockBoundingRect(b);
                row.top = std::min(row.top, rect.top());
                row.bottom = std::max(row.bottom, rect.bottom());
            }
            row.heading = row.heading && cell.format().background().style() != Qt::NoBrush;
            for (const QTextFrame *child : table.childFrames())
                if (child->firstPosition() >= cell.firstPosition() &&
                    child->lastPosition() <= cell.lastPosition())
                    nested = true;
        }
        // A row that holds a table is cut between that table's rows, which are checked themselves.
        if (row.bottom > row.top && !nested)
            rows.push_back(row);
    }
    for (QTextFrame *child : table.childFrames())
        if (auto *inner = qobject_cast<QTextTable *>(child))
            collectRows(layout, *inner, topTable, rows);
}

struct LaidOut {
    std::unique_ptr<QTextDocument> document = std::make_unique<QTextDocument>();
    reportprint::ReportPages pages;
    std::vector<Row> rows;
};

LaidOut layOut(const QString &html)
{
    // On the device a report is printed on: a PDF of the report's page.
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setPageLayout(reportprint::ReportPageLayout());
    LaidOut out;
    reportprint::LoadReport(*out.document, html);
    out.document->documentLayout()->setPaintDevice(&writer);
    // The body of a page as the printout leaves it: less a header and a footer line.
    out.pages = reportprint::LayOutPages(*out.document, QSizeF(writer.width(), writer.height() * 0.9));
    const QAbstractTextDocumentLayout &layout = *out.document->documentLayout();
    for (QTextFrame *frame : out.document->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            collectRows(layout, *table, table, out.rows);
    return out;
}

bool isUnit(const QString &word)
{
    static const QStringList units{"W",  "kW",  "kWh", "MWh", "GJ", "m²", "m³", "m",
                                   "pi", "pi²", "TR",  "h",   "L",  "%",  "$"};
    return units.contains(word);
}

// Every fault of the pages, one a line, empty when there is none.
QStringList pageFaults(const LaidOut &laid)
{
    QStringList faults;
    const auto &pages = laid.pages.pages;
    const qreal height = laid.pages.height;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const reportprint::PageSlice &page = pages[p];
        if (page.bottom - page.top + (page.bandBottom - page.bandTop) > height + Slack)
            faults << QStringLiteral("page %1 is taller than a page").arg(p + 1);
        const Row *last = nullptr;
        for (const Row &row : laid.rows) {
            // Split: starts on this page and ends on the next, though it would fit on one.
            if (row.top < page.bottom - Slack && row.bottom > page.bottom + Slack &&
                row.bottom - row.top <= height && p + 1 < pages.size())
                faults << QStringLiteral("a row spans pages %1 and %2 (%3..%4, cut at %5)")
                              .arg(p + 1)
                              .arg(p + 2)
                              .arg(row.top)
                              .arg(row.bottom)
                              .arg(page.bottom);
            if (row.top >= page.top - Slack && row.bottom <= page.bottom + Slack &&
                (!last || row.bottom > last->bottom))
                last = &row;
        }
        if (last && last->heading && p + 1 < pages.size())
            faults << QStringLiteral("page %1 ends with a heading").arg(p + 1);
        // A page that continues a top-level table starts with the last heading of that table
        // before it (and the heading rows right below that heading).
        for (std::size_t i = 0; i < laid.rows.size(); ++i) {
            const Row &first = laid.rows[i];
            if (!first.topLevel || (i > 0 && laid.rows[i - 1].topTable == first.table))
                continue; // not a table's first row
            qreal lastRow = first.bottom;
            for (const Row &row : laid.rows)
                if (row.topTable == first.table)
                    lastRow = std::max(lastRow, row.bottom);
            if (page.top <= first.top + Slack || page.top >= lastRow - Slack)
                continue;
            const Row *heading = nullptr;
            for (std::size_t j = i; j < laid.rows.size() && laid.rows[j].topTable == first.table; ++j) {
                const Row &row = laid.rows[j];
                const Row &previous = laid.rows[j - (j > i ? 1 : 0)];
                const bool belowHeading = j > i && previous.heading && previous.index + 1 == row.index;
                if (row.topLevel && row.heading && row.bottom <= page.top + Slack && !belowHeading)
                    heading = &row;
            }
            if (heading && !(page.hasBand() && page.bandTop <= heading->top + Slack &&
                             page.bandBottom >= heading->bottom - Slack))
                faults << QStringLiteral("page %1 (from %2) continues a table without its heading (%3..%4)")
                              .arg(p + 1)
                              .arg(page.top)
                              .arg(heading->top)
                              .arg(heading->bottom);
        }
    }
    // Lines of cells end between words, never inside one nor between a number and its unit.
    for (QTextBlock b = laid.document->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        const QString text = b.text();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
            if (end <= 0 || end >= text.size())
                continue;
            const QChar before = text.at(end - 1);
            const QChar after = text.at(end);
            const QString next = text.mid(end).section(QLatin1Char(' '), 0, 0);
            const QString previous = text.left(end).trimmed().section(QLatin1Char(' '), -1);
            if (before.isLetterOrNumber() && after.isLetterOrNumber())
                faults << QStringLiteral("a word broken: %1|%2")
                              .arg(text.left(end).right(12), text.mid(end, 12));
            else if (!previous.isEmpty() && previous.back().isDigit() && isUnit(next.trimmed()))
                faults << QStringLiteral("a number apart from its unit: %1|%2").arg(previous, next);
        }
    }
    return faults;
}

QString reportOf(TGxTavProject &project, ReportKind kind)
{
    BuildValidationProblems(project);
    return BuildReport(project, kind, false).join(QLatin1Char('\n'));
}

struct Case {
    const char *name;
    const char *example; // a demonstration project, or null for a generated one
    TGxProgramme programme;
    int buildings;
    int measures;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class ReportPagesTest : public ::testing::TestWithParam<Case>
{
protected:
    std::unique_ptr<TGxTavProject> project()
    {
        const Case &c = GetParam();
        auto p = std::make_unique<TGxTavProject>(*Bundled::get().context);
        if (c.example)
            EXPECT_TRUE(
                p->LoadFromFile(QStringLiteral(GX_SOURCE_DIR "/examples/") + QLatin1String(c.example)));
        else
            bench::GenerateProject(*p, c.programme, c.buildings, c.measures, 7u);
        return p;
    }
};

TEST_P(ReportPagesTest, RowsWholeHeadersRepeatedHeadingsKeptWordsWhole)
{
    auto p = project();
    for (const ReportKind kind : {ReportKind::Saisie, ReportKind::Synthese}) {
        const LaidOut laid = layOut(reportOf(*p, kind));
        ASSERT_FALSE(laid.rows.empty());
        const QStringList faults = pageFaults(laid);
        EXPECT_TRUE(faults.isEmpty()) << (kind == ReportKind::Saisie ? "saisie: " : "synthèse: ")
                                      << faults.mid(0, 12).join('\n').toStdString();
        if (!GetParam().example) {
            EXPECT_GT(laid.pages.pages.size(), 3u) << "the generated project fills pages";
        }
    }
}

const Case Cases[] = {
    {"programme1", "programme1-systemes-industriels.gxorn", 1, 0, 0},
    {"programme2", "programme2-batiments-prescriptif.gxorn", 2, 0, 0},
    {"programme3", "programme3-batiments-sur-mesure.gxorn", 3, 0, 0},
    {"genere_30_batiments", nullptr, 3, 30, 10},
};

INSTANTIATE_TEST_SUITE_P(Reports, ReportPagesTest, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace gx::test
