/*
 * Answers which support class a measure has for a program and nature, and forwards category
 * questions through the list the measure belongs to. A measure is active for a pair only when its
 * class entry is above 0.
 */
#include "core/catalogue/mesureinfo.h"

#include "core/catalogue/categoriemesureinfo.h"

#include <stdexcept>

namespace gx
{

TGxTavMesureInfo::TGxTavMesureInfo(TGxTavMesureList *list) : FLst(list)
{
    // The array has no initializer in the class; -1 makes a new measure inactive for every pair
    // until a class is set.
    for (auto &programme : FClasseAppui)
        for (int &classe : programme)
            classe = -1;
}

int TGxTavMesureInfo::ClasseAppui(TGxProgramme programme, TGxTavNature nature) const
{
    return FClasseAppui[programmeIndex(programme)][natureIndex(nature)];
}

void TGxTavMesureInfo::SetClasseAppui(TGxProgramme programme, TGxTavNature nature, int classeId)
{
    FClasseAppui[programmeIndex(programme)][natureIndex(nature)] = classeId;
}

const TGxTavCategorieMesureInfo &TGxTavMesureInfo::Categorie() const
{
    // Either link may be null: a measure built without a list, or a list without a category. The
    // accessors below inherit this exception.
    if (!FLst || !FLst->Categorie())
        throw std::logic_error("Mesure sans catégorie");
    return *FLst->Categorie();
}

int TGxTavMesureInfo::CategorieID() const
{
    return Categorie().ID;
}

QString TGxTavMesureInfo::CategorieDesc() const
{
    return Categorie().Nom;
}

QString TGxTavMesureInfo::GetCategorieFullDesc() const
{
    return Categorie().GetCategorieFullDesc();
}

bool TGxTavMesureInfo::IsActifFor(TGxProgramme programme, TGxTavNature nature) const
{
    return ClasseAppui(programme, nature) > 0;
}

} // namespace gx
