#include "reportprint/reportlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace gx
{
namespace reportprint
{

QString RenderableHtml(const QString &html)
{
    // Only inside style elements: a comment elsewhere in the document stays a comment.
    static const QRegularExpression styleElement(QStringLiteral("(<style\\b[^>]*>)(.*?)(</style>)"),
                                                 QRegularExpression::CaseInsensitiveOption |
                                                     QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression noWrap(QStringLiteral("white-space\\s*:\\s*nowrap\\s*;?"));
    QString out;
    out.reserve(html.size());
    qsizetype done = 0;
    auto it = styleElement.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString rules = m.captured(2);
        rules.remove(QStringLiteral("<!--")).remove(QStringLiteral("-->"));
        // A page has a width: a table whose cells may not wrap would run past its right edge and
        // lose the last columns (Qt's layout clips rather than shrinks). Texts wrap instead.
        rules.remove(noWrap);
        out += QStringView(html).mid(done, m.capturedStart(2) - done);
        out += rules;
        done = m.capturedEnd(2);
    }
    out += QStringView(html).mid(done);
    return KeepValuesWhole(AlignTables(out));
}

QString AlignTables(const QString &html)
{
    // The report's style gives its tables one width; Qt's rich text reads a table's width from its
    // attribute only, and sizes each table to its content otherwise.
    static const QRegularExpression table(QStringLiteral("<table\\b(?![^>]*\\bwidth\\s*=)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString out = html;
    out.replace(table, QStringLiteral("<table width=\"100%\""));
    return out;
}

QString KeepValuesWhole(const QString &html)
{
    // Texts may wrap, values may not: a space inside a number ("12 000") or between a number and its
    // unit ("2 000 W", "15 %") becomes a non-breaking one. Only in text, never inside a tag.
    static const QRegularExpression space(
        QStringLiteral(
            "(?<=\\d) (?=\\d{3}(?!\\d)|(?:W|kW|kWh|MWh|GJ|m²|m³|m|pi|pi²|TR|h|L|%|\\$)(?![\\w²³]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    out.reserve(html.size());
    qsizetype from = 0;
    while (from < html.size()) {
        const qsizetype tag = html.indexOf(QLatin1Char('<'), from);
        const qsizetype textEnd = tag < 0 ? html.size() : tag;
        QString text = html.mid(from, textEnd - from);
        text.replace(space, QString(QChar(0x00A0)));
        out += text;
        if (tag < 0)
            break;
        const qsizetype tagEnd = html.indexOf(QLatin1Char('>'), tag);
        const qsizetype end = tagEnd < 0 ? html.size() : tagEnd + 1;
        out += QStringView(html).mid(tag, end - tag);
        from = end;
    }
    return out;
}

QString RenderableHtml(const QStringList &lines)
{
    return RenderableHtml(lines.join(QLatin1Char('\n')));
}

namespace
{

void SetReportLook(QTextDocument &document)
{
    // The styles name the family; the size of text outside a styled cell is fixed here so that it
    // does not follow the desktop's font settings on screen only.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    document.setDocumentMargin(4);
}

// The layout of a document that is only read, never shown nor printed: a part of a report is read
// into one and copied into the report, and Qt's own layout would lay it out for nothing.
class UnlaidLayout final : public QAbstractTextDocumentLayout
{
public:
    explicit UnlaidLayout(QTextDocument *document) : QAbstractTextDocumentLayout(document) {}
    void draw(QPainter *, const PaintContext &) override {}
    int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 0; }
    QSizeF documentSize() const override { return QSizeF(); }
    QRectF frameBoundingRect(QTextFrame *) const override { return QRectF(); }
    QRectF blockBoundingRect(const QTextBlock &) const override { return QRectF(); }

protected:
    void documentChanged(int, int, int) override {}
};

} // namespace

void LoadReport(QTextDocument &document, const QString &html)
{
    SetReportLook(document);
    document.setHtml(RenderableHtml(html));
}

namespace
{

// Where the next table tag at or after `from` begins (-1 when none before `end`), and whether it is an
// end tag: `<table` or `</table`, in any case, followed by anything but a letter, a digit or `_`. A
// plain scan from one `<` to the next: a report is mostly tags, and a regular expression run over
// the whole of a large one costs more than its cutting is worth.
qsizetype NextTableTag(QStringView html, qsizetype from, qsizetype end, bool &closing)
{
    static const QLatin1String Table("table");
    auto wordCharacter = [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    };
    while (from < end) {
        const qsizetype tag = html.indexOf(QLatin1Char('<'), from);
        if (tag < 0 || tag >= end)
            return -1;
        from = tag + 1;
        closing = from < end && html[from] == QLatin1Char('/');
        const qsizetype name = closing ? from + 1 : from;
        const qsizetype after = name + Table.size();
        if (after > html.size() || html.mid(name, Table.size()).compare(Table, Qt::CaseInsensitive) != 0)
            continue;
        if (after < html.size() && wordCharacter(html[after]))
            continue;
        return tag;
    }
    return -1;
}

} // namespace

ReportStream::ReportStream(const QString &html)
{
    static const QRegularExpression bodyStart(QStringLiteral("<body\\b[^>]*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch body = bodyStart.match(html);
    if (!body.hasMatch()) {
        FParts << html;
        return;
    }
    const qsizetype begin = body.capturedEnd();
    qsizetype end = html.lastIndexOf(QStringLiteral("</body"), -1, Qt::CaseInsensitive);
    if (end < begin)
        end = html.size();
    FHead = RenderableHtml(html.left(begin));
    FTail = html.mid(end);
    // A part runs from one top-level table to the next: what follows a table (a line break) stays
    // with it, what precedes the first goes with the first. A cut never falls inside a tag, a table
    // or a style element.
    qsizetype from = begin;
    int depth = 0;
    bool tableBefore = false;
    bool closing = false;
    for (qsizetype tag = NextTableTag(html, begin, end, closing); tag >= 0;
         tag = NextTableTag(html, tag + 1, end, closing)) {
        if (closing) {
            depth = std::max(0, depth - 1);
            continue;
        }
        if (depth++ == 0) {
            if (tableBefore) {
                FParts << html.mid(from, tag - from);
                from = tag;
            }
            tableBefore = true;
        }
    }
    FParts << html.mid(from, end - from);
}

QString ReportStream::Renderable(int from, int count) const
{
    QString body;
    for (int i = from; i < from + count && i < PartCount(); ++i)
        body += FParts[i];
    // The head is renderable already.
    return FHead + RenderableHtml(body) + FTail;
}

int ReportStream::PartsFor(qsizetype characters) const
{
    int parts = 0;
    for (qsizetype held = 0; parts < PartCount() && held + FParts[parts].size() <= characters; ++parts)
        held += FParts[parts].size();
    return std::max(parts, 1);
}

void ReportStream::Start(QTextDocument &document, int parts)
{
    FLoaded = std::clamp(parts, 1, PartCount());
    // Emptied first: the look set on a document that still holds an earlier report would have that
    // report laid out again, for nothing.
    document.clear();
    SetReportLook(document);
    // A report is read, not edited: what is appended keeps no undo history.
    document.setUndoRedoEnabled(false);
    document.setHtml(Renderable(0, FLoaded));
}

void ReportStream::AppendNext(QTextDocument &document)
{
    if (AtEnd())
        return;
    // Each part is read with the report's head, so that its styles apply as in the whole document,
    // and into a document of its own: Qt reads HTML into a document and into a fragment a little
    // differently (a rule inside a table cell, for one), and the report must come out as one read.
    QTextDocument part;
    part.setDocumentLayout(new UnlaidLayout(&part));
    SetReportLook(part);
    part.setUndoRedoEnabled(false);
    part.setHtml(Renderable(FLoaded, 1));
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    end.insertFragment(QTextDocumentFragment(&part));
    ++FLoaded;
}

QPageLayout ReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

namespace
{

// Draws page `index` (from 0) of a document laid out on the device's pages, and its number at the
// foot of the page.
void DrawPage(QPainter &painter, const QTextDocument &document, int index, qreal footerHeight)
{
    const QSizeF page = document.pageSize();
    const QRectF view(0, index * page.height(), page.width(), page.height());
    painter.save();
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.setClipping(false);
    painter.setFont(document.defaultFont());
    painter.setPen(Qt::black);
    painter.drawText(QRectF(view.left(), view.bottom(), view.width(), footerHeight),
                     Qt::AlignRight | Qt::AlignBottom, QString::number(index + 1));
    painter.restore();
}

// Prints a report whose stream has started on the document (its head and first part in it). The rest
// is appended a part at a time once the document is laid out on the device's pages, so that each
// part is laid out once and the whole report is never read in one piece.
bool PrintStream(QTextDocument &document, ReportStream &stream, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Laid out on the device itself, at its resolution, over the whole printable area of its page:
    // the page's margins are the only ones (QTextDocument::print would add 2 cm of its own), and a
    // line at the foot of each page holds its number.
    document.documentLayout()->setPaintDevice(&device);
    const qreal footerHeight = QFontMetricsF(document.defaultFont(), &device).height() * 1.5;
    document.setPageSize(QSizeF(device.width(), device.height() - footerHeight));
    while (!stream.AtEnd())
        stream.AppendNext(document);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !device.newPage())
            return false;
        DrawPage(painter, document, i, footerHeight);
    }
    return painter.end();
}

} // namespace

bool PrintReport(const QString &html, QPagedPaintDevice &device)
{
    ReportStream stream(html);
    QTextDocument document;
    stream.Start(document);
    return PrintStream(document, stream, device);
}

QString WriteReportPdf(const QString &html, QIODevice &out, const QString &creator)
{
    ReportStream stream(html);
    QTextDocument document;
    stream.Start(document); // the head, for the title
    const qint64 start = out.pos();
    bool printed = false;
    {
        QPdfWriter writer(&out);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(creator);
        writer.setPageLayout(ReportPageLayout());
        printed = PrintStream(document, stream, writer);
    } // the writer ends the PDF when it goes
    if (!printed || out.pos() <= start)
        return QStringLiteral("Impossible de produire le PDF du rapport.");
    return QString();
}

} // namespace reportprint
} // namespace gx
