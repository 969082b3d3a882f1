#include "reportprint/reportlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <optional>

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

QFont ReportFont(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    // Latin text needs no shaping: without it no ligature ("ﬁ") enters the PDF's text, so that a
    // search for "fichier" finds it and a copy gives the letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void SetReportLook(QTextDocument &document)
{
    // The styles name the family; the size of text outside a styled cell is fixed here so that it
    // does not follow the desktop's font settings on screen only.
    document.setDefaultFont(ReportFont(9));
    document.setDocumentMargin(4);
    // Lines break between words only: Qt's default breaks inside a word ("Superfici|e") whenever
    // a table's words do not fit its width, and a page is drawn smaller instead (LayOutPages).
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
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

constexpr qreal Epsilon = 0.01;

struct Span {
    qreal top;
    qreal bottom;
    qreal height() const { return bottom - top; }
};

// The laid-out rows of the document, its headings and where it may be cut.
struct Geometry {
    std::vector<Span> units;        // what never splits (when no taller than a page)
    std::vector<Span> headings;     // heading rows: kept with what follows
    std::vector<qreal> cuts;        // between rows and between the report's parts, sorted
    std::vector<qreal> lineBottoms; // between two lines of text: the last resort, sorted
    struct Table {
        Span span;
        // Its headings, each with the heading rows right below it (the column captions under a
        // title): a page that continues the table starts with the last of them before it.
        std::vector<Span> headers;
    };
    std::vector<Table> tables; // the top-level tables
};

Span BlockSpan(const QAbstractTextDocumentLayout &layout, const QTextBlock &block)
{
    const QRectF r = layout.blockBoundingRect(block);
    return {r.top(), r.bottom()};
}

bool IsRule(const QTextBlock &block)
{
    return block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

struct RowInfo {
    Span span{0, 0};
    bool heading = true; // every cell has a background of its own
    bool rule = true;    // nothing but a horizontal rule
    bool empty = true;
    bool nested = false; // holds a table: cut between that table's rows like any others
};

RowInfo RowOf(const QAbstractTextDocumentLayout &layout, QTextTable &table, int row)
{
    RowInfo info;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(row, c);
        if (cell.row() != row || cell.column() != c)
            continue;
        const QTextBlock first = cell.firstCursorPosition().block();
        const QTextBlock last = cell.lastCursorPosition().block();
        const Span top = BlockSpan(layout, first);
        const Span bottom = BlockSpan(layout, last);
        if (info.empty) {
            info.span = {top.top, bottom.bottom};
            info.empty = false;
        } else {
            info.span.top = std::min(info.span.top, top.top);
            info.span.bottom = std::max(info.span.bottom, bottom.bottom);
        }
        for (QTextBlock b = first; b.isValid() && b.position() <= last.position(); b = b.next()) {
            info.span.top = std::min(info.span.top, BlockSpan(layout, b).top);
            info.span.bottom = std::max(info.span.bottom, BlockSpan(layout, b).bottom);
            if (!IsRule(b) && !b.text().trimmed().isEmpty())
                info.rule = false;
        }
        if (cell.format().background().style() == Qt::NoBrush)
            info.heading = false;
        for (const QTextFrame *child : table.childFrames())
            if (child->firstPosition() >= cell.firstPosition() &&
                child->lastPosition() <= cell.lastPosition())
                info.nested = true;
    }
    if (info.empty) {
        info.heading = false;
        info.rule = false;
    }
    return info;
}

void CollectTable(const QAbstractTextDocumentLayout &layout, QTextTable &table, Geometry &g, bool topLevel)
{
    std::vector<RowInfo> rows;
    for (int r = 0; r < table.rows(); ++r)
        rows.push_back(RowOf(layout, table, r));
    // Rows between two rules are one entry (a measure and its particulars): kept together.
    const bool ruled = std::any_of(rows.begin(), rows.end(), [](const RowInfo &r) { return r.rule; });
    std::optional<Span> entry;
    auto closeEntry = [&] {
        if (entry)
            g.units.push_back(*entry);
        entry.reset();
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const RowInfo &row = rows[r];
        if (row.empty)
            continue;
        if (!row.nested)
            g.units.push_back(row.span);
        if (row.heading)
            g.headings.push_back(row.span);
        if (r > 0 && !rows[r - 1].empty)
            g.cuts.push_back((rows[r - 1].span.bottom + row.span.top) / 2);
        if (ruled) {
            if (row.rule) {
                closeEntry();
            } else if (entry) {
                entry->bottom = std::max(entry->bottom, row.span.bottom);
            } else {
                entry = row.span;
            }
        }
    }
    closeEntry();
    if (topLevel) {
        // A cell centred in a row taller than itself can be drawn above the table's own top (Qt
        // offsets the taller cells of a middle-aligned row upwards): the table spans its rows too.
        Geometry::Table t;
        const QRectF frame = layout.frameBoundingRect(&table);
        t.span = {frame.top(), frame.top()};
        for (const RowInfo &row : rows)
            if (!row.empty)
                t.span = {std::min(t.span.top, row.span.top), std::max(t.span.bottom, row.span.bottom)};
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (!rows[r].heading || (r > 0 && rows[r - 1].heading))
                continue;
            std::size_t end = r;
            while (end + 1 < rows.size() && rows[end + 1].heading)
                ++end;
            if (end + 1 < rows.size())
                t.headers.push_back({r == 0 ? t.span.top : (rows[r - 1].span.bottom + rows[r].span.top) / 2,
                                     (rows[end].span.bottom + rows[end + 1].span.top) / 2});
        }
        g.cuts.push_back(t.span.top);
        g.tables.push_back(t);
    }
    for (QTextFrame *child : table.childFrames())
        if (auto *inner = qobject_cast<QTextTable *>(child))
            CollectTable(layout, *inner, g, false);
}

Geometry GeometryOf(QTextDocument &document)
{
    Geometry g;
    const QAbstractTextDocumentLayout &layout = *document.documentLayout();
    // Between the report's parts: before each top-level table and block.
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            if (auto *table = qobject_cast<QTextTable *>(frame))
                CollectTable(layout, *table, g, true);
            else
                g.cuts.push_back(layout.frameBoundingRect(frame).top());
        } else {
            g.cuts.push_back(BlockSpan(layout, it.currentBlock()).top);
        }
    }
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const QTextLayout *lines = b.layout();
        const QPointF at = layout.blockBoundingRect(b).topLeft();
        for (int i = 0; i + 1 < lines->lineCount(); ++i)
            g.lineBottoms.push_back(at.y() + lines->lineAt(i).rect().bottom());
    }
    std::sort(g.cuts.begin(), g.cuts.end());
    std::sort(g.lineBottoms.begin(), g.lineBottoms.end());
    return g;
}

