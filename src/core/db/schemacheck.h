#pragma once

#include <QString>

#include <functional>

namespace gx::db
{

class Database;

// True when the schema of a database holds only plain tables whose name nameAllowed accepts, the
// entries SQLite makes for them (its sequence and statistics tables, the indexes of UNIQUE and
// PRIMARY KEY constraints) and, when allowIndexes, plain indexes. Reading a view, or a table with
// triggers or a virtual-table module, runs whatever its author put there (a recursive view never
// ends); SQLCipher's SQLite has no defensive mode to stop it, so such a file is never queried. Only
// sqlite_master is read here, and only its text decides: SQLite parses each entry's SQL, not its
// type or name columns, when it loads a schema.
bool HoldsOnlyPlainTables(Database &db, const std::function<bool(const QString &name)> &nameAllowed,
                          bool allowIndexes);

} // namespace gx::db
