#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace gx::bench
{

// One stored value, as SQLite hands it out.
struct StoredValue {
    int type = 0; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    std::int64_t integer = 0;
    double real = 0;
    QByteArray bytes;
};

// Every row of one table with the statement that created it.
struct StoredTable {
    QByteArray name;
    QByteArray createSql;
    int columns = 0;
    std::vector<StoredValue> values; // row after row
};

// The storage limit our file code is measured against: what plain SQLCipher calls cost for the same
// file with the same key, with no model behind them. Both open the file once (one key derivation).

// Opens the encrypted file and reads every column of every row of every table; returns the number
// of values read.
std::int64_t ReadEveryRow(const QString &path, const QByteArray &key);

// Reads the tables of a file into memory (untimed preparation of WriteEveryRow).
std::vector<StoredTable> LoadTables(const QString &path, const QByteArray &key);

// Creates a new encrypted file and inserts the rows in one transaction, one prepared insert per
// table. The file must not exist.
void WriteEveryRow(const QString &path, const QByteArray &key, const std::vector<StoredTable> &tables);

} // namespace gx::bench