bool Inside(const std::vector<Span> &spans, qreal y)
{
    return std::any_of(spans.begin(), spans.end(),
                       [y](const Span &s) { return y > s.top + Epsilon && y < s.bottom - Epsilon; });
}

// The largest position of `candidates` in (from, to] that no span of `forbidden` holds; -1 if none.
qreal LastCut(const std::vector<qreal> &candidates, const std::vector<Span> &forbidden, qreal from, qreal to)
{
    auto it = std::upper_bound(candidates.begin(), candidates.end(), to);
    while (it != candidates.begin()) {
        --it;
        if (*it <= from + Epsilon)
            break;
        if (!Inside(forbidden, *it))
            return *it;
    }
    return -1;
}

std::vector<PageSlice> Paginate(const Geometry &g, qreal end, qreal height)
{
    // What must stay whole: each unit no taller than a page, and each heading with the two entries
    // after it (or one, or none, when that is taller than a page).
    std::vector<Span> forbidden;
    for (const Span &u : g.units)
        if (u.height() <= height)
            forbidden.push_back(u);
    std::vector<qreal> allowed;
    for (qreal c : g.cuts)
        if (!Inside(forbidden, c))
            allowed.push_back(c);
    allowed.push_back(end);
    for (const Span &h : g.headings) {
        auto next = std::lower_bound(allowed.begin(), allowed.end(), h.bottom - Epsilon);
        for (int keep = 2; keep >= 0; --keep) {
            const auto last = next + std::min<std::ptrdiff_t>(keep, allowed.end() - next - 1);
            if (next == allowed.end())
                break;
            if (*last - h.top <= height) {
                forbidden.push_back({h.top, *last + 2 * Epsilon});
                break;
            }
        }
    }

    std::vector<PageSlice> pages;
    qreal top = 0;
    while (top < end - Epsilon) {
        PageSlice page;
        for (const Geometry::Table &t : g.tables) {
            if (top <= t.span.top + Epsilon || top >= t.span.bottom - Epsilon)
                continue;
            for (const Span &h : t.headers)
                if (h.bottom <= top + Epsilon) {
                    page.bandTop = h.top;
                    page.bandBottom = h.bottom;
                }
        }
        const qreal room = std::max(height - (page.bandBottom - page.bandTop), height / 2);
        page.top = top;
        if (top + room >= end) {
            page.bottom = end;
        } else {
            qreal cut = LastCut(g.cuts, forbidden, top, top + room);
            if (cut < 0)
                cut = LastCut(g.lineBottoms, {}, top, top + room);
            page.bottom = cut < 0 ? top + room : cut;
        }
        pages.push_back(page);
        top = page.bottom;
    }
    if (pages.empty())
        pages.push_back(PageSlice{0, end, 0, 0});
    return pages;
}

} // namespace

ReportPages LayOutPages(QTextDocument &document, const QSizeF &body)
{
    // One long column of the page's width; a report whose words do not fit it is laid out wider and
    // drawn smaller, as a whole, so that no word breaks.
    ReportPages result;
    // Set only when it changes: each setting lays the whole document out again.
    if (document.pageSize() != QSizeF(body.width(), -1))
        document.setPageSize(QSizeF(body.width(), -1));
    qreal width = document.documentLayout()->documentSize().width();
    for (int i = 0; i < 3 && width > document.textWidth() + 0.5; ++i) {
        document.setTextWidth(width);
        width = document.documentLayout()->documentSize().width();
    }
    result.scale = body.width() / document.textWidth();
    result.height = body.height() / result.scale;
    const Geometry g = GeometryOf(document);
    result.pages = Paginate(g, document.documentLayout()->documentSize().height(), result.height);
    return result;
}

