#include "spreadsheet/xlsxreader.h"

#include "spreadsheet/boundedzip.h"

#include <QDate>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <map>

namespace gx::spreadsheet
{

using inventory::TInventoryReadError;
using inventory::TInventoryTable;

namespace
{

// The one message for a broken structure: a bad archive, an absent part, malformed XML or a
// workbook without sheets. Limits, an empty sheet and an unknown sheet name have their own
// messages.
const QString NotWorkbook = QStringLiteral("Ce fichier n'est pas un classeur .xlsx lisible ; enregistrez "
                                           "l'inventaire de nouveau en classeur Excel (.xlsx) ou en CSV.");

using Workbook = TBoundedZip;

bool isTrue(QStringView value)
{
    return value == QLatin1String("1") || value == QLatin1String("true");
}

// atEnd() is also true after a parse error, so the reading loops simply stop on malformed XML.
// This check after each loop keeps a truncated part from passing for a shorter one.
void checkXml(const QXmlStreamReader &xml)
{
    if (xml.hasError())
        throw TInventoryReadError(NotWorkbook);
}

struct SheetEntry {
    QString name;
    QString target;
};

std::vector<SheetEntry> sheets(Workbook &book, bool *date1904 = nullptr)
{
    std::map<QString, QString> targets;
    {
        QXmlStreamReader xml(book.part(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship"))
                targets[xml.attributes().value(QLatin1String("Id")).toString()] =
                    xml.attributes().value(QLatin1String("Target")).toString();
        }
        checkXml(xml);
    }
    std::vector<SheetEntry> out;
    QXmlStreamReader xml(book.part(QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (date1904 && xml.isStartElement() && xml.name() == QLatin1String("workbookPr"))
            *date1904 = isTrue(xml.attributes().value(QLatin1String("date1904")));
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
            QString id;
            for (const QXmlStreamAttribute &a : xml.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
            QString target = targets[id];
            if (target.startsWith(QLatin1Char('/')))
                target = target.mid(1);
            else
                target.prepend(QStringLiteral("xl/"));
            out.push_back({xml.attributes().value(QLatin1String("name")).toString(), target});
        }
    }
    checkXml(xml);
    if (out.empty())
        throw TInventoryReadError(NotWorkbook);
    return out;
}

// The text of a string item: its <t> elements, phonetic runs left out.
QString itemText(QXmlStreamReader &xml, const QString &end)
{
    QString text;
    // Counts the open elements, starting with the item whose start tag the caller has read.
    // skipCurrentElement() and readElementText() consume the end tag themselves, hence the
    // decrement by hand after each. Two formatted runs holding "AB" and "C" give "ABC".
    int depth = 1;
    while (!xml.atEnd() && depth > 0) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("rPh") || xml.name() == QLatin1String("phoneticPr")) {
                xml.skipCurrentElement();
                --depth;
            } else if (xml.name() == QLatin1String("t")) {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
            if (depth == 0 && xml.name() == end)
                break;
        }
    }
    return text;
}

// Every string item, each counted against the budget as it is read: the count the part declares is
// never trusted (millions of empty items fit in a few hundred kilobytes of archive).
QStringList sharedStrings(Workbook &book, inventory::TInventoryReadBudget &budget)
{
    QStringList out;
    if (!book.has(QStringLiteral("xl/sharedStrings.xml")))
        return out;
    const auto part = book.open(QStringLiteral("xl/sharedStrings.xml"));
    QXmlStreamReader xml(part.get());
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
            const QString text = itemText(xml, QStringLiteral("si"));
            budget.spendString(text.size());
            out << text;
        }
    }
    book.finish(*part);
    checkXml(xml);
    return out;
}

// How a cell's number is shown, as far as an inventory cares.
enum class Shown { Number, Percent, Date, DateTime };

// A cell style: how it shows a number, and for a date the pattern of its format code (empty: the
// day first, "12/05/2026").
struct CellStyle {
    Shown shown = Shown::Number;
    QString datePattern;
};

