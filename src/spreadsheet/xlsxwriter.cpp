/*
 * Builds an .xlsx workbook in memory from rows of text and returns its bytes. Each part of the
 * package is produced as a whole byte array, by a stream writer or from fixed text, and added to
 * the zip in turn. The parts refer to one another by number: sheet i has the same i in its file
 * name, its relationship id and its content type, so the functions that write them must change
 * together. Text is stored inside the cells, which spares a shared strings part. Failures of the
 * archive are thrown as std::runtime_error.
 */
#include "spreadsheet/xlsxwriter.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QDateTime>
#include <QXmlStreamWriter>

#include <stdexcept>

namespace gx::spreadsheet
{

namespace
{

QString columnName(int column)
{
    QString name;
    // Letters run from 1 to 26 with no zero, hence the c - 1 at each step. Column 54 starts with c
    // = 55: 54 % 26 = 2 gives C, then c = 2 gives B, so "BC"; column 25 is Z and column 26 is AA.
    // This is the inverse of the reader's columnOf().
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar('A' + (c - 1) % 26));
    return name;
}

// A number as the file keeps it: plain digits with a decimal point, nothing a person would read otherwise.
bool isPlainNumber(const QString &text)
{
    // Spreadsheets keep about 15 significant digits, so a longer run of digits, such as a serial
    // number, stays text and loses none. The sign and the point count towards the 15.
    if (text.isEmpty() || text.size() > 15)
        return false;
    int points = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // isDigit() also accepts the digits of other scripts, hence the test for ASCII. A minus is
        // allowed only in front of something: "-12.5" passes, while "-", "1,5", "1e5" and "+3"
        // stay text.
        if (c == QLatin1Char('.'))
            ++points;
        else if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && c == QLatin1Char('-') && text.size() > 1))
            return false;
    }
    return points <= 1 && !text.endsWith(QLatin1Char('.')) && !text.startsWith(QLatin1Char('.'));
}

