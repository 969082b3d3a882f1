#pragma once

#include "core/catalogue/catalogueenums.h"

#include <cstdint>
#include <set>

namespace gx
{

class TGxTavProject;

namespace bench
{

// What a generated project holds, for the summary and for checks that the generator still reaches
// every calculation mode.
struct GeneratedProjectInfo {
    int buildings = 0;
    int measures = 0;
    std::set<int> modes;     // calculation modes of the measures added
    int coefficientRows = 0; // measures whose savings came from a coefficient lookup
};

// Fills an empty project with realistic content over the bundled catalogue, the same for the same
// seed: buildings of both natures and sources, uses and areas of the program's range, each with
// measuresPerBuilding measures taken in turn from every calculation mode the building is offered
// (coefficient lookups included), with entries inside the catalogue's bounds, options, control
// modes, space types, overridden hours, entered consumptions and bonification items. Every measure
// is computed as it is added, as in the program. Throws std::runtime_error when the catalogue
// cannot supply a measure for a building.
GeneratedProjectInfo GenerateProject(TGxTavProject &project, TGxProgramme programme, int buildings,
                                     int measuresPerBuilding, std::uint32_t seed);

} // namespace bench
} // namespace gx
