/*
 * Turns an SQLite failure into the text a DbError carries. The result code decides first; a code
 * without a text of its own falls through to the driver's message, which is translated if it
 * starts with a known schema prefix and otherwise returned unchanged.
 */
#include "core/db/dberror.h"

#include <sqlite3.h>

#include <utility>

namespace gx::db
{

std::string DbError::frenchText(int resultCode, const std::string &driverText)
{
    // The low byte is the primary code, and extended codes add detail above it. SQLITE_IOERR_READ
    // is 266, and 266 & 0xff gives 10, SQLITE_IOERR; without the mask it would reach the default
    // case.
    switch (resultCode & 0xff) {
    case SQLITE_FULL:
        return "le disque est plein";
    case SQLITE_IOERR:
        return "erreur d'entrée-sortie du disque";
    case SQLITE_CANTOPEN:
        return "impossible d'ouvrir le fichier de la base de données";
    case SQLITE_READONLY:
        return "la base de données est en lecture seule";
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "permission refusée";
    case SQLITE_NOTADB:
        return "le fichier est chiffré avec une autre clé ou n'est pas une base de données";
    case SQLITE_CORRUPT:
        return "le fichier de la base de données est endommagé";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "la base de données est occupée par un autre programme";
    case SQLITE_NOMEM:
        return "mémoire insuffisante";
    case SQLITE_TOOBIG:
        return "une valeur est trop volumineuse";
    case SQLITE_INTERRUPT:
        return "opération interrompue";
    default:
        break;
    }
    // The schema messages a damaged catalogue gives, with the name they carry.
    const std::pair<const char *, const char *> patterns[] = {
        {"no such table: ", "table introuvable : "},
        {"no such column: ", "colonne introuvable : "},
        {"no such function: ", "fonction inconnue : "},
    };
    for (const auto &[english, french] : patterns) {
        const std::string prefix(english);
        // Only the prefix is replaced: "no such table: T" becomes "table introuvable : T".
        if (driverText.compare(0, prefix.size(), prefix) == 0)
            return french + driverText.substr(prefix.size());
    }
    return driverText;
}

} // namespace gx::db
