#pragma once

#include <QString>
#include <QStringList>

namespace gx
{

namespace db
{
class Database;
}

// The tables of a project file, in the order they are created, with their declared types. The
// names and declared types are part of the file format: whoever receives a file reads them.
class TGxTavProjectFileSchema
{
public:
    // Creates the six tables on an empty database.
    static void CreateTables(db::Database &db);

    // Names of the six tables, in creation order.
    static const QStringList &TableNames();

    // Refuses (false) a file whose schema holds anything but our tables and the entries SQLite makes
    // for them. Reading a view, or a table with triggers or a virtual-table module, runs whatever
    // its author put there; SQLite 3.15 has no defensive mode to stop it, so such a file is never
    // read. Only sqlite_master is read here.
    static bool HoldsOnlyOurTables(db::Database &db);
};

} // namespace gx