QByteArray sheetXml(const TXlsxSheet &sheet)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("worksheet"));
    xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
    // The format wants the columns before sheetData, and a cols element must not be empty, so it
    // is left out when no widths are given.
    if (!sheet.columnWidths.empty()) {
        xml.writeStartElement(QStringLiteral("cols"));
        for (int i = 0; i < int(sheet.columnWidths.size()); ++i) {
            xml.writeEmptyElement(QStringLiteral("col"));
            // min and max bound a range of columns counted from 1; each width here covers a single
            // column.
            xml.writeAttribute(QStringLiteral("min"), QString::number(i + 1));
            xml.writeAttribute(QStringLiteral("max"), QString::number(i + 1));
            xml.writeAttribute(QStringLiteral("width"), QString::number(sheet.columnWidths[i]));
            xml.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
        }
        xml.writeEndElement();
    }
    xml.writeStartElement(QStringLiteral("sheetData"));
    for (int r = 0; r < int(sheet.rows.size()); ++r) {
        xml.writeStartElement(QStringLiteral("row"));
        xml.writeAttribute(QStringLiteral("r"), QString::number(r + 1));
        const QStringList &cells = sheet.rows[r];
        for (int c = 0; c < cells.size(); ++c) {
            // Each cell written carries its own reference, so an empty one can be left out without
            // shifting those after it.
            if (cells.at(c).isEmpty())
                continue;
            xml.writeStartElement(QStringLiteral("c"));
            xml.writeAttribute(QStringLiteral("r"), columnName(c) + QString::number(r + 1));
            // Style 1 is the second entry of cellXfs in Styles, the bold one. Attributes have to
            // be written before the cell's first child, so this comes ahead of the value.
            if (r == 0)
                xml.writeAttribute(QStringLiteral("s"), QStringLiteral("1"));
            // The first row is the header and stays text even when a caption looks like a number.
            if (r > 0 && isPlainNumber(cells.at(c))) {
                xml.writeTextElement(QStringLiteral("v"), cells.at(c));
            } else {
                xml.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                xml.writeStartElement(QStringLiteral("is"));
                xml.writeStartElement(QStringLiteral("t"));
                // Without this attribute a spreadsheet program may drop the spaces at either end
                // of the text.
                xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                xml.writeCharacters(cells.at(c));
                xml.writeEndElement();
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QByteArray workbookXml(const std::vector<TXlsxSheet> &sheets)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("workbook"));
    xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
    // Declares the prefix that the r:id attributes below depend on.
    xml.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships"),
                       QStringLiteral("r"));
    xml.writeStartElement(QStringLiteral("sheets"));
    for (int i = 0; i < int(sheets.size()); ++i) {
        xml.writeEmptyElement(QStringLiteral("sheet"));
        // Excel refuses sheet names longer than 31 characters.
        xml.writeAttribute(QStringLiteral("name"), sheets[i].name.left(31));
        xml.writeAttribute(QStringLiteral("sheetId"), QString::number(i + 1));
        // Must match the ids given by workbookRels(), which counts from 1 in the same order.
        xml.writeAttribute(QStringLiteral("r:id"), QStringLiteral("rId%1").arg(i + 1));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QByteArray workbookRels(int count)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // arg() replaces both %1 markers, so the id and the file name always share one number. Targets
    // are relative to xl/, the folder of the workbook part.
    for (int i = 1; i <= count; ++i)
        out += QStringLiteral(
                   "<Relationship Id=\"rId%1\" "
                   "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                   "Target=\"worksheets/sheet%1.xml\"/>")
                   .arg(i)
                   .toUtf8();
    // The styles take the first id after the sheets: with two sheets these are rId1 and rId2, and
    // the styles rId3.
    out +=
        QStringLiteral("<Relationship Id=\"rId%1\" "
                       "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                       "Target=\"styles.xml\"/>")
            .arg(count + 1)
            .toUtf8();
    return out + "</Relationships>";
}

QByteArray contentTypes(int count)
{
    QByteArray out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    // The default for .xml says only that a part is XML, so each sheet needs an override with its
    // exact type. Part names start with a slash here, unlike the names in the archive.
    for (int i = 1; i <= count; ++i)
        out += QStringLiteral("<Override PartName=\"/xl/worksheets/sheet%1.xml\" "
                              "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml."
                              "worksheet+xml\"/>")
                   .arg(i)
                   .toUtf8();
    return out + "</Types>";
}

// The entry point of the package: a program opening the file follows this relationship to the
// workbook. Ids are local to their relationships part, so this rId1 does not clash with the first
// sheet's.
const char *const RootRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";

// Two cell formats: the default, and bold for the header row.
const char *const Styles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
    "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/></cellXfs>"
    "</styleSheet>";

void addPart(QuaZip &zip, const QString &name, const QByteArray &bytes)
{
    QuaZipFile file(&zip);
    // A fixed date keeps the bytes of a template the same from one run to the next.
    QuaZipNewInfo info(name);
    info.dateTime = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    if (!file.open(QIODevice::WriteOnly, info) || file.write(bytes) != bytes.size())
        throw std::runtime_error("xlsx");
    // Closing flushes the compressed data and completes the entry, so errors can still appear
    // here. It must also come before the next part, since the archive writes one entry at a time.
    file.close();
    if (file.getZipError() != 0)
        throw std::runtime_error("xlsx");
}

} // namespace

QByteArray WriteXlsx(const std::vector<TXlsxSheet> &sheets)
{
    QByteArray bytes;
    {
        // The buffer and the archive live in an inner scope so that both are gone before the bytes
        // are returned; the archive, declared last, is destroyed first.
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            throw std::runtime_error("xlsx");
        const int count = int(sheets.size());
        addPart(zip, QStringLiteral("[Content_Types].xml"), contentTypes(count));
        addPart(zip, QStringLiteral("_rels/.rels"), RootRels);
        addPart(zip, QStringLiteral("xl/workbook.xml"), workbookXml(sheets));
        addPart(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels(count));
        addPart(zip, QStringLiteral("xl/styles.xml"), Styles);
        for (int i = 0; i < count; ++i)
            addPart(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), sheetXml(sheets[i]));
        // close() writes the central directory, without which the bytes are not a readable zip, so
        // its result is checked as well.
        zip.close();
        if (zip.getZipError() != 0)
            throw std::runtime_error("xlsx");
    }
    return bytes;
}

} // namespace gx::spreadsheet