// A date format code as a QDateTime pattern: "mm/dd/yy" is "MM/dd/yy"; "m" is a month unless it follows
// hours or comes before seconds. Quoted text stays literal; colours, conditions and anything else are
// dropped. Empty when nothing of a date remains.
QString datePattern(const QString &code)
{
    QString out;
    bool any = false;
    bool afterHours = false;
    for (qsizetype i = 0; i < code.size();) {
        const QChar c = code.at(i);
        const QChar lower = c.toLower();
        qsizetype run = 1;
        while (i + run < code.size() && code.at(i + run).toLower() == lower)
            ++run;
        if (c == QLatin1Char('"')) {
            const qsizetype close = code.indexOf(QLatin1Char('"'), i + 1);
            const QString literal = code.mid(i + 1, close < 0 ? -1 : close - i - 1);
            out += QLatin1Char('\'') + QString(literal).replace(QLatin1Char('\''), QLatin1String("''")) +
                   QLatin1Char('\'');
            i = close < 0 ? code.size() : close + 1;
            continue;
        }
        if (c == QLatin1Char('[')) {
            const qsizetype close = code.indexOf(QLatin1Char(']'), i);
            i = close < 0 ? code.size() : close + 1;
            continue;
        }
        if (c == QLatin1Char(';'))
            break; // the other sections are for negative numbers and text
        if (c == QLatin1Char('\\') && i + 1 < code.size()) {
            out += QLatin1Char('\'') + code.at(i + 1) + QLatin1Char('\'');
            i += 2;
            continue;
        }
        if (lower == QLatin1Char('y')) {
            out += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            any = true;
        } else if (lower == QLatin1Char('d')) {
            out += QString(std::min<qsizetype>(run, 4), QLatin1Char('d'));
            any = true;
        } else if (lower == QLatin1Char('h')) {
            out += run == 1 ? QStringLiteral("H") : QStringLiteral("HH");
            afterHours = true;
        } else if (lower == QLatin1Char('s')) {
            out += run == 1 ? QStringLiteral("s") : QStringLiteral("ss");
        } else if (lower == QLatin1Char('m')) {
            qsizetype next = i + run;
            while (next < code.size() && !code.at(next).isLetter())
                ++next;
            const bool minutes =
                run <= 2 &&
                (afterHours || (next < code.size() && code.at(next).toLower() == QLatin1Char('s')));
            if (minutes) {
                out += QString(run, QLatin1Char('m'));
            } else {
                out += QString(std::min<qsizetype>(run, 4), QLatin1Char('M'));
                any = true;
            }
        } else if (c.isLetter()) {
            // AM/PM and the like: a 24-hour clock says the same.
        } else {
            out += QString(run, c);
        }
        i += run;
    }
    return any ? out.trimmed() : QString();
}

// The number format of a format code: a percent sign, or date and time letters, outside quoted text,
// escaped characters and bracketed colours or conditions.
Shown shownByCode(const QString &code)
{
    QString bare;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = code.indexOf(QLatin1Char(']'), i);
            const QString inside = code.mid(i + 1, close < 0 ? -1 : close - i - 1).toLower();
            // Elapsed hours, minutes or seconds are a time.
            if (inside == QLatin1String("h") || inside == QLatin1String("hh") ||
                inside == QLatin1String("m") || inside == QLatin1String("mm") ||
                inside == QLatin1String("s") || inside == QLatin1String("ss"))
                bare += QLatin1Char('h');
            i = close < 0 ? code.size() : close;
        } else {
            bare += c.toLower();
        }
    }
    if (bare.contains(QLatin1Char('%')))
        return Shown::Percent;
    if (bare.startsWith(QLatin1String("general")))
        return Shown::Number;
    const bool date = bare.contains(QLatin1Char('d')) || bare.contains(QLatin1Char('y')) ||
                      (bare.contains(QLatin1Char('m')) && !bare.contains(QLatin1Char('h')));
    const bool time = bare.contains(QLatin1Char('h')) || bare.contains(QLatin1Char('s'));
    if (date)
        return time ? Shown::DateTime : Shown::Date;
    return time ? Shown::DateTime : Shown::Number;
}

Shown shownByBuiltIn(int id)
{
    if (id == 9 || id == 10)
        return Shown::Percent;
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 50 && id <= 58))
        return Shown::Date;
    if ((id >= 18 && id <= 22) || (id >= 32 && id <= 36) || (id >= 45 && id <= 47))
        return Shown::DateTime;
    return Shown::Number;
}

