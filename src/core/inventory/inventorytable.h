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

// What the cells and strings read from one workbook may cost in memory, counted from what the file
// holds (never from the counts it declares): a 1 MB workbook stays far below a quarter of a gigabyte,
// its decompressed parts included.
inline constexpr qint64 MaxReadCostBytes = 96 * 1024 * 1024;

// The memory one reading has spent, against MaxReadCostBytes: each string and each cell kept costs its
// characters and its bookkeeping. Throws TInventoryReadError with the French message once exceeded.
class TInventoryReadBudget
{
public:
    static constexpr qint64 PerString =
        96; // a QString's heap block (header, characters, allocator), its slot in a list
    void spend(qint64 bytes);
    void spendString(qsizetype characters) { spend(PerString + 2 * qint64(characters)); }
    qint64 spent() const { return m_spent; }
    static QString ExceededMessage();

private:
    qint64 m_spent = 0;
};

// A spreadsheet as read: the first non-empty row is the header, every later non-empty row is data.
// `line` is the row's number as the person sees it in the program that made the file (the CSV line where
// the row begins, or the sheet's row number).
struct TInventoryTable {
    struct Row {
        int line = 0;
        QStringList cells;
        bool hidden = false; // hidden in the workbook: imported, and its result says so
        // A cell the reader could not make out (a shared string that does not exist): the row is
        // refused with this reason against the file's column `faultColumn` (0-based).
        QString fault;
        int faultColumn = -1;
    };
    QStringList header;
    int headerLine = 0;
    std::vector<Row> rows;
    std::vector<int> hiddenColumns; // the file's columns hidden in the workbook (0-based)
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
// The same for a row that carries what the reader learnt of it (hidden, a cell at fault).
void AddReadRow(TInventoryTable &table, TInventoryTable::Row row);

} // namespace gx::inventory
