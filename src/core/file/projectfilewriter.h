#pragma once

#include "core/db/statement.h"

#include <functional>
#include <optional>
#include <vector>

namespace gx
{

namespace db
{
class Database;
}

class TGxTavMesureImplantee;
class TGxTavProject;
class TGxTavSite;

// Row ids that a save gives the project and its buildings (in the project's building order).
struct TGxTavProjectFileIds {
    int projectId = 0;
    std::vector<int> siteIds;
};

// Writes a whole project into an empty database: the six tables, the program tag, the project, its
// buildings with their measures and chosen bonification items, all in one transaction. The results
// (savings, support, names) are written for whoever reads the file; loading recomputes them. The
// model is not changed: the caller applies the new ids once the file is in place.
class TGxTavProjectFileWriter
{
public:
    TGxTavProjectFileWriter(const TGxTavProject &project, db::Database &db);
    TGxTavProjectFileIds Write();

    // Called after every row written, with the number of rows so far; lets the tests interrupt a
    // save midway. Empty in the program.
    static void SetRowWrittenHook(std::function<void(int)> hook);

private:
    void writeTag();
    int writeProject();
    int writeSite(const TGxTavSite &site);
    void writeMesure(const TGxTavMesureImplantee &mesure, int siteId);
    void writeSelections(const TGxTavSite &site, int siteId);
    int insert(db::Statement &statement);

    const TGxTavProject &m_project;
    db::Database &m_db;
    int m_rows = 0;
    std::optional<db::Statement> m_insertSite;
    std::optional<db::Statement> m_insertMesure;
    std::optional<db::Statement> m_insertSelection;
};

} // namespace gx
