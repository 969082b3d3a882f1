/*
 * Looks a resource up in three places, from the deployment's overrides to the program's built-in
 * copy, and tells which one answered. Load stops at the first step that succeeds; a step reports
 * failure with false, so an absent override falls through to the next place.
 */
#include "core/app/resourceloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

#include <stdexcept>

namespace gx
{

namespace
{

// The override file is mapped under its own root, so that its entries never mix with the
// program's own resources of the same name.
const QString LibraryRoot = QStringLiteral("/gx-ressources-override");

bool readFile(const QString &path, QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    content = file.readAll();
    return true;
}

} // namespace

bool TMorvResourceLoader::fromFile(QByteArray &content, const QString &filename) const
{
    if (filename.isEmpty())
        return false;
    const QString path = QDir(FFolder).filePath(QLatin1String(FolderName) + QLatin1Char('/') + filename);
    // An empty file still counts as found here, unlike an empty entry in fromProgram.
    return QFileInfo(path).isFile() && readFile(path, content);
}

bool TMorvResourceLoader::fromLibrary(QByteArray &content, const QString &ressourceName) const
{
    const QString library = QDir(FFolder).filePath(QLatin1String(LibraryName));
    if (!QFileInfo(library).isFile() || !QResource::registerResource(library, LibraryRoot))
        return false;
    const bool found = readFile(QLatin1Char(':') + LibraryRoot + QLatin1Char('/') + ressourceName, content);
    // The mapping lasts for this one read, found or not; unregistering takes the same file and
    // root as registering.
    QResource::unregisterResource(library, LibraryRoot);
    return found;
}

bool TMorvResourceLoader::fromProgram(QByteArray &content, const QString &ressourceName)
{
    // Read into a local first, so that content keeps its value when the entry is missing or empty.
    QByteArray data;
    if (!readFile(QStringLiteral(":/") + ressourceName, data) || data.isEmpty())
        return false;
    content = data;
    return true;
}

int TMorvResourceLoader::Load(QByteArray &content, const QString &ressourceName,
                              const QString &filename) const
{
    if (fromFile(content, filename))
        return mroFile;
    if (fromLibrary(content, ressourceName))
        return mroResourceLibrary;
    if (fromProgram(content, ressourceName))
        return mroProgram;
    throw std::runtime_error("Ressources introuvables");
}

} // namespace gx
