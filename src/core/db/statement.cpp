#include "core/db/statement.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

#include <limits>
#include <utility>

namespace gx::db
{

Statement::Statement(sqlite3 *db, const QString &sql) : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), utf8.size(), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw DbError(sqlite3_errmsg(m_db), rc);
    }
    // Every parameter by name once: a writer binds the same names row after row, and SQLite finds a name
    // by comparing it with each parameter of the statement in turn.
    for (int i = 1, n = sqlite3_bind_parameter_count(m_stmt); i <= n; ++i)
        if (const char *name = sqlite3_bind_parameter_name(m_stmt, i); name && !m_parameters.contains(name))
            m_parameters.insert(QByteArray(name), i);
    const int count = sqlite3_column_count(m_stmt);
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(m_stmt, i)).toLower();
        if (!m_columns.contains(name))
            m_columns.insert(name, i);
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement &&other) noexcept
    : m_db(other.m_db), m_stmt(std::exchange(other.m_stmt, nullptr)), m_columns(std::move(other.m_columns)),
      m_spellings(std::move(other.m_spellings)), m_parameters(std::move(other.m_parameters)),
      m_hasRow(other.m_hasRow)
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_columns = std::move(other.m_columns);
        m_spellings = std::move(other.m_spellings);
        m_parameters = std::move(other.m_parameters);
        m_hasRow = other.m_hasRow;
    }
    return *this;
}

void Statement::check(int rc) const
{
    // Fits the bind calls, whose only success code is SQLITE_OK; step sorts its own codes because
    // SQLITE_ROW and SQLITE_DONE are not errors.
    if (rc != SQLITE_OK)
        throw DbError(sqlite3_errmsg(m_db), rc);
}

int Statement::parameterIndex(const char *name) const
{
    const int index = m_parameters.value(QByteArray::fromRawData(name, qsizetype(std::strlen(name))));
    if (index == 0)
        throw DbError(std::string("Paramètre inconnu : ") + name, SQLITE_RANGE);
    return index;
}

Statement &Statement::bind(const char *name, int value)
{
    check(sqlite3_bind_int(m_stmt, parameterIndex(name), value));
    return *this;
}

Statement &Statement::bind(const char *name, qint64 value)
{
    check(sqlite3_bind_int64(m_stmt, parameterIndex(name), value));
    return *this;
}

Statement &Statement::bind(const char *name, double value)
{
    check(sqlite3_bind_double(m_stmt, parameterIndex(name), value));
    return *this;
}

Statement &Statement::bind(const char *name, bool value)
{
    return bind(name, value ? 1 : 0);
}

Statement &Statement::bind(const char *name, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since utf8 is destroyed on return. A null
    // QString binds as empty text; bindNull is what stores NULL.
    check(sqlite3_bind_text(m_stmt, parameterIndex(name), utf8.constData(), utf8.size(), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bindNull(const char *name)
{
    check(sqlite3_bind_null(m_stmt, parameterIndex(name)));
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_hasRow = true;
        return true;
    }
    m_hasRow = false;
    if (rc == SQLITE_DONE)
        return false;
    throw DbError(sqlite3_errmsg(m_db), rc);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    // sqlite3_reset alone keeps the old values; clearing makes a parameter that is not bound again
    // NULL.
    sqlite3_clear_bindings(m_stmt);
    m_hasRow = false;
}

bool Statement::hasColumn(const QString &name) const
{
    return m_columns.contains(name.toLower());
}

int Statement::columnIndex(const QString &name) const
{
    // The first read of "Total" lower-cases it and caches the index under that exact spelling;
    // later reads skip the conversion.
    auto spelling = m_spellings.constFind(name);
    if (spelling == m_spellings.constEnd()) {
        const auto it = m_columns.constFind(name.toLower());
        if (it == m_columns.constEnd())
            throw DbError("Colonne introuvable : " + name.toStdString(), SQLITE_ERROR);
        spelling = m_spellings.insert(name, it.value());
    }
    // Checked on every call, cached or not, because SQLite leaves column reads undefined without a
    // current row.
    if (!m_hasRow)
        throw DbError("Aucune ligne courante pour lire la colonne " + name.toStdString(), SQLITE_MISUSE);
    return spelling.value();
}

bool Statement::isNull(const QString &name) const
{
    return sqlite3_column_type(m_stmt, columnIndex(name)) == SQLITE_NULL;
}

int Statement::intValue(const QString &name) const
{
    // Read as 64 bits first: a direct int read would silently cut 4294967297 down to 1.
    const qint64 value = int64Value(name);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw DbError("Valeur hors limites dans la colonne " + name.toStdString(), SQLITE_RANGE);
    return static_cast<int>(value);
}

qint64 Statement::int64Value(const QString &name) const
{
    return sqlite3_column_int64(m_stmt, columnIndex(name));
}

double Statement::doubleValue(const QString &name) const
{
    // A column may hold an infinity (a NaN reads as NULL); no number of ours is infinite, and one
    // would reach the results and documents as nonsense.
    const double value = sqlite3_column_double(m_stmt, columnIndex(name));
    if (!std::isfinite(value))
        throw DbError("Valeur hors limites dans la colonne " + name.toStdString(), SQLITE_RANGE);
    return value;
}

QString Statement::textValue(const QString &name) const
{
    const int index = columnIndex(name);
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, index));
    if (!text)
        return QString();
    // The length is asked after sqlite3_column_text, which may convert the value and change its
    // size. Passing it keeps text beyond an embedded NUL.
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, index));
}

bool Statement::boolValue(const QString &name) const
{
    return int64Value(name) != 0;
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int index) const
{
    // Keeps the case SQLite reports, unlike the keys of m_columns, and needs no current row.
    return QString::fromUtf8(sqlite3_column_name(m_stmt, index));
}

} // namespace gx::db
