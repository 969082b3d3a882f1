#include "app/tavdm.h"

#include "app/morvdebuginfo.h"
#include "db/statement.h"

namespace gx
{

namespace
{
const TMorvDebugModule debugModule("tavdm.cpp");
}

TTavDM::TTavDM(const QString &referencePath, const QByteArray &password, TGxAppTavProgrammeMode mode)
    : FEdition(editionInfo(mode))
{
    FDSQLite = std::make_unique<db::Database>(referencePath, db::OpenMode::ReadOnly, password);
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
