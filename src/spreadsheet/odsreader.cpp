#include "spreadsheet/odsreader.h"

#include "spreadsheet/boundedzip.h"
#include "spreadsheet/xlsxreader.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace gx::spreadsheet
{

using inventory::TInventoryReadError;
using inventory::TInventoryTable;

namespace
{

const QString NotSpreadsheet = QStringLiteral("Ce fichier n'est pas un classeur .ods lisible ; enregistrez "
                                              "l'inventaire de nouveau en classeur .ods, .xlsx ou en CSV.");
const QString OdsMime = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");

QStringView attribute(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    for (const QXmlStreamAttribute &a : attributes)
        if (a.name() == name)
            return a.value();
    return {};
}

int repeated(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    bool ok = false;
    const int n = attribute(attributes, name).toInt(&ok);
    return ok && n > 0 ? n : 1;
}

bool collapsed(const QXmlStreamAttributes &attributes)
{
    const QStringView visibility = attribute(attributes, QLatin1String("visibility"));
    return visibility == QLatin1String("collapse") || visibility == QLatin1String("filter");
}

// The text of a paragraph: its spans, with the spaces, tabs and line breaks the format writes as
// elements.
void appendParagraph(QXmlStreamReader &xml, QString &text)
{
    int depth = 1;
    while (!xml.atEnd() && depth > 0) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("s")) {
                const int spaces =
                    std::min(repeated(xml.attributes(), QLatin1String("c")), inventory::MaxRowChars);
                text += QString(spaces, QLatin1Char(' '));
            } else if (xml.name() == QLatin1String("tab")) {
                text += QLatin1Char('\t');
            } else if (xml.name() == QLatin1String("line-break")) {
                text += QLatin1Char('\n');
            } else if (xml.name() == QLatin1String("annotation") || xml.name() == QLatin1String("note")) {
                xml.skipCurrentElement();
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
        if (text.size() > inventory::MaxRowChars)
            return;
    }
}

// A cell as the person sees it; the reader stands at its start element and ends at its end.
QString cellText(QXmlStreamReader &xml)
{
    const QXmlStreamAttributes a = xml.attributes();
    const QStringView type = attribute(a, QLatin1String("value-type"));
    QString paragraphs;
    int count = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() &&
            (xml.name() == QLatin1String("table-cell") || xml.name() == QLatin1String("covered-table-cell")))
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("p")) {
            if (count++ > 0)
                paragraphs += QLatin1Char('\n');
            appendParagraph(xml, paragraphs);
            if (paragraphs.size() > inventory::MaxRowChars)
                return paragraphs;
        } else {
            // Notes, drawings, anything else: not what the cell shows.
            xml.skipCurrentElement();
        }
    }
    if (type == QLatin1String("float") || type == QLatin1String("currency"))
        return attribute(a, QLatin1String("value")).toString();
    if (type == QLatin1String("percentage")) {
        bool ok = false;
        const double value = attribute(a, QLatin1String("value")).toDouble(&ok);
        return ok ? PercentCellText(value) : paragraphs;
    }
    if (type == QLatin1String("date")) {
        const QString text = attribute(a, QLatin1String("date-value")).toString();
        QDateTime when = QDateTime::fromString(text, Qt::ISODate);
        if (!when.isValid())
            when = QDateTime(QDate::fromString(text.left(10), Qt::ISODate), QTime(0, 0));
        return when.isValid() ? DateCellText(when, text.contains(QLatin1Char('T'))) : paragraphs;
    }
    if (type == QLatin1String("boolean"))
        return attribute(a, QLatin1String("boolean-value")) == QLatin1String("true") ? QStringLiteral("1")
                                                                                     : QStringLiteral("0");
    return paragraphs;
}

class OdsSheets
{
public:
    explicit OdsSheets(const QByteArray &bytes) : m_zip(bytes, NotSpreadsheet)
    {
        if (!m_zip.has(QStringLiteral("content.xml")))
            throw TInventoryReadError(NotSpreadsheet);
    }

    // One pass over content.xml as it inflates: the names of the sheets, and the sheet wanted (the first
    // when `sheet` is empty) read when the pass reaches it.
    QStringList names(const QString &sheet = QString(), TInventoryTable *table = nullptr)
    {
        QStringList out;
        bool found = false;
        const auto part = m_zip.open(QStringLiteral("content.xml"));
        QXmlStreamReader xml(part.get());
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("table"))
                continue;
            const QString name = attribute(xml.attributes(), QLatin1String("name")).toString();
            out << name;
            const bool wanted =
                table && !found &&
                (sheet.isEmpty() ? out.size() == 1 : name.compare(sheet, Qt::CaseInsensitive) == 0);
            if (wanted) {
                *table = readTable(xml);
                found = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        m_zip.finish(*part);
        if (xml.hasError() || out.isEmpty())
            throw TInventoryReadError(NotSpreadsheet);
        if (table && !found)
            throw TInventoryReadError(QStringLiteral("Le classeur n'a pas de feuille « %1 » (feuilles : %2).")
                                          .arg(sheet, out.join(QStringLiteral(", "))));
        return out;
    }

