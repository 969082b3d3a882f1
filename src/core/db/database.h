#pragma once

#include "core/db/dberror.h"

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace gx::db
{

class Statement;

enum class OpenMode { ReadOnly, ReadWrite, Create };

// Who turns the password into the page key of an existing file. SQLCipher derives it through
// OpenSSL's general interfaces; Here derives the very same key in about half the time
// (db/keyderivation) and hands it to SQLCipher raw, when the library's derivation is the one computed
// here. Used for the reference database, opened at every start; user files keep the library's way.
enum class KeyDerivation { ByLibrary, Here };

// One SQLCipher connection, open for the object's lifetime. The key is applied and checked right
// after opening, so a wrong password or a file that is not an encrypted database of ours fails here
// rather than at the first query.
class Database
{
public:
    Database(const QString &path, OpenMode mode, const QByteArray &key,
             KeyDerivation derivation = KeyDerivation::ByLibrary);
    // A plain database in memory, never on disk: a snapshot that is encrypted only as it is
    // exported to a file (ATTACH ... KEY, then sqlcipher_export).
    struct InMemory {
    };
    explicit Database(InMemory);
    ~Database();

    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    Statement prepare(const QString &sql);
    // Runs one or more statements that take no parameters and return no rows.
    void exec(const QString &sql);
    qint64 lastInsertRowId() const;
    int changes() const;
    const QString &path() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

private:
    void open(OpenMode mode);
    // Keys the connection and reads the schema, which is what tells a wrong key; SQLITE_OK or the
    // failure's code.
    int applyKey(const QByteArray &key);
    // True when the key derived here opened the file.
    bool openedWithKeyDerivedHere(OpenMode mode, const QByteArray &password);
    [[noreturn]] void fail(int code) const;

    sqlite3 *m_db = nullptr;
    QString m_path;
};

// Rolls back unless committed: a failure anywhere in a write leaves nothing half done.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    void commit();

    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Database &m_db;
    bool m_done = false;
};

} // namespace gx::db
