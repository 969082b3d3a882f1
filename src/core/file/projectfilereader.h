#pragma once

#include "core/catalogue/catalogueenums.h"

#include <QString>

#include <unordered_map>

namespace gx
{

namespace db
{
class Database;
class Statement;
} // namespace db

class TGxTavProject;
class TGxTavSite;

// The project row as stored; the sealed flag is applied by the project file, the one part allowed
// to set it.
struct TGxTavProjectFileHeader {
    QString noDossier;
    TGxProgramme gxProg = 0;
    bool isSealed = false;
    bool isConfirmedByUser = false;
};

// Reads the user's input from a project file into an empty project: buildings, implemented
// measures (each computed again from the catalogue as it is added) and bonification selections.
// Every identifier is checked against the catalogue or the file; an unknown one stops the reading
// with an exception whose French message names it.
class TGxTavProjectFileReader
{
public:
    TGxTavProjectFileReader(TGxTavProject &project, db::Database &db);

    TGxTavProjectFileHeader ReadHeader();
    void ReadSites();
    void ReadMesures();
    void ReadSelections();

private:
    void readSite(const db::Statement &row, TGxTavSite &site);
    TGxTavSite &siteByDBID(int dbid) const;

    TGxTavProject &m_project;
    db::Database &m_db;
    std::unordered_map<int, TGxTavSite *> m_sitesByDBID;
};

} // namespace gx
