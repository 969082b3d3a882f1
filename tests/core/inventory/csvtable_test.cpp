#include "core/inventory/csvtable.h"

#include <gtest/gtest.h>

namespace gx::inventory
{
namespace
{

// Puts the header in front of the rows so that one comparison covers both. Line numbers are
// dropped here; CountsLinesWhereRowsBegin checks them.
std::vector<QStringList> cellsOf(const TInventoryTable &table)
{
    std::vector<QStringList> out{table.header};
    for (const auto &row : table.rows)
        out.push_back(row.cells);
    return out;
}

QStringList L(std::initializer_list<const char *> cells)
{
    QStringList out;
    for (const char *c : cells)
        out << QString::fromUtf8(c);
    return out;
}

// The cases of RFC 4180, section 2, and what spreadsheet programs write beside them.
TEST(CsvTable, ReadsTheRfc4180Cases)
{
    // In "empty fields" the row ",," is expected to vanish like a blank line, while "1,,3" keeps
    // its empty middle cell. A line break inside quotes stays as written, CR and LF included.
    struct Case {
        const char *name;
        QByteArray bytes;
        std::vector<QStringList> cells;
    } cases[] = {
        {"CRLF line ends", "a,b\r\n1,2\r\n", {L({"a", "b"}), L({"1", "2"})}},
        {"last line without a break", "a,b\r\n1,2", {L({"a", "b"}), L({"1", "2"})}},
        {"LF and lone CR", "a,b\n1,2\r3,4\n", {L({"a", "b"}), L({"1", "2"}), L({"3", "4"})}},
        {"quoted fields", "\"a\",\"b\"\r\n\"1\",2\r\n", {L({"a", "b"}), L({"1", "2"})}},
        {"separator inside quotes", "a,b\r\n\"x,y\",2\r\n", {L({"a", "b"}), L({"x,y", "2"})}},
        {"line break inside quotes", "a,b\r\n\"x\r\ny\",2\r\n", {L({"a", "b"}), L({"x\r\ny", "2"})}},
        {"doubled quote", "a,b\r\n\"il dit \"\"oui\"\"\",2\r\n", {L({"a", "b"}), L({"il dit \"oui\"", "2"})}},
        {"empty fields", "a,b,c\r\n,,\r\n1,,3\r\n", {L({"a", "b", "c"}), L({"1", "", "3"})}},
        {"empty quoted field", "a,b\r\n\"\",2\r\n", {L({"a", "b"}), L({"", "2"})}},
        {"blank lines skipped", "\r\na,b\r\n\r\n1,2\r\n\r\n", {L({"a", "b"}), L({"1", "2"})}},
        {"spaces kept", "a, b\r\n 1 ,2\r\n", {L({"a", " b"}), L({" 1 ", "2"})}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cellsOf(ReadCsv(c.bytes)), c.cells) << c.name;
}

TEST(CsvTable, CountsLinesWhereRowsBegin)
{
    const TInventoryTable table = ReadCsv("\r\nBâtiment;Mesure\r\n1;\"deux\r\nlignes\"\r\n\r\n3;4\r\n");
    EXPECT_EQ(table.headerLine, 2);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].line, 3);
    EXPECT_EQ(table.rows[1].line, 6);
}

TEST(CsvTable, DetectsTheSeparatorOfTheFirstLine)
{
    // The commas here are decimal marks on the second line; counting beyond the first line could
    // make them win over the semicolon.
    EXPECT_EQ(DetectSeparator(QStringLiteral("a;b;c\n1,5;2,5;3")), QLatin1Char(';'));
    EXPECT_EQ(DetectSeparator(QStringLiteral("a\tb\tc\n1,5\t2")), QLatin1Char('\t'));
    EXPECT_EQ(DetectSeparator(QStringLiteral("a,b,c\n1;2")), QLatin1Char(','));
    // A semicolon inside quotes does not count, which leaves the comma outside them. With no
    // candidate at all, as in the next check, the comma is the default.
    EXPECT_EQ(DetectSeparator(QStringLiteral("\"a;b\",c")), QLatin1Char(','));
    EXPECT_EQ(DetectSeparator(QStringLiteral("seule")), QLatin1Char(','));
}

TEST(CsvTable, DecodesWhatSpreadsheetProgramsSave)
{
    // UTF-8 with its mark, without it, Windows-1252 (é = E9, € = 80, ’ = 92), UTF-16 with its mark.
    EXPECT_EQ(DecodeSpreadsheetText("\xEF\xBB\xBF"
                                    "B\xC3\xA2timent"),
              QStringLiteral("Bâtiment"));
    EXPECT_EQ(DecodeSpreadsheetText("B\xC3\xA2timent"), QStringLiteral("Bâtiment"));
    // E9 followed by "g" is not valid UTF-8, so the bytes are read as Windows-1252. The literal is
    // split after \x92 because the "ea" of "eau" would otherwise be taken as more hex digits.
    EXPECT_EQ(DecodeSpreadsheetText("R\xE9gulation \x80 l\x92"
                                    "eau"),
              QStringLiteral("Régulation € l’eau"));
    // The length is given because the text holds zero bytes, where QByteArray would otherwise
    // stop: 2 bytes of mark and 3 characters of 2 bytes make 8.
    EXPECT_EQ(DecodeSpreadsheetText(QByteArray("\xFF\xFE"
                                               "a\0;\0b\0",
                                               8)),
              QStringLiteral("a;b"));
}

TEST(CsvTable, RefusesWhatIsNotAnInventoryWithAFrenchMessage)
{
    // Returns an empty string when the bytes are accepted, so a file wrongly read fails the checks
    // below instead of passing unnoticed.
    const auto messageOf = [](const QByteArray &bytes) {
        try {
            ReadCsv(bytes);
        } catch (const TInventoryReadError &e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(messageOf(""), QStringLiteral("Le fichier est vide."));
    // A mark, a space and line breaks still count as an empty file.
    EXPECT_EQ(messageOf("\xEF\xBB\xBF \r\n\r\n"), QStringLiteral("Le fichier est vide."));
    EXPECT_TRUE(
        messageOf(QByteArray("\x89PNG\r\n\x1A\n\0\0", 10)).contains(QStringLiteral("pas un tableur")));
    // These are the first bytes of a zip archive, which is also what an .xlsx workbook is.
    EXPECT_TRUE(messageOf("PK\x03\x04rest").contains(QStringLiteral("pas un tableur")));
    // Invalid UTF-8 behind a UTF-8 mark, and a byte Windows-1252 leaves undefined.
    EXPECT_TRUE(messageOf("\xEF\xBB\xBF"
                          "a,b\n1,\xC3\x28")
                    .startsWith(QStringLiteral("Ligne 2 : octets invalides")));
    EXPECT_TRUE(messageOf("a,b\n1,\x81").startsWith(QStringLiteral("Ligne 2 : octet invalide")));
    // The quote is still open at the end of the file, and the message gives the line where it was
    // opened.
    EXPECT_TRUE(messageOf("a,b\n\"1,2\n").startsWith(QStringLiteral("Ligne 2 : un guillemet")));
    EXPECT_TRUE(messageOf(QByteArray("a,b\n") + QByteArray(1000000, 'x'))
                    .startsWith(QStringLiteral("Ligne 2 : la ligne dépasse")));
    // An unclosed quote cannot swallow the rest of a large file either.
    EXPECT_TRUE(
        messageOf(QByteArray("a,b\n\"") + QByteArray(200000, '\n')).contains(QStringLiteral("dépasse")));
    EXPECT_TRUE(messageOf(QByteArray(MaxFileBytes + 1, 'a')).contains(QStringLiteral("taille permise")));
}

TEST(CsvTable, ReadsNumbersAsPeopleTypeThem)
{
    struct Case {
        const char *text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12},
        {"12,5", 12.5},
        {"12.5", 12.5},
        {"1 234,5", 1234.5},
        {"1\xC2\xA0"
         "234,5",
         1234.5},
        {"1\xE2\x80\xAF"
         "234",
         1234},
        {"1.234,5", 1234.5},
        {"1,234.5", 1234.5},
        {"1.234.567", 1234567},
        {"1,234,567", 1234567},
        {"-3", -3},
        {"'-3", -3},
        {" 7 ", 7},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,3.4.5", std::nullopt},
        {"=1+1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        // Thousands separators only between groups of three digits.
        {"12,5,3", std::nullopt},
        {"1 2 0", std::nullopt},
        {"12 34", std::nullopt},
        {"1 234 567,5", 1234567.5},
        {"1.234,5.6", std::nullopt},
        {"1 234.567,5", std::nullopt},
        // What a workbook holds.
        {"0.5", 0.5},
        {"1E3", 1000},
        {"50 %", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseInventoryNumber(QString::fromUtf8(c.text)), c.value) << c.text;
    // In a percentage column the sign is dropped: "50 %" is 50, not 0.5.
    EXPECT_EQ(ParseInventoryNumber(QStringLiteral("50 %"), true), 50.0);
    EXPECT_EQ(ParseInventoryNumber(QStringLiteral("50%"), true), 50.0);
    EXPECT_EQ(ParseInventoryNumber(QStringLiteral("12,5\u00A0%"), true), 12.5);
    EXPECT_EQ(ParseInventoryNumber(QStringLiteral("%"), true), std::nullopt);
}

// Every text is quoted and every cell that starts a formula is neutralised, so that a program splitting
// on any of semicolon, comma or tab keeps each column and runs nothing.
TEST(CsvTable, WritesCellsNoSpreadsheetRuns)
{
    const QByteArray bytes =
        WriteCsv({QStringLiteral("Mesure"), QStringLiteral("Raison")},
                 {{QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("a;b")},
                  {QStringLiteral("+1"), QStringLiteral("-2")},
                  {QStringLiteral("@SUM(A1)"), QStringLiteral("deux\nlignes")},
                  {QStringLiteral("Choix,=cmd|' /C calc'!A0"), QStringLiteral("1 234,56")},
                  {QStringLiteral("12"), QStringLiteral("12.5")},
                  {QString(), QStringLiteral("tab\there")}});
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF"
                                "\"Mesure\";\"Raison\"\r\n"
                                "\"'=HYPERLINK(\"\"x\"\")\";\"a;b\"\r\n"
                                "\"'+1\";\"'-2\"\r\n"
                                "\"'@SUM(A1)\";\"deux\nlignes\"\r\n"
                                "\"Choix,=cmd|' /C calc'!A0\";\"1 234,56\"\r\n"
                                "12;12.5\r\n"
                                ";\"tab\there\"\r\n"));
    // Read back with either separator, the cells are the ones written.
    for (const QChar separator : {QLatin1Char(';'), QLatin1Char(',')}) {
        const QByteArray written = WriteCsv({QStringLiteral("a"), QStringLiteral("b")},
                                            {{QStringLiteral("Choix,=1"), QStringLiteral("x;y")}}, separator);
        const TInventoryTable table = ReadCsv(written);
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.rows[0].cells, (QStringList{QStringLiteral("Choix,=1"), QStringLiteral("x;y")}));
    }
    const TInventoryTable table = ReadCsv(bytes);
    EXPECT_EQ(UnneutralisedCell(table.rows[0].cells[0]), QStringLiteral("=HYPERLINK(\"x\")"));
    EXPECT_EQ(ParseInventoryNumber(table.rows[1].cells[1]), -2.0);
}

} // namespace
} // namespace gx::inventory
