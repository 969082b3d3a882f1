#pragma once

#include "core/inventory/inventorytable.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace gx::inventory
{

// The text of a file saved by a spreadsheet program: UTF-8 with or without its mark, UTF-16 with its
// mark, else Windows-1252 (what such programs write on a French system). Throws TInventoryReadError
// for a file that is empty, too large, binary, or holds bytes no encoding explains.
QString DecodeSpreadsheetText(const QByteArray &bytes);

// The separator of the first line: the most frequent of tab, semicolon and comma outside quotes (a tie
// goes to that order, since a French number holds commas); a comma when none appears.
QChar DetectSeparator(const QString &text);

// Reads a CSV file as spreadsheet programs save it (RFC 4180: quoted fields may hold separators, quotes
// doubled, and line breaks; CRLF, LF or CR line ends). Empty rows are skipped. Throws TInventoryReadError
// with a French message naming the line for a row that is too long, an unterminated quote, or a file
// that is not text.
TInventoryTable ReadCsv(const QByteArray &bytes);
// The same over text already decoded, with a separator given.
TInventoryTable ParseCsvText(const QString &text, QChar separator);

// A cell as a spreadsheet program will take it back: a value it would run as a formula (beginning with
// =, +, -, @, a tab or a carriage return) is written behind an apostrophe, which makes it text.
QString NeutralisedCell(const QString &cell);
// The reverse, for a file that went through NeutralisedCell and comes back: the apostrophe is dropped.
QString UnneutralisedCell(const QString &cell);

// A CSV file for a spreadsheet program: UTF-8 with its mark, CRLF line ends, every cell neutralised, and
// every cell but a bare number quoted (RFC 4180, quotes doubled), whatever separator the program that
// opens it splits on.
QByteArray WriteCsv(const QStringList &header, const std::vector<QStringList> &rows,
                    QChar separator = QLatin1Char(';'));

// A number as people type it in a spreadsheet: decimal comma or point; spaces (of any width) or
// apostrophes, points or commas between thousands, only between groups of three digits ("1 234,5",
// "1.234.567", "1,234.5"); the C form a workbook holds ("0.5", "1E3"). With `allowPercent`, a trailing
// "%" (with or without a space) is dropped: "50 %" is 50. Empty or anything else: nullopt.
std::optional<double> ParseInventoryNumber(const QString &text, bool allowPercent = false);

} // namespace gx::inventory
