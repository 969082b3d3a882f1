#pragma once

#include "core/project/measureinputs.h"

#include <utility>
#include <vector>

namespace gx
{

class ProjectDocument;
class TGxTavMesureImplantee;
class TGxTavSite;

// The accepted rows of an inventory added to the document as one step that, like an addition from the
// window, also clears the declaration of step 3; the views hear of the measures once. All or nothing:
// when the model refuses a row (its message goes through the project's dialog service), nothing stays
// added, nothing is left to redo, and the result is empty.
std::vector<TGxTavMesureImplantee *>
ImportMeasures(ProjectDocument &document,
               const std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> &perSite);

} // namespace gx
