/*
 * Derives, from a use, a source and a nature, the text that identifies a group of buildings and
 * the text that describes it, and leaves an undefined source or nature out of both.
 */
#include "ui/dialogs/ajoutmesure/batimentgroupinfo.h"

#include "core/catalogue/vocationinfo.h"

namespace gx::ui
{

// Fkey is computed once here, and of xVoc just the address is kept, so the use must outlive the
// group.
TBatimentGroupInfo::TBatimentGroupInfo(const TGxTavVocationInfo &xVoc, TGxTavSource source,
                                       TGxTavNature nature)
    : Fkey(GetKey(xVoc, source, nature)), FxVocation(&xVoc), FSource(source), FNature(nature)
{
}

QString TBatimentGroupInfo::GetKey(const TGxTavVocationInfo &xVoc, TGxTavSource source, TGxTavNature nature)
{
    QString key = QString::number(xVoc.ID);
    if (source != TGxTavSource::tavsNonDefini)
        key += QLatin1Char('|') + sourceText(source);
    if (nature != TGxTavNature::tavnNonDefini)
        key += QLatin1Char('|') + natureText(nature);
    return key;
}

QString TBatimentGroupInfo::GetDesc() const
{
    QString desc = FxVocation->Nom;
    if (FSource != TGxTavSource::tavsNonDefini)
        desc += QStringLiteral(" - ") + sourceText(FSource);
    if (FNature != TGxTavNature::tavnNonDefini)
        desc += QStringLiteral(" - ") + natureText(FNature);
    return desc;
}

} // namespace gx::ui
