/*
 * Turns the bytes of an .xlsx workbook into an inventory table, or into the list of its sheet
 * names. The archive is opened once per call; the workbook's relationships and sheet list give
 * each sheet's name and part, then the shared strings are loaded, and last the chosen sheet is
 * read row by row. The order matters, since cells refer to shared strings by index. The parts read
 * in one call draw on the same decompression budget, and a problem met on the way ends the call
 * with an exception rather than a partial table.
 */
#include "spreadsheet/xlsxreader.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QBuffer>
#include <QXmlStreamReader>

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

// The archive of a workbook, read part by part within one decompression budget shared by every part: the
// sizes an archive announces are not trusted, the bytes actually produced are counted.
class Workbook
{
public:
    explicit Workbook(const QByteArray &bytes) : m_bytes(bytes), m_buffer(&m_bytes), m_zip(&m_buffer)
    {
        // Checked here too because the bytes come from the caller, who need not have read them
        // through a bounded file read.
        if (bytes.size() > inventory::MaxFileBytes)
            throw TInventoryReadError(QStringLiteral("Le fichier dépasse la taille permise (%1 Mo) pour un "
                                                     "inventaire.")
                                          .arg(inventory::MaxFileBytes / (1024 * 1024)));
        if (!LooksLikeZip(bytes) || !m_zip.open(QuaZip::mdUnzip))
            throw TInventoryReadError(NotWorkbook);
    }

    // Moves the archive's current file as a side effect; part() selects its own file again, so the
    // two can be called in any order.
    bool has(const QString &name) { return m_zip.setCurrentFile(name, QuaZip::csInsensitive); }

    QByteArray part(const QString &name)
    {
        if (!m_zip.setCurrentFile(name, QuaZip::csInsensitive))
            throw TInventoryReadError(NotWorkbook);
        QuaZipFile file(&m_zip);
        if (!file.open(QIODevice::ReadOnly))
            throw TInventoryReadError(NotWorkbook);
        QByteArray out;
        char chunk[64 * 1024];
        for (;;) {
            const qint64 n = file.read(chunk, sizeof chunk);
            if (n < 0)
                throw TInventoryReadError(NotWorkbook);
            if (n == 0)
                break;
            // The count is raised and checked before the chunk is kept, so the parts returned
            // never add up to more than the budget, and at most one chunk of 64 KB is decompressed
            // past it.
            m_spent += n;
            if (m_spent > inventory::MaxExpandedBytes)
                throw TInventoryReadError(
                    QStringLiteral("Le classeur se décompresse au-delà de %1 Mo : ce n'est pas un inventaire "
                                   "lisible.")
                        .arg(inventory::MaxExpandedBytes / (1024 * 1024)));
            out.append(chunk, int(n));
        }
        // The archive's checksum is verified when a fully read file is closed, so the error is
        // looked at after close(); before it, damaged data would pass unnoticed.
        file.close();
        if (file.getZipError() != 0)
            throw TInventoryReadError(NotWorkbook);
        return out;
    }

private:
    // The order of these members counts: the buffer reads m_bytes and the archive reads the
    // buffer, so each must be built after, and destroyed before, the one it points to.
    QByteArray m_bytes;
    QBuffer m_buffer;
    QuaZip m_zip;
    qint64 m_spent = 0;
};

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

