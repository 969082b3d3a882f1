#pragma once

#include <QByteArray>
#include <QString>

namespace gx
{

// Where LoadRessource found a resource.
enum TMorvResourceOrigin : int { mroFile = 1, mroResourceLibrary = 2, mroProgram = 3 };

// Finds a named resource that a deployment may override, in this order:
//   1. the file "Ressources/<filename>" under the program folder (when filename is not empty);
//   2. the entry "<name>" of the resource file "Ressources.rcc" beside the program, a Qt binary
//      resource file that replaces a separate resource library on this platform;
//   3. the program's own resource ":/<name>" (when not empty).
// Throws std::runtime_error("Ressources introuvables") when none holds it.
class TMorvResourceLoader
{
public:
    static constexpr const char *FolderName = "Ressources";
    static constexpr const char *LibraryName = "Ressources.rcc";

    explicit TMorvResourceLoader(const QString &programFolder) : FFolder(programFolder) {}

    // Fills content and returns the origin (1, 2 or 3).
    int Load(QByteArray &content, const QString &ressourceName, const QString &filename) const;

private:
    bool fromFile(QByteArray &content, const QString &filename) const;
    bool fromLibrary(QByteArray &content, const QString &ressourceName) const;
    static bool fromProgram(QByteArray &content, const QString &ressourceName);

    QString FFolder;
};

} // namespace gx
