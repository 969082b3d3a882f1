/*
 * Compares two measure entries field by field; a field added to the struct must be added here too.
 */
#include "core/project/measureentry.h"

#include <algorithm>
#include <iterator>

namespace gx
{

bool TGxTavMeasureEntry::operator==(const TGxTavMeasureEntry &o) const
{
    // Numbers are compared exactly, without tolerance, and the consumption table is walked as one
    // flat run of doubles.
    return SaisiValeur == o.SaisiValeur && Quantite == o.Quantite && DescModele == o.DescModele &&
           ModeSaisiConsBrut == o.ModeSaisiConsBrut && HoraireOverride == o.HoraireOverride &&
           HoraireAnnuelOverride == o.HoraireAnnuelOverride && HoraireJust == o.HoraireJust &&
           TypeEspace == o.TypeEspace && IsDLCPremium == o.IsDLCPremium &&
           std::equal(&Consommation[0][0], &Consommation[0][0] + std::size(Consommation) * 2,
                      &o.Consommation[0][0]);
}

} // namespace gx