    TInventoryTable read(const QString &sheet)
    {
        TInventoryTable table;
        names(sheet, &table);
        return table;
    }

private:
    static TInventoryTable readTable(QXmlStreamReader &xml)
    {
        TInventoryTable table;
        inventory::TInventoryReadBudget budget;
        int line = 0;   // the sheet's row number of the last row read
        int column = 0; // of the columns' declarations
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("table"))
                break;
            if (!xml.isStartElement())
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("table-column")) {
                const int n = repeated(a, QLatin1String("number-columns-repeated"));
                if (collapsed(a))
                    for (int c = column; c < std::min(column + n, inventory::MaxColumns); ++c)
                        table.hiddenColumns.push_back(c);
                column = int(std::min<qint64>(qint64(column) + n, inventory::MaxColumns));
            } else if (xml.name() == QLatin1String("table-row")) {
                const int times = repeated(a, QLatin1String("number-rows-repeated"));
                TInventoryTable::Row row;
                row.hidden = collapsed(a);
                readRow(xml, row, line + 1, budget);
                const bool blank = std::all_of(row.cells.begin(), row.cells.end(),
                                               [](const QString &c) { return c.trimmed().isEmpty(); });
                if (blank) {
                    // The sheet's unused rows to its end come as one repeated row: counted, not kept.
                    line = int(std::min<qint64>(qint64(line) + times, 1 << 30));
                    continue;
                }
                for (int k = 0; k < times; ++k) {
                    row.line = ++line;
                    budget.spend(qint64(row.cells.size()) * inventory::TInventoryReadBudget::PerString);
                    inventory::AddReadRow(table, row);
                }
            } else if (xml.name() != QLatin1String("table-header-rows") &&
                       xml.name() != QLatin1String("table-rows") &&
                       xml.name() != QLatin1String("table-row-group") &&
                       xml.name() != QLatin1String("table-header-columns") &&
                       xml.name() != QLatin1String("table-columns") &&
                       xml.name() != QLatin1String("table-column-group")) {
                xml.skipCurrentElement();
            }
        }
        if (table.header.isEmpty() && !xml.hasError())
            throw TInventoryReadError(QStringLiteral("La feuille est vide."));
        return table;
    }

    static void readRow(QXmlStreamReader &xml, TInventoryTable::Row &row, int line,
                        inventory::TInventoryReadBudget &budget)
    {
        int column = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("table-row"))
                return;
            if (!xml.isStartElement())
                continue;
            if (xml.name() != QLatin1String("table-cell") &&
                xml.name() != QLatin1String("covered-table-cell")) {
                xml.skipCurrentElement();
                continue;
            }
            const int times = repeated(xml.attributes(), QLatin1String("number-columns-repeated"));
            const QString text = cellText(xml);
            if (text.size() > inventory::MaxRowChars)
                throw TInventoryReadError(QStringLiteral("Ligne %1 : une case dépasse %2 caractères ; ce "
                                                         "n'est pas un inventaire lisible.")
                                              .arg(line)
                                              .arg(inventory::MaxRowChars));
            if (text.isEmpty()) {
                // Blank cells up to the sheet's last column come as one repeated cell.
                column = int(std::min<qint64>(qint64(column) + times, 1 << 30));
                continue;
            }
            if (qint64(column) + times > inventory::MaxColumns)
                throw TInventoryReadError(
                    QStringLiteral("Ligne %1 : plus de %2 colonnes.").arg(line).arg(inventory::MaxColumns));
            budget.spend(qint64(column + times - row.cells.size()) *
                             inventory::TInventoryReadBudget::PerString +
                         2 * qint64(text.size()) * times);
            while (row.cells.size() < column)
                row.cells << QString();
            for (int k = 0; k < times; ++k)
                row.cells << text;
            column += times;
        }
    }

    TBoundedZip m_zip;
};

} // namespace

bool LooksLikeOds(const QByteArray &bytes)
{
    // The format stores its "mimetype" part first and uncompressed, so its text is near the start.
    return LooksLikeZip(bytes) && bytes.left(256).contains(OdsMime.toLatin1());
}

QStringList OdsSheetNames(const QByteArray &bytes)
{
    return OdsSheets(bytes).names();
}

TInventoryTable ReadOds(const QByteArray &bytes, const QString &sheet)
{
    return OdsSheets(bytes).read(sheet);
}

} // namespace gx::spreadsheet
