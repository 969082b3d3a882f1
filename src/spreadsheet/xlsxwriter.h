#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace gx::spreadsheet
{

// One sheet to write: its rows, the first being the header. A cell that reads as a number (decimal
// point) is written as a number, any other as text; nothing is ever written as a formula.
struct TXlsxSheet {
    QString name;
    std::vector<QStringList> rows;
    std::vector<int> columnWidths; // in characters; missing: the program's default
};

// A minimal .xlsx workbook (inline strings, a bold first row) that spreadsheet programs open.
QByteArray WriteXlsx(const std::vector<TXlsxSheet> &sheets);

} // namespace gx::spreadsheet
