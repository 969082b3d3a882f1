#pragma once

#include <vector>

namespace gx
{
class TGxTavMesureInfo;
class TGxTavProject;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

// What the data pages need to know of the measure in preparation: the catalogue measure, the
// buildings that will receive it and the catalogue hours that the calculation gives it in the first
// of them (the hours override starts from, and returns to, these).
struct TWizardMeasure {
    const TGxTavProject *project = nullptr;
    const TGxTavMesureInfo *mesure = nullptr;
    std::vector<TGxTavSite *> sites;
    int horaire = 0;
};

} // namespace gx::ui
