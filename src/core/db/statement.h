#pragma once

#include "core/db/dberror.h"

#include <QHash>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace gx::db
{

// A prepared statement. Parameters are bound by name (":pName"), columns are read by name without
// regard to case. The read helpers apply the conversions of the catalogue: a NULL integer, double or
// boolean reads as 0 / false, a NULL text as an empty string; isNull() tells them apart.
class Statement
{
public:
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(const char *name, int value);
    Statement &bind(const char *name, qint64 value);
    Statement &bind(const char *name, double value);
    Statement &bind(const char *name, bool value);
    Statement &bind(const char *name, const QString &value);
    Statement &bindNull(const char *name);

    // Advances to the next row; false when there is none.
    bool step();
    // Ready for a new run with new bindings.
    void reset();

    bool hasColumn(const QString &name) const;
    bool isNull(const QString &name) const;
    int intValue(const QString &name) const;
    qint64 int64Value(const QString &name) const;
    double doubleValue(const QString &name) const;
    QString textValue(const QString &name) const;
    bool boolValue(const QString &name) const;
    int columnCount() const;
    QString columnName(int index) const;

private:
    int parameterIndex(const char *name) const;
    int columnIndex(const QString &name) const;
    void check(int rc) const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QHash<QString, int> m_columns; // lower-case name -> index
    // Each spelling asked for, once resolved: callers read the same columns row after row, and
    // lower-casing the name on every read cost more than reading the row.
    mutable QHash<QString, int> m_spellings;
    QHash<QByteArray, int> m_parameters; // ":pName" -> index
    bool m_hasRow = false;
};

} // namespace gx::db
