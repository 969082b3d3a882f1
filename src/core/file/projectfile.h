#pragma once

#include <QString>

#include <memory>

namespace gx
{

namespace db
{
class Database;
}

class TGxTavProject;
struct TGxTavProjectContext;

// Saving, loading and sealing of a project: the persistence behind TGxTavProject::SaveToFile,
// LoadFromFile and SealIt. A project file is an SQLCipher database keyed with the project
// password; it holds the user's input, plus the results for whoever receives the file.
class TGxTavProjectFile
{
public:
    explicit TGxTavProjectFile(TGxTavProject &project) : m_project(project) {}

    // Writes the whole project under a temporary name beside the target, then puts it in place in
    // one step; the previous file stays intact until then, and is kept as a previous version
    // (projectversions.h) when the program keeps them. Errors are thrown to the caller.
    bool Save(const QString &path);

    // Fills the (new, empty) project from the file. Every refusal is shown to the user through the
    // dialog service and answers false; the caller then discards the project.
    bool Load(const QString &path);

    // Locks the building definitions; refused (with a message) while a building is incomplete.
    bool Seal();

    // The key of project files (and of their recovery copies).
    static QByteArray FileKey(const TGxTavProjectContext &context);

    // The message shown when a file carries another program's or version's tag.
    static QString OtherVersionMessage(const QString &fileProg, const QString &fileVersion,
                                       const QString &progExeName);

private:
    // Opens a file for reading only after it has shown itself to be a project file of ours;
    // throws otherwise.
    std::unique_ptr<db::Database> openOurFile(const QString &path) const;
    void keepReplacedVersion(const QString &path) const;
    bool readContent(db::Database &db);

    TGxTavProject &m_project;
};

} // namespace gx
