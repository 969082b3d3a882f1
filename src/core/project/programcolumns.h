#pragma once

#include "core/catalogue/catalogueenums.h"

namespace gx
{

class TGxTavProject;

// Which columns of the measure and building tables a project's program shows. The reports and the
// windows' grids both ask here, so that they always agree.
struct TGxTavProgramColumns {
    // "Vocation" of a building: the buildings program (2 and 3).
    bool vocation = false;
    // "Portée de la mesure" (the "%" and "m²" of a measure): program 2.
    bool scope = false;
    // "Économies d’énergie" of each measure, and a building's admissible savings with its unit
    // support: program 3.
    bool savings = false;
    // "Horaire (h)": the program lets a measure override its annual hours.
    bool hoursOverride = false;

    static TGxTavProgramColumns For(const TGxTavProject &project);
};

} // namespace gx
