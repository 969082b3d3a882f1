#pragma once

#include <QString>

#include <memory>

namespace gx
{

// A folder of its own for temporary files, shared by whoever holds it. When the last holder lets go
// and DeleteOnFree is still true, the folder and everything in it are deleted without asking.
class TMorvTempFolder
{
public:
    // Creates <parent>/<{GUID}>/ and every missing folder above it; throws when it cannot.
    explicit TMorvTempFolder(const QString &parentFolder);
    ~TMorvTempFolder();

    TMorvTempFolder(const TMorvTempFolder &) = delete;
    TMorvTempFolder &operator=(const TMorvTempFolder &) = delete;

    // With trailing separator.
    const QString &Path() const { return FPath; }
    bool DeleteOnFree() const { return FDeleteOnFree; }
    void SetDeleteOnFree(bool value) { FDeleteOnFree = value; }

    // Deletes the folder now; throws "Erreur de suppression de dossier (TMorvTempFolder.Delete : <path> )"
    // when it cannot. Afterwards nothing is left to delete on release.
    void Delete();

private:
    QString FPath;
    bool FDeleteOnFree = true;
};

using IMorvTempFolder = std::shared_ptr<TMorvTempFolder>;

} // namespace gx
