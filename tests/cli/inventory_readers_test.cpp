// The inventory readers over files as French spreadsheet programs save them, and over files that are not
// inventories.

#include "core/inventory/csvtable.h"
#include "core/inventory/inventorycolumns.h"
#include "spreadsheet/inventoryfile.h"
#include "spreadsheet/xlsxreader.h"
#include "spreadsheet/xlsxwriter.h"
#include "support/filecontent.h"
#include "support/testdatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gx::spreadsheet
{
namespace
{

using inventory::TInventoryReadError;
using inventory::TInventoryTable;

// The name goes through QLatin1String, so keep fixture file names to plain ASCII characters.
QString fixture(const char *name)
{
    return test::testDataPath(QStringLiteral("inventory/") + QLatin1String(name));
}

// Gives the refusal's message, or a null string when the read succeeds, so a file accepted by
// mistake fails the checks on the text. Another exception type is not caught here and fails the
// test by itself.
QString readError(const QString &path, const QString &sheet = QString())
{
    try {
        ReadInventoryFile(path, sheet);
    } catch (const TInventoryReadError &e) {
        return e.message();
    }
    return QString();
}

// The same two data rows, however the file was saved: the header matched to the same columns, the
// cells as the person sees them in the program that saved the file.
TEST(InventoryReaders, ReadFrenchExportsOfBothPrograms)
{
    struct Case {
        const char *file;
        // UTF-8 text. The workbook spells its sheet "Éclairage" and the case asks for "éclairage",
        // so the lookup must ignore case on the accented letter too.
        const char *sheet;
        int headerLine;
        std::vector<int> lines;
        // A CSV cell keeps the decimal comma it was saved with ("39,6"), while a workbook gives
        // the stored number with a point and all its digits ("40.000000000000007").
        QStringList firstRow;
    } cases[] = {
        {"excel-fr.csv",
         "",
         1,
         {2, 3},
         {"1", "100002", "10", "39,6", "Détecteur <présence> & minuterie", "salle \"A\"; nord"}},
        {"libreoffice-fr.csv",
         "",
         1,
         {2, 3},
         {"1", "100002", "", "3", "25,5", "Détecteur <présence> & minuterie"}},
        {"excel-fr.xlsx",
         "éclairage",
         1,
         {2, 4},
         {"1", "100002", "10", "40.000000000000007", "Détecteur <présence> & minuterie", "=1+1"}},
        {"libreoffice-fr.xlsx",
         "",
         1,
         {2, 3},
         {"1", "100002", "", "3", "25.5", "Détecteur <présence> & minuterie"}},
    };
    for (const Case &c : cases) {
        const TInventoryTable table = ReadInventoryFile(fixture(c.file), QString::fromUtf8(c.sheet));
        EXPECT_EQ(table.headerLine, c.headerLine) << c.file;
        // Fatal because rows[0] and rows[1] are read next. A wrong count therefore ends the whole
        // test, and the cases after it do not run.
        ASSERT_EQ(table.rows.size(), c.lines.size()) << c.file;
        EXPECT_EQ(table.rows[0].line, c.lines[0]) << c.file;
        EXPECT_EQ(table.rows[1].line, c.lines[1]) << c.file;
        EXPECT_EQ(table.rows[0].cells, c.firstRow) << c.file;
        // The mapping holds one optional per column that the inventory knows, empty when the
        // header has no match. The two programs' files place their columns differently: "Détecteur
        // <présence> & minuterie" is the fifth cell in the Excel ones and the sixth in the
        // LibreOffice ones, yet the same number must be found.
        const inventory::TInventoryMapping mapping = inventory::MatchColumns(table.header);
        int known = 0;
        for (const auto &column : mapping)
            known += column.has_value();
        EXPECT_EQ(known, 5) << c.file;
    }
    // A formula's cached value, never the formula; an error cell is empty.
    const TInventoryTable excel = ReadInventoryFile(fixture("excel-fr.xlsx"), QStringLiteral("Éclairage"));
    EXPECT_EQ(excel.rows[1].cells.value(1), QStringLiteral("100002"));
    // value() also gives an empty string past the end of the list, so the reader may keep an empty
    // last cell or end the row before it.
    EXPECT_EQ(excel.rows[1].cells.value(5), QString());
    // The names come in workbook order, which is why the read without a sheet name below gets the
    // header of "Notes".
    EXPECT_EQ(XlsxSheetNames(test::readFile(fixture("excel-fr.xlsx"))),
              (QStringList{QStringLiteral("Notes"), QStringLiteral("Éclairage")}));
    // Without a sheet named, the first one.
    EXPECT_EQ(ReadInventoryFile(fixture("excel-fr.xlsx")).header, QStringList{QStringLiteral("Notes")});
}

TEST(InventoryReaders, RefuseWhatIsNotAnInventoryWithAFrenchMessage)
{
    QTemporaryDir dir;
    // Returns the full path. The QFile is closed when the lambda ends, so the bytes are on disk
    // before readError opens the file.
    const auto write = [&dir](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    };
    EXPECT_EQ(readError(write("vide.csv", "")), QStringLiteral("Le fichier est vide."));
    // The length is given because the bytes contain zeros: built from the literal alone, the array
    // would stop after the 8 bytes of the PNG signature instead of holding 11.
    EXPECT_TRUE(readError(write("image.csv", QByteArray("\x89PNG\r\n\x1A\n\0\0\0", 11)))
                    .contains(QStringLiteral("pas un tableur")));
    // The first four bytes are a ZIP entry's signature, so the content starts like a workbook and
    // must be refused for what follows.
    EXPECT_TRUE(readError(write("faux.xlsx", "PK\x03\x04 pas une archive"))
                    .contains(QStringLiteral("pas un classeur .xlsx")));
    EXPECT_TRUE(readError(fixture("bomb.xlsx")).contains(QStringLiteral("se décompresse au-delà")));
    // The message for an absent sheet lists those the workbook has, so the person can pick one.
    EXPECT_TRUE(readError(fixture("excel-fr.xlsx"), QStringLiteral("Absente"))
                    .contains(QStringLiteral("Notes, Éclairage")));
    // 50 MB: refused by its size before it is read.
    QFile large(dir.filePath(QStringLiteral("grand.csv")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // resize sets the length without writing any content, which keeps the test quick.
    ASSERT_TRUE(large.resize(50 * 1024 * 1024));
    large.close();
    EXPECT_TRUE(readError(large.fileName()).contains(QStringLiteral("taille permise")));
    // A folder exists but cannot be read as a file. Just the start of the message is compared, so
    // a reason may follow it.
    EXPECT_TRUE(readError(dir.path()).startsWith(QStringLiteral("Impossible de lire le fichier")));
}

// What the writer makes, the reader reads back: numbers as numbers, text (a formula too) as text.
// A number is read as its format shows it: a date by its own pattern (month first here), a percentage as
// its shown percentage whatever its decimals, a percent sign in quoted text as nothing but text.
TEST(InventoryReaders, AWorkbooksNumberFormatsAreReadAsShown)
{
    const TInventoryTable table = ReadInventoryFile(fixture("made/number-formats.xlsx"));
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].cells,
              (QStringList{QStringLiteral("05/12/26"), QStringLiteral("32.5 %"), QStringLiteral("12"),
                           QStringLiteral("7"), QStringLiteral("50 %"), QStringLiteral("12/05/2026")}));
}

// What the writer makes, the reader reads back: numbers as numbers, text (a formula too) as text.
TEST(InventoryReaders, AWrittenWorkbookReadsBack)
{
    const std::vector<QStringList> rows{
        {QStringLiteral("Bâtiment"), QStringLiteral("Puissance (W)"), QStringLiteral("Note")},
        {QStringLiteral("1"), QStringLiteral("39.5"), QStringLiteral("=cmd|'/C calc'!A0")},
        {QStringLiteral("Usine & <entrepôt>"), QStringLiteral("0012"), QString()}};
    const QByteArray bytes = WriteXlsx({{QStringLiteral("Inventaire"), rows, {}},
                                        {QStringLiteral("Colonnes"), {{QStringLiteral("x")}}, {}}});
    EXPECT_EQ(XlsxSheetNames(bytes), (QStringList{QStringLiteral("Inventaire"), QStringLiteral("Colonnes")}));
    // With no sheet named, the first one written is read, "Inventaire".
    const TInventoryTable table = ReadXlsx(bytes);
    EXPECT_EQ(table.header, rows[0]);
    EXPECT_EQ(table.rows[0].cells, rows[1]);
    // This cell holds & and < >, which XML must escape: they have to come back as the characters
    // themselves.
    EXPECT_EQ(table.rows[1].cells.value(0), rows[2][0]);
    // A second call with equal input must give equal bytes, so nothing that changes between calls,
    // such as the time of day, may enter the workbook.
    EXPECT_EQ(bytes, WriteXlsx({{QStringLiteral("Inventaire"), rows, {}},
                                {QStringLiteral("Colonnes"), {{QStringLiteral("x")}}, {}}}))
        << "the same bytes from one run to the next";
    EXPECT_FALSE(bytes.contains("<f>"));
}

} // namespace
} // namespace gx::spreadsheet
