/*
 * Lets a category find its parent, full path and availability through the list that owns it;
 * without a list it has no parent and its path is its own name.
 */
#include "core/catalogue/categoriemesureinfo.h"

#include <QStringList>

#include <algorithm>

namespace gx
{

TGxTavCategorieMesureInfo::TGxTavCategorieMesureInfo(TGxTavCategorieMesureList *owner)
    : FMesures(this), FLst(owner)
{
}

const TGxTavCategorieMesureInfo *TGxTavCategorieMesureInfo::Parent() const
{
    if (ParentCatID <= 0 || !FLst)
        return nullptr;
    return &FLst->Get(ParentCatID);
}

QString TGxTavCategorieMesureInfo::GetCategorieFullDesc() const
{
    if (!FLst)
        return Nom;
    // The path is built once and kept, so later changes to a name or parent do not show.
    if (!FFullDesc) {
        QStringList names;
        // Prepending reverses the lineage: Lampes, then Eclairage, reads "Eclairage >> Lampes".
        for (const TGxTavCategorieMesureInfo *categorie : FLst->Lineage(*this))
            names.prepend(categorie->Nom);
        FFullDesc = names.join(QStringLiteral(" >> "));
    }
    return *FFullDesc;
}

bool TGxTavCategorieMesureInfo::IsActifFor(TGxProgramme programme, TGxTavNature nature) const
{
    return FTypeActif[programmeIndex(programme)][natureIndex(nature)];
}

} // namespace gx
