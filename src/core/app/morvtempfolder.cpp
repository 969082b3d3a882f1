/*
 * Creates a uniquely named folder on construction and removes it with its content through Delete,
 * called either directly or by the destructor while deletion is still wanted.
 */
#include "core/app/morvtempfolder.h"

#include <QDir>
#include <QUuid>
#include <QtDebug>

#include <stdexcept>

namespace gx
{

TMorvTempFolder::TMorvTempFolder(const QString &parentFolder)
{
    // An absolute path keeps Delete aimed at this folder even if the current directory changes
    // later.
    QString parent = QDir(parentFolder).absolutePath();
    if (!parent.endsWith(QLatin1Char('/')))
        parent += QLatin1Char('/');
    FPath = parent + QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + QLatin1Char('/');
    if (!QDir().mkpath(FPath))
        throw std::runtime_error(("Impossible de créer le dossier temporaire " + FPath).toStdString());
}

TMorvTempFolder::~TMorvTempFolder()
{
    if (!FDeleteOnFree)
        return;
    // A destructor must not throw: a folder left behind is reported, not fatal.
    try {
        Delete();
    } catch (const std::exception &e) {
        qWarning("%s", e.what());
    }
}

void TMorvTempFolder::Delete()
{
    // Cleared before the attempt, so the destructor does not try again after a Delete that threw;
    // a folder that is already gone counts as deleted.
    FDeleteOnFree = false;
    QDir folder(FPath);
    if (!folder.exists())
        return;
    if (!folder.removeRecursively())
        throw std::runtime_error(
            ("Erreur de suppression de dossier (TMorvTempFolder.Delete : " + FPath + " )").toStdString());
}

} // namespace gx
