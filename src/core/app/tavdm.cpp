#include "core/app/tavdm.h"

#include "core/app/morvdebuginfo.h"
#include "core/db/schemacheck.h"
#include "core/db/statement.h"

#include <QFileInfo>

#include <stdexcept>

namespace gx
{

namespace
{
const TMorvDebugModule tavdmModule("tavdm.cpp");
}

TTavDM::TTavDM(const QString &referencePath, const QByteArray &password, TGxAppTavProgrammeMode mode)
    : FEdition(editionInfo(mode))
{
    // Opened with the same care as a project file: a pipe would block the opening, a device never
    // end; a view, a trigger or a virtual table would run its author's code at the first query (a
    // recursive view never returns). A missing file is left to the driver, which names it.
    const QFileInfo file(referencePath);
    if (file.exists() && !file.isFile())
        throw std::runtime_error(QStringLiteral("Le catalogue %1 n'est pas un fichier ordinaire.")
                                     .arg(referencePath)
                                     .toStdString());
    FDSQLite = std::make_unique<db::Database>(referencePath, db::OpenMode::ReadOnly, password,
                                              db::KeyDerivation::Here);
    if (!db::HoldsOnlyPlainTables(
            *FDSQLite, [](const QString &) { return true; }, true))
        throw std::runtime_error(
            QStringLiteral("Le catalogue %1 contient autre chose que des tables (vue, déclencheur "
                           "ou table virtuelle) : il n'est pas lu.")
                .arg(referencePath)
                .toStdString());
    // Nobody writes the reference database while the program runs. Keeping its shared lock for the
    // whole run spares every coefficient lookup the lock, unlock, journal check and re-read of the
    // first page that SQLite otherwise pays per query (most of the recomputation time). Other
    // readers, other instances of the program included, are not held back.
    FDSQLite->exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    auto tag = FDSQLite->prepare(QStringLiteral("SELECT *  FROM tblNordavel "));
    if (!tag.step())
        throw InstallationError();
    const bool ok = tag.textValue(QStringLiteral("Gx_PROG"))
                            .compare(QLatin1String(ReferenceTagProgram), Qt::CaseInsensitive) == 0 &&
                    tag.textValue(QStringLiteral("Gx_Version"))
                            .compare(QLatin1String(ReferenceTagVersion), Qt::CaseInsensitive) == 0;
    if (!ok)
        throw InstallationError();
}

} // namespace gx
