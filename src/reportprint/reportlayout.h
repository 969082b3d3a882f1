#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QTextDocument;

namespace gx
{
namespace reportprint
{

// The report's HTML as Qt's rich text can show it. The document keeps its style rules inside
// comment markers, which Qt's parser takes for a comment and skips: this copy drops the markers so
// that the header colours, bold captions and alignments apply. Cells may wrap (a page, unlike a
// browser window, cannot grow sideways), but a value never breaks (KeepValuesWhole), and the tables
// take one width as the report's style wants them (AlignTables). Nothing else changes.
QString RenderableHtml(const QString &html);
QString RenderableHtml(const QStringList &lines);
QString AlignTables(const QString &html);
QString KeepValuesWhole(const QString &html);

// Fills a document (a view's own, or one made for printing) with a report: the same default font and
// the same styles wherever it is shown, so that the screen, the printout and the PDF look alike.
void LoadReport(QTextDocument &document, const QString &html);

// A report loaded a part at a time. A report's body is a row of top-level tables (the project, the
// summary, then each building); Qt's HTML reader holds the whole parsed tree of what it reads, many
// times the document it builds, so a large report read in one piece takes more memory than the
// document it makes and keeps the reader busy for seconds. Cut where each top-level table begins,
// the report reads a part at a time: the first parts make the document (and can be shown at once),
// each next part is appended at its end. The document made this way is the one LoadReport makes,
// block for block and format for format.
class ReportStream
{
public:
    explicit ReportStream(const QString &html);

    // The parts of the body (one for a document without a body or without tables).
    int PartCount() const { return int(FParts.size()); }
    // The parts in the document so far.
    int Loaded() const { return FLoaded; }
    bool AtEnd() const { return FLoaded >= PartCount(); }
    // How many first parts fit in `characters` of the report's text and tags, at least one (all of
    // them for a shorter report): a cheap measure of how much fills a page, taken before any layout.
    // A part that would go past the measure waits for the next reading, however little of it would
    // show: Qt lays out a table whole, and a long one first would hold the first page back.
    int PartsFor(qsizetype characters) const;
    // Fills the document with the report's head and its first `parts` parts (at least one), with
    // LoadReport's font and margin; what it held before goes.
    void Start(QTextDocument &document, int parts = 1);
    // Appends the next part at the document's end; nothing once at the end.
    void AppendNext(QTextDocument &document);

private:
    QString Renderable(int from, int count) const;

    QString FHead; // up to the body's start tag, made renderable once
    QStringList FParts;
    QString FTail; // from the body's end tag
    int FLoaded = 0;
};

// Letter, portrait, 15 mm margins: the page of every printed report.
QPageLayout ReportPageLayout();

// One printed page: the stretch [top, bottom) of the report laid out in one long column, below the
// header rows of the table it continues ([bandTop, bandBottom), empty when it continues none).
struct PageSlice {
    qreal top = 0;
    qreal bottom = 0;
    qreal bandTop = 0;
    qreal bandBottom = 0;
    bool hasBand() const { return bandBottom > bandTop; }
};

// The report on pages. The document is laid out once in one long column, and cut into pages
// where a reviewer expects it: between table rows, never inside one (a row taller than a page is
// cut between two of its lines), never right after a heading (it keeps the first two rows it heads),
// and a measure's rows stay together. A table continued on the next page has its header rows drawn
// again at the top. Words are never broken inside (the column widths follow the longest word of
// each column): a report too wide for the page is laid out wider and drawn smaller as a whole.
struct ReportPages {
    qreal scale = 1;  // device units per layout unit
    qreal height = 0; // of the body of a page, in layout units
    std::vector<PageSlice> pages;
};

// Lays the document out for a page body of `body` (device units) and cuts it into pages.
ReportPages LayOutPages(QTextDocument &document, const QSizeF &body);

// What the running header and footer of every page say, read from the report's head.
struct RunningTexts {
    QString title;       // the document's title ("Rapport de saisie : Projet …")
    QString fileName;    // the project file's name
    QString fingerprint; // the project's fingerprint
};
RunningTexts RunningTextsOf(const QString &html);

// Lays the report out on the device's pages and prints it, each page under a running header (the
// report's title and file) and over a footer (the date printed, the project's fingerprint, "Page N
// de M").
// The device keeps its own page layout (a printer's chosen paper, say). False when the device
// could not be printed on.
bool PrintReport(const QString &html, QPagedPaintDevice &device);

// The report as a PDF on the report's page, titled with the document's title. Returns an empty
// string on success, else the reason.
QString WriteReportPdf(const QString &html, QIODevice &out, const QString &creator);

} // namespace reportprint
} // namespace gx
