#include "core/db/database.h"

#include "core/db/keyderivation.h"
#include "core/db/statement.h"
#include "core/db/unencryptedfiles.h"

#include <QFile>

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

// SQLCipher 3's derivation of a page key from a password: PBKDF2-HMAC-SHA1 in 64 000 rounds over
// the 16-byte salt that begins the file, giving the 32-byte key of AES-256.
constexpr int LibraryRounds = 64000;
constexpr int SaltSize = 16;
constexpr int KeySize = 32;

// Whether the linked SQLCipher derives keys as described above; asked once, of a memory database.
bool libraryDerivesAsHere()
{
    static const bool same = [] {
        sqlite3 *db = nullptr;
        bool result = false;
        try {
            if (sqlite3_open(":memory:", &db) == SQLITE_OK) {
                Statement version(db, QStringLiteral("PRAGMA cipher_version"));
                Statement rounds(db, QStringLiteral("PRAGMA cipher_default_kdf_iter"));
                result = version.step() &&
                         version.textValue(QStringLiteral("cipher_version")).startsWith("3.") &&
                         rounds.step() &&
                         rounds.intValue(QStringLiteral("cipher_default_kdf_iter")) == LibraryRounds;
            }
        } catch (const DbError &) {
            result = false;
        }
        sqlite3_close_v2(db);
        return result;
    }();
    return same;
}

// The salt at the start of an existing file; empty when there is none to read.
QByteArray fileSalt(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray salt = file.read(SaltSize);
    return salt.size() == SaltSize ? salt : QByteArray();
}

} // namespace

Database::Database(const QString &path, OpenMode mode, const QByteArray &key, KeyDerivation derivation)
    : m_path(path)
{
    open(mode);
    // The project-file fuzz target only (db/unencryptedfiles.h): an empty key opens a plain file.
    if (key.isEmpty() && OpensUnencryptedFiles()) {
        const int rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            fail(rc);
        return;
    }
    // SQLCipher refuses an empty key without a message of its own; every database of ours is
    // encrypted, so no empty key may ever open one in clear.
    if (key.isEmpty()) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DbError("Aucune clé de chiffrement pour la base de données " + path.toStdString(),
                      SQLITE_MISUSE);
    }
    if (derivation == KeyDerivation::Here && mode != OpenMode::Create && openedWithKeyDerivedHere(mode, key))
        return;
    const int rc = applyKey(key);
    if (rc != SQLITE_OK)
        fail(rc);
}

Database::Database(InMemory) : m_path(QStringLiteral(":memory:"))
{
    open(OpenMode::Create);
}

void Database::open(OpenMode mode)
{
    const QByteArray utf8Path = m_path.toUtf8();
    const int rc =
        sqlite3_open_v2(utf8Path.constData(), &m_db, openFlags(mode) | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DbError(message, rc);
    }
    sqlite3_extended_result_codes(m_db, 1);
}

int Database::applyKey(const QByteArray &key)
{
    const int rc = sqlite3_key(m_db, key.constData(), key.size());
    if (rc != SQLITE_OK)
        return rc;
    // The key call itself accepts any key; the first read of the schema is what tells a wrong key
    // (or a file that is not a database) apart.
    return sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
}

bool Database::openedWithKeyDerivedHere(OpenMode mode, const QByteArray &password)
{
    const QByteArray salt = fileSalt(m_path);
    if (salt.isEmpty() || !libraryDerivesAsHere())
        return false;
    QByteArray key = pbkdf2HmacSha1(password, salt, LibraryRounds, KeySize);
    QByteArray hexKey = key.toHex();
    QByteArray rawKey = "x'" + hexKey + "'";
    wipe(key);
    wipe(hexKey);
    const int rc = applyKey(rawKey);
    wipe(rawKey);
    if (rc == SQLITE_OK)
        return true;
    // A wrong password, or a file that is not one of ours: the library's own derivation then gives
    // its usual answer, on a fresh connection.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    open(mode);
    return false;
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
