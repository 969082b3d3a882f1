/*
 * Reads or writes a whole encrypted database through direct SQLite calls, to give a reference
 * cost. Each of the three entry points opens one keyed connection and prepares one statement per
 * table. The two readers take their table list from the schema; the first only sums and counts
 * what it steps through, while the second keeps the values in memory with each table's CREATE
 * statement. The writer replays that memory into another file, so loading has to come first. A
 * failed open, key, prepare, exec or insert step throws std::runtime_error.
 */
#include "storagebaseline.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace gx::bench
{

namespace
{

// A connection with nothing of ours in between: open, key, close.
class RawConnection
{
public:
    RawConnection(const QString &path, int flags, const QByteArray &key)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK)
            fail("open");
        // The key has to be set before any other statement touches the file. SQLCipher does not
        // test it here: a wrong key shows up at the first real read, which is the schema query in
        // tableNames for the readers.
        if (sqlite3_key(m_db, key.constData(), key.size()) != SQLITE_OK)
            fail("key");
    }
    ~RawConnection() { sqlite3_close(m_db); }
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    // The caller owns the statement and must finalize it before the connection goes away, since
    // sqlite3_close refuses to close while a statement is still open.
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            fail(sql);
        return statement;
    }
    void exec(const char *sql)
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql);
    }
    [[noreturn]] void fail(const std::string &what) const
    {
        // sqlite3_errmsg describes the latest call on the connection, so call fail right after the
        // call that failed.
        throw std::runtime_error(what + ": " + sqlite3_errmsg(m_db));
    }

private:
    sqlite3 *m_db = nullptr;
};

struct TableName {
    QByteArray name;
    QByteArray sql;
};

std::vector<TableName> tableNames(RawConnection &db)
{
    std::vector<TableName> names;
    // SQLite's own tables, such as sqlite_sequence, are left out because their CREATE statements
    // could not be replayed in WriteEveryRow.
    sqlite3_stmt *list =
        db.prepare("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (sqlite3_step(list) == SQLITE_ROW)
        names.push_back({reinterpret_cast<const char *>(sqlite3_column_text(list, 0)),
                         reinterpret_cast<const char *>(sqlite3_column_text(list, 1))});
    sqlite3_finalize(list);
    return names;
}

// Keeps the reads from being optimised away.
volatile std::int64_t g_sink = 0;

QByteArray selectAll(const QByteArray &table)
{
    return "SELECT * FROM \"" + table + "\"";
}

} // namespace

std::int64_t ReadEveryRow(const QString &path, const QByteArray &key)
{
    RawConnection db(path, SQLITE_OPEN_READONLY, key);
    std::int64_t values = 0;
    std::int64_t sink = 0;
    for (const TableName &table : tableNames(db)) {
        sqlite3_stmt *rows = db.prepare(selectAll(table.name).constData());
        const int columns = sqlite3_column_count(rows);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(rows, c)) {
                case SQLITE_INTEGER:
                    sink += sqlite3_column_int64(rows, c);
                    break;
                case SQLITE_FLOAT:
                    sink += static_cast<std::int64_t>(sqlite3_column_double(rows, c));
                    break;
                case SQLITE_TEXT:
                    sink += sqlite3_column_text(rows, c)[0] + sqlite3_column_bytes(rows, c);
                    break;
                // Blobs and nulls add nothing to the sum but still count as values.
                default:
                    break;
                }
                ++values;
            }
        }
        sqlite3_finalize(rows);
    }
    g_sink = sink;
    return values;
}

std::vector<StoredTable> LoadTables(const QString &path, const QByteArray &key)
{
    RawConnection db(path, SQLITE_OPEN_READONLY, key);
    std::vector<StoredTable> tables;
    for (const TableName &name : tableNames(db)) {
        StoredTable table{name.name, name.sql, 0, {}};
        sqlite3_stmt *rows = db.prepare(selectAll(name.name).constData());
        table.columns = sqlite3_column_count(rows);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < table.columns; ++c) {
                StoredValue value;
                // The type is read before the conversions below, because SQLite leaves it
                // undefined once a value has been converted.
                value.type = sqlite3_column_type(rows, c);
                value.integer = sqlite3_column_int64(rows, c);
                value.real = sqlite3_column_double(rows, c);
                if (value.type == SQLITE_TEXT || value.type == SQLITE_BLOB)
                    value.bytes = QByteArray(static_cast<const char *>(sqlite3_column_blob(rows, c)),
                                             sqlite3_column_bytes(rows, c));
                // Rows lie end to end: with 3 columns, column 1 of row 2 (both from 0) is at index
                // 2 * 3 + 1 = 7.
                table.values.push_back(value);
            }
        }
        sqlite3_finalize(rows);
        tables.push_back(std::move(table));
    }
    return tables;
}

void WriteEveryRow(const QString &path, const QByteArray &key, const std::vector<StoredTable> &tables)
{
    RawConnection db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, key);
    // Without one enclosing transaction, each insert would commit, and sync to disk, on its own.
    db.exec("BEGIN");
    for (const StoredTable &table : tables)
        db.exec(table.createSql.constData());
    for (const StoredTable &table : tables) {
        QByteArray sql = "INSERT INTO \"" + table.name + "\" VALUES (";
        // Three columns give VALUES (?, ?, ?).
        for (int c = 0; c < table.columns; ++c)
            sql += c == 0 ? "?" : ", ?";
        sql += ")";
        sqlite3_stmt *insert = db.prepare(sql.constData());
        // Here first is the index of a row's first value: 0, 3, 6 for 3 columns. A table without
        // rows skips the loop and is only created.
        for (std::size_t first = 0; first < table.values.size(); first += table.columns) {
            for (int c = 0; c < table.columns; ++c) {
                const StoredValue &v = table.values[first + c];
                switch (v.type) {
                case SQLITE_INTEGER:
                    sqlite3_bind_int64(insert, c + 1, v.integer);
                    break;
                case SQLITE_FLOAT:
                    sqlite3_bind_double(insert, c + 1, v.real);
                    break;
                case SQLITE_TEXT:
                    // SQLITE_STATIC makes SQLite use the bytes in place, without a copy; they
                    // belong to the caller's tables, which outlive the statement.
                    sqlite3_bind_text(insert, c + 1, v.bytes.constData(), v.bytes.size(), SQLITE_STATIC);
                    break;
                case SQLITE_BLOB:
                    sqlite3_bind_blob(insert, c + 1, v.bytes.constData(), v.bytes.size(), SQLITE_STATIC);
                    break;
                default:
                    // Bound explicitly because sqlite3_reset keeps earlier bindings: otherwise the
                    // previous row's value would be inserted again.
                    sqlite3_bind_null(insert, c + 1);
                    break;
                }
            }
            if (sqlite3_step(insert) != SQLITE_DONE)
                db.fail("insert");
            // A statement that has been stepped must be reset before the next row can be bound to
            // it.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    db.exec("COMMIT");
}

} // namespace gx::bench
