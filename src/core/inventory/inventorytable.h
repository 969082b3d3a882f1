#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace gx::inventory
{

// The bounds every reader keeps, so that a file brought by someone else never takes the memory or the
// time of the program: a real inventory (a few thousand rows of a few hundred characters) is far below.
inline constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
inline constexpr int MaxRowChars = 64 * 1024;
inline constexpr int MaxColumns = 200;
inline constexpr int MaxRows = 100000;
// What an .xlsx archive may expand to (every part read together).
inline constexpr qint64 MaxExpandedBytes = 64 * 1024 * 1024;

// A spreadsheet as read: the first non-empty row is the header, every later non-empty row is data.
// `line` is the row's number as the person sees it in the program that made the file (the CSV line where
// the row begins, or the sheet's row number).
struct TInventoryTable {
    struct Row {
        int line = 0;
        QStringList cells;
    };
    QStringList header;
    int headerLine = 0;
    std::vector<Row> rows;
};

// A file that cannot be read as an inventory; the message is French and meant for the person.
class TInventoryReadError : public std::runtime_error
{
public:
    explicit TInventoryReadError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// Adds a row as a reader found it at `line`: skipped when every cell is blank, the header when none is
// yet, else a data row. Throws TInventoryReadError past MaxRows.
void AddReadRow(TInventoryTable &table, int line, const QStringList &cells);

} // namespace gx::inventory