std::vector<SheetEntry> sheets(Workbook &book)
{
    // Relationship id to part path. The sheet list gives only ids, so this map has to be filled
    // first.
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
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
            QString id;
            // Compares the local name, so the relationship id is found whatever prefix the file
            // gives its namespace; sheetId is a different name and does not match.
            for (const QXmlStreamAttribute &a : xml.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
            QString target = targets[id];
            // A target is either absolute in the archive or relative to xl/:
            // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both become
            // "xl/worksheets/sheet1.xml", without the leading slash that archive names lack.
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

QStringList sharedStrings(Workbook &book)
{
    QStringList out;
    // A workbook may have no shared strings, as when all its text is inline (WriteXlsx makes such
    // files); an empty list is then the right answer.
    if (!book.has(QStringLiteral("xl/sharedStrings.xml")))
        return out;
    QXmlStreamReader xml(book.part(QStringLiteral("xl/sharedStrings.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            out << itemText(xml, QStringLiteral("si"));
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

TInventoryTable readSheet(const QByteArray &bytes, const QStringList &strings)
{
    TInventoryTable table;
    QXmlStreamReader xml(bytes);
    int rowNumber = 0;
    QStringList cells;
    const auto endRow = [&] {
        inventory::AddReadRow(table, rowNumber, cells);
        cells.clear();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
            endRow();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            // A row without a usable number follows the previous one, so error messages still
            // point at a line.
            rowNumber = ok ? r : rowNumber + 1;
            cells.clear();
        } else if (xml.name() == QLatin1String("c")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString type = attributes.value(QLatin1String("t")).toString();
            // A cell without a reference comes right after the last one stored. A reference that
            // columnOf() refuses gives -1 and is rejected with the columns past the limit.
            int column = attributes.hasAttribute(QLatin1String("r"))
                             ? columnOf(attributes.value(QLatin1String("r")))
                             : int(cells.size());
            if (column < 0 || column >= inventory::MaxColumns)
                throw TInventoryReadError(QStringLiteral("Ligne %1 : plus de %2 colonnes.")
                                              .arg(rowNumber)
                                              .arg(inventory::MaxColumns));
            QString value;
            // Each branch below consumes its child element whole, so the only end tag seen here is
            // that of the cell itself.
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
            // The value of a shared cell is an index into the strings; one that is not a number or
            // is out of range reads as an empty cell. Error cells are emptied as well.
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                value = ok && index >= 0 && index < strings.size() ? strings.at(index) : QString();
            } else if (type == QLatin1String("e")) {
                value.clear();
            }
            // Measured after the lookup, because an index of a few digits can stand for a very
            // long text.
            if (value.size() > inventory::MaxRowChars)
                throw TInventoryReadError(
                    QStringLiteral("Ligne %1 : une case dépasse %2 caractères ; ce n'est pas "
                                   "un inventaire lisible.")
                        .arg(rowNumber)
                        .arg(inventory::MaxRowChars));
            // Files leave empty cells out, so gaps are filled: A1 followed by D1 gives four cells,
            // the middle two empty.
            while (cells.size() <= column)
                cells << QString();
            cells[column] = value;
        }
    }
    checkXml(xml);
    if (table.header.isEmpty())
        throw TInventoryReadError(QStringLiteral("La feuille est vide."));
    return table;
}

} // namespace

bool LooksLikeZip(const QByteArray &bytes)
{
    return bytes.startsWith("PK\x03\x04");
}

QStringList XlsxSheetNames(const QByteArray &bytes)
{
    Workbook book(bytes);
    QStringList names;
    for (const SheetEntry &entry : sheets(book))
        names << entry.name;
    return names;
}

TInventoryTable ReadXlsx(const QByteArray &bytes, const QString &sheet)
{
    Workbook book(bytes);
    const std::vector<SheetEntry> entries = sheets(book);
    // sheets() throws rather than return an empty list, so there is a first entry.
    const SheetEntry *chosen = &entries.front();
    if (!sheet.isEmpty()) {
        chosen = nullptr;
        QStringList names;
        for (const SheetEntry &entry : entries) {
            names << entry.name;
            // The first match wins, but the loop goes on so that the error message can list all
            // the names.
            if (!chosen && entry.name.compare(sheet, Qt::CaseInsensitive) == 0)
                chosen = &entry;
        }
        if (!chosen)
            throw TInventoryReadError(QStringLiteral("Le classeur n'a pas de feuille « %1 » (feuilles : %2).")
                                          .arg(sheet, names.join(QStringLiteral(", "))));
    }
    const QStringList strings = sharedStrings(book);
    return readSheet(book.part(chosen->target), strings);
}

} // namespace gx::spreadsheet
