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
    auto tag = FDSQLite->prepare(QStringLiteral("SELECT *  FROM tblNordavel "));
    if (!tag.step())
        throw InstallationError();
    const bool ok =
        tag.textValue(QStringLiteral("Gx_PROG")).compare(QLatin1String("Gx-Tav"), Qt::CaseInsensitive) == 0 &&
        tag.textValue(QStringLiteral("Gx_Version")).compare(QLatin1String("1.0"), Qt::CaseInsensitive) == 0;
    if (!ok)
        throw InstallationError();
}

} // namespace gx