// How each cell style (the "s" attribute of a cell) shows its number.
std::vector<CellStyle> cellStyles(Workbook &book)
{
    std::vector<CellStyle> out;
    if (!book.has(QStringLiteral("xl/styles.xml")))
        return out;
    std::map<int, CellStyle> custom;
    QXmlStreamReader xml(book.part(QStringLiteral("xl/styles.xml")));
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("numFmt")) {
            const QString code = a.value(QLatin1String("formatCode")).toString();
            const Shown shown = shownByCode(code);
            custom[a.value(QLatin1String("numFmtId")).toInt()] = {
                shown, shown == Shown::Date || shown == Shown::DateTime ? datePattern(code) : QString()};
        } else if (xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = true;
        } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
            if (out.size() >= 65536)
                throw TInventoryReadError(NotWorkbook);
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            const auto found = custom.find(id);
            out.push_back(found != custom.end() ? found->second : CellStyle{shownByBuiltIn(id), {}});
        }
    }
    checkXml(xml);
    return out;
}

// "BC12" -> column 54 (0-based: 54), or -1.
int columnOf(QStringView reference)
{
    int column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            // Letters are digits from 1 to 26: B gives 2, then C gives 2 * 26 + 3 = 55, returned
            // as 54. Stopping at the fourth letter keeps a long reference from overflowing the
            // int.
            column = column * 26 + (c.unicode() - 'A' + 1);
            if (++letters > 3)
                return -1;
        } else {
            break;
        }
    }
    return letters == 0 ? -1 : column - 1;
}

// What a sheet is read with: the workbook's shared strings and cell styles, its date system.
struct SheetContext {
    const QStringList &strings;
    const std::vector<CellStyle> &styles;
    bool date1904 = false;
    inventory::TInventoryReadBudget &budget;
};

// A cell's number as the person sees it: a percentage as its shown percentage ("50 %"), a date as the
// date ("12/05/2026"), any other as written in the file (decimal point).
QString shownNumber(const QString &value, const CellStyle &style, bool date1904)
{
    const Shown shown = style.shown;
    if (shown == Shown::Number)
        return value;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value;
    if (shown == Shown::Percent)
        return PercentCellText(number);
    const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    const double days = std::floor(number);
    if (std::abs(days) > 3e6)
        return value;
    const int seconds = int(std::lround((number - days) * 86400.0));
    const QDateTime when(base.addDays(qint64(days)), QTime(0, 0).addSecs(seconds));
    if (!style.datePattern.isEmpty())
        return when.toString(style.datePattern);
    return DateCellText(when, shown == Shown::DateTime);
}

