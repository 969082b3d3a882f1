#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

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

// Letter, portrait, 15 mm margins: the page of every printed report.
QPageLayout ReportPageLayout();

// Lays the report out on the device's pages and prints it, with the page numbers at the foot.
// The device keeps its own page layout (a printer's chosen paper, say). False when the device
// could not be printed on.
bool PrintReport(const QString &html, QPagedPaintDevice &device);

// The report as a PDF on the report's page, titled with the document's title. Returns an empty
// string on success, else the reason.
QString WriteReportPdf(const QString &html, QIODevice &out, const QString &creator);

} // namespace reportprint
} // namespace gx
