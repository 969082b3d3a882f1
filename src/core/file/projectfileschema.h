#pragma once

#include <QString>
#include <QStringList>

namespace gx
{

namespace db
{
class Database;
}

// Longest text each column of a project file holds. Saving cuts to these bounds, and so does every
// reading of a project (project file or JSON document): later steps (computation, reports, the PDF
// layout) only ever see bounded texts.
struct TGxTavTextBounds {
    static constexpr int Tag = 50;
    static constexpr int NoDossier = 20;
    static constexpr int SiteText = 100; // name, address, city
    static constexpr int PostalCode = 50;
    static constexpr int ResultName = 50; // the building's use and nature
    static constexpr int MesureDesc = 250;
    static constexpr int DescModele = 200;
    static constexpr int Justificatif = 1000;
    static constexpr int ItemDesc = 250;
};

// The text cut to maxLength UTF-16 units, never inside a surrogate pair.
QString CutToBound(const QString &text, int maxLength);

// Largest whole number a project file stores for a quantity or a consumption (written truncated
// toward zero into a 64-bit column, with room left for the rounding of the conversion).
inline constexpr double LargestStoredWhole = 9.0e18;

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
