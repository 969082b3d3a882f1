/*
 * Keeps cross-effect factors in a three-dimensional table that starts out filled with NaN. Reads
 * and writes both go through cell, which checks the indexes and maps them to a position.
 */
#include "core/catalogue/effetxrec.h"

#include <cmath>
#include <stdexcept>

namespace gx
{

void TGxTavEffetXRec::Init()
{
    for (auto &source : FEFF)
        for (auto &espace : source)
            for (double &factor : espace)
                factor = std::nan("");
}

double &TGxTavEffetXRec::cell(TGxTavSource source, TGxTavTypeEspace espace, TGxTavTypeEconomie economie)
{
    const int s = static_cast<int>(source);
    const int e = static_cast<int>(espace);
    const int k = static_cast<int>(economie);
    // Sources are numbered from 1 and the other two indexes from 0, hence the different lower
    // bounds and the s - 1 below: source 2 uses the second block.
    if (s < 1 || s > 2 || e < 0 || e >= SpaceTypeCount || k < 0 || k > 1)
        throw std::out_of_range("Effet croisé hors limites");
    return FEFF[s - 1][e][k];
}

void TGxTavEffetXRec::SetFor(TGxTavSource source, TGxTavTypeEspace espace, TGxTavTypeEconomie economie,
                             double value)
{
    cell(source, espace, economie) = value;
}

double TGxTavEffetXRec::GetFor(TGxTavSource source, TGxTavTypeEspace espace,
                               TGxTavTypeEconomie economie) const
{
    // The cast lets reading share the bounds check of writing; the factor is returned by value.
    return const_cast<TGxTavEffetXRec *>(this)->cell(source, espace, economie);
}

} // namespace gx