RunningTexts RunningTextsOf(const QString &html)
{
    auto meta = [&html](const char *name) {
        const QRegularExpression re(
            QStringLiteral("<meta\\s+name=\"%1\"\\s+content=\"([^\"]*)\"").arg(QLatin1String(name)));
        const QRegularExpressionMatch m = re.match(html);
        return m.hasMatch() ? QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText() : QString();
    };
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch t = title.match(html);
    RunningTexts texts;
    texts.title = t.hasMatch() ? QTextDocumentFragment::fromHtml(t.captured(1)).toPlainText() : QString();
    texts.fileName = meta("gx-fichier");
    texts.fingerprint = meta("gx-empreinte");
    return texts;
}

namespace
{

// Draws the document's stretch [from, from + height) at `y` on the page (device units).
void DrawStretch(QPainter &painter, const QTextDocument &document, qreal scale, qreal y, qreal from,
                 qreal height)
{
    const QRectF view(0, from + Epsilon, document.textWidth(), height - 2 * Epsilon);
    painter.save();
    painter.translate(0, y);
    painter.scale(scale, scale);
    painter.translate(0, -from);
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

// The running header and footer: one line each, in the small print of the report's notes.
void DrawRunning(QPainter &painter, const QRectF &header, const QRectF &footer, const RunningTexts &texts,
                 int page, int pages, const QString &printed)
{
    painter.save();
    painter.setFont(ReportFont(7.5));
    painter.setPen(Qt::black);
    const int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    painter.drawText(header, flags | Qt::AlignLeft, texts.title);
    if (!texts.fileName.isEmpty())
        painter.drawText(header, flags | Qt::AlignRight, QStringLiteral("Fichier : ") + texts.fileName);
    painter.drawLine(QLineF(header.bottomLeft(), header.bottomRight()));
    painter.drawLine(QLineF(footer.topLeft(), footer.topRight()));
    painter.drawText(footer, flags | Qt::AlignLeft, QStringLiteral("Imprimé le ") + printed);
    if (!texts.fingerprint.isEmpty())
        painter.drawText(footer, flags | Qt::AlignHCenter,
                         QStringLiteral("Empreinte du projet : ") + texts.fingerprint);
    painter.drawText(footer, flags | Qt::AlignRight, QStringLiteral("Page %1 de %2").arg(page).arg(pages));
    painter.restore();
}

// Prints a report whose stream has started on the document (its head and first part in it). The rest
// is appended a part at a time, so that the whole report is never read in one piece, then the
// document is laid out once on the device and cut into pages.
bool PrintStream(QTextDocument &document, ReportStream &stream, const RunningTexts &texts,
                 QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Laid out on the device itself, at its resolution, over the whole printable area of its page:
    // the page's margins are the only ones (QTextDocument::print would add 2 cm of its own), less a
    // line at the top and one at the foot for the running header and footer.
    document.documentLayout()->setPaintDevice(&device);
    const qreal line = QFontMetricsF(ReportFont(7.5), &device).height();
    const qreal band = line * 2;
    const QSizeF body(device.width(), device.height() - 2 * band);
    // The column's width first, so that each part appended is laid out once, at that width.
    document.setPageSize(QSizeF(body.width(), -1));
    while (!stream.AtEnd())
        stream.AppendNext(document);
    const ReportPages laid = LayOutPages(document, body);
    const QString printed = QLocale(QLocale::French, QLocale::Canada)
                                .toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
    const QRectF header(0, 0, device.width(), line * 1.4);
    const QRectF footer(0, device.height() - line * 1.4, device.width(), line * 1.4);
    const int pages = int(laid.pages.size());
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !device.newPage())
            return false;
        const PageSlice &page = laid.pages[i];
        qreal y = band;
        if (page.hasBand()) {
            DrawStretch(painter, document, laid.scale, y, page.bandTop, page.bandBottom - page.bandTop);
            y += (page.bandBottom - page.bandTop) * laid.scale;
        }
        DrawStretch(painter, document, laid.scale, y, page.top, page.bottom - page.top);
        DrawRunning(painter, header, footer, texts, i + 1, pages, printed);
    }
    return painter.end();
}

} // namespace

bool PrintReport(const QString &html, QPagedPaintDevice &device)
{
    ReportStream stream(html);
    QTextDocument document;
    stream.Start(document);
    return PrintStream(document, stream, RunningTextsOf(html), device);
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
        printed = PrintStream(document, stream, RunningTextsOf(html), writer);
    } // the writer ends the PDF when it goes
    if (!printed || out.pos() <= start)
        return QStringLiteral("Impossible de produire le PDF du rapport.");
    return QString();
}

} // namespace reportprint
} // namespace gx
