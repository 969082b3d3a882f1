#include "db/database.h"

#include "db/statement.h"

#include <sqlite3.h>

namespace gx::db
{

namespace
{

int openFlags(OpenMode mode)
{
    switch (mode) {
    case OpenMode::ReadOnly:
        return SQLITE_OPEN_READONLY;
    case OpenMode::ReadWrite:
        return SQLITE_OPEN_READWRITE;
    case OpenMode::Create:
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    return SQLITE_OPEN_READONLY;
}

} // namespace

Database::Database(const QString &path, OpenMode mode, const QByteArray &key) : m_path(path)
{
    const QByteArray utf8Path = path.toUtf8();
    int rc = sqlite3_open_v2(utf8Path.constData(), &m_db, openFlags(mode) | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DbError(message, rc);
    }
    sqlite3_extended_result_codes(m_db, 1);
#ifdef GX_PLAIN_PROJECT_FILES
    // The fuzz build only (its CMake refuses the option anywhere else): the project file code passes
    // an empty key there, which opens a plain SQLite file.
    if (!key.isEmpty())
#endif
    {
        // SQLCipher refuses an empty key without a message of its own; every database of ours is
        // encrypted, so no empty key may ever open one in clear.
        if (key.isEmpty()) {
            sqlite3_close(m_db);
            m_db = nullptr;
            throw DbError("Aucune clé de chiffrement pour la base de données " + path.toStdString(),
                          SQLITE_MISUSE);
        }
        rc = sqlite3_key(m_db, key.constData(), key.size());
        if (rc != SQLITE_OK)
            fail(rc);
    }
    // The key call itself accepts any key; the first read of the schema is what tells a wrong key
    // (or a file that is not a database) apart.
    rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
}

Database::~Database()
{
    sqlite3_close_v2(m_db);
}

void Database::fail(int code) const
{
    const std::string message = sqlite3_errmsg(m_db);
    sqlite3_close_v2(m_db);
    const_cast<Database *>(this)->m_db = nullptr;
    throw DbError(message, code);
}

Statement Database::prepare(const QString &sql)
{
    return Statement(m_db, sql);
}

void Database::exec(const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw DbError(message, rc);
    }
}

qint64 Database::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int Database::changes() const
{
    return sqlite3_changes(m_db);
}

Transaction::Transaction(Database &db) : m_db(db)
{
    m_db.exec(QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_db.exec(QStringLiteral("ROLLBACK"));
        } catch (const DbError &) {
            // Nothing more can be done while unwinding; the connection rolls back when closed.
        }
    }
}

void Transaction::commit()
{
    m_db.exec(QStringLiteral("COMMIT"));
    m_done = true;
}

} // namespace gx::db
