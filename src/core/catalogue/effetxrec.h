#pragma once

#include "core/catalogue/catalogueenums.h"

namespace gx
{

// Cross-effect factors of lighting on the rest of the building, by source, space type and economy
// kind. Unset factors hold NaN; each catalogue level (program, vocation, measure) stores only what
// its database columns hold.
class TGxTavEffetXRec
{
public:
    TGxTavEffetXRec() { Init(); }
    void Init();
    // Source must be electric or combustible and the kind electric or combustible, else
    // std::out_of_range.
    void SetFor(TGxTavSource source, TGxTavTypeEspace espace, TGxTavTypeEconomie economie, double value);
    double GetFor(TGxTavSource source, TGxTavTypeEspace espace, TGxTavTypeEconomie economie) const;

private:
    double &cell(TGxTavSource source, TGxTavTypeEspace espace, TGxTavTypeEconomie economie);
    double FEFF[2][SpaceTypeCount][2];
};

} // namespace gx