TInventoryTable readSheet(Workbook &book, const QString &name, const SheetContext &context)
{
    TInventoryTable table;
    const auto part = book.open(name);
    QXmlStreamReader xml(part.get());
    TInventoryTable::Row row;
    const auto endRow = [&] {
        inventory::AddReadRow(table, std::move(row));
        row = TInventoryTable::Row{};
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
            endRow();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("col")) {
            const QXmlStreamAttributes a = xml.attributes();
            if (isTrue(a.value(QLatin1String("hidden")))) {
                const int first = std::max(1, a.value(QLatin1String("min")).toInt());
                const int last = std::min(inventory::MaxColumns, a.value(QLatin1String("max")).toInt());
                for (int c = first; c <= last; ++c)
                    table.hiddenColumns.push_back(c - 1);
            }
        } else if (xml.name() == QLatin1String("row")) {
            const int previous = row.line;
            row = TInventoryTable::Row{};
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            row.line = ok ? r : previous + 1;
            row.hidden = isTrue(xml.attributes().value(QLatin1String("hidden")));
            context.budget.spend(2 * inventory::TInventoryReadBudget::PerString);
        } else if (xml.name() == QLatin1String("c")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString type = attributes.value(QLatin1String("t")).toString();
            const QString reference = attributes.value(QLatin1String("r")).toString();
            const int column =
                attributes.hasAttribute(QLatin1String("r")) ? columnOf(reference) : int(row.cells.size());
            if (column < 0 || column >= inventory::MaxColumns)
                throw TInventoryReadError(QStringLiteral("Ligne %1 : plus de %2 colonnes.")
                                              .arg(row.line)
                                              .arg(inventory::MaxColumns));
            bool styled = false;
            const int style = attributes.value(QLatin1String("s")).toInt(&styled);
            const CellStyle shown = styled && style >= 0 && style < int(context.styles.size())
                                        ? context.styles[size_t(style)]
                                        : CellStyle{};
            QString value;
            int depth = 1;
            while (!xml.atEnd() && depth > 0) {
                xml.readNext();
                if (xml.isStartElement()) {
                    if (xml.name() == QLatin1String("v")) {
                        value = xml.readElementText();
                    } else if (xml.name() == QLatin1String("is")) {
                        value = itemText(xml, QStringLiteral("is"));
                    } else {
                        // A formula and anything else: its cached value is what the person sees.
                        xml.skipCurrentElement();
                    }
                } else if (xml.isEndElement()) {
                    --depth;
                }
            }
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                if (ok && index >= 0 && index < context.strings.size()) {
                    value = context.strings.at(index);
                } else {
                    // The cell names a text the workbook does not hold: the row cannot be read as
                    // the person sees it.
                    if (row.fault.isEmpty()) {
                        row.fault = QStringLiteral("la case %1 renvoie à un texte que le classeur ne "
                                                   "contient pas (classeur endommagé).")
                                        .arg(reference.isEmpty() ? QString::number(column + 1) : reference);
                        row.faultColumn = column;
                    }
                    value.clear();
                }
            } else if (type == QLatin1String("e")) {
                value.clear();
            } else if (type.isEmpty() || type == QLatin1String("n")) {
                value = shownNumber(value, shown, context.date1904);
            }
            if (value.size() > inventory::MaxRowChars)
                throw TInventoryReadError(
                    QStringLiteral("Ligne %1 : une case dépasse %2 caractères ; ce n'est pas "
                                   "un inventaire lisible.")
                        .arg(row.line)
                        .arg(inventory::MaxRowChars));
            context.budget.spend(qint64(std::max<qsizetype>(0, column + 1 - row.cells.size())) *
                                     inventory::TInventoryReadBudget::PerString +
                                 2 * value.size());
            while (row.cells.size() <= column)
                row.cells << QString();
            row.cells[column] = value;
        }
    }
    book.finish(*part);
    checkXml(xml);
    if (table.header.isEmpty())
        throw TInventoryReadError(QStringLiteral("La feuille est vide."));
    return table;
}

} // namespace

QString PercentCellText(double fraction)
{
    // Twelve digits drop the binary noise of the scaling (0.07 * 100 is 7.000000000000001).
    return QString::number(fraction * 100, 'g', 12) + QStringLiteral(" %");
}

QString DateCellText(const QDateTime &when, bool withTime)
{
    return withTime && when.time() != QTime(0, 0) ? when.toString(QStringLiteral("dd/MM/yyyy HH:mm"))
                                                  : when.date().toString(QStringLiteral("dd/MM/yyyy"));
}

bool LooksLikeZip(const QByteArray &bytes)
{
    return bytes.startsWith("PK\x03\x04");
}

QStringList XlsxSheetNames(const QByteArray &bytes)
{
    Workbook book(bytes, NotWorkbook);
    QStringList names;
    for (const SheetEntry &entry : sheets(book))
        names << entry.name;
    return names;
}

TInventoryTable ReadXlsx(const QByteArray &bytes, const QString &sheet)
{
    Workbook book(bytes, NotWorkbook);
    bool date1904 = false;
    const std::vector<SheetEntry> entries = sheets(book, &date1904);
    const SheetEntry *chosen = &entries.front();
    if (!sheet.isEmpty()) {
        chosen = nullptr;
        QStringList names;
        for (const SheetEntry &entry : entries) {
            names << entry.name;
            if (!chosen && entry.name.compare(sheet, Qt::CaseInsensitive) == 0)
                chosen = &entry;
        }
        if (!chosen)
            throw TInventoryReadError(QStringLiteral("Le classeur n'a pas de feuille « %1 » (feuilles : %2).")
                                          .arg(sheet, names.join(QStringLiteral(", "))));
    }
    inventory::TInventoryReadBudget budget;
    const QStringList strings = sharedStrings(book, budget);
    const std::vector<CellStyle> styles = cellStyles(book);
    return readSheet(book, chosen->target, {strings, styles, date1904, budget});
}

} // namespace gx::spreadsheet
