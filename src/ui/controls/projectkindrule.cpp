/*
 * Passes a rule's option on to the fields that depend on it. The link runs both ways, the rule
 * listing its controls and a control pointing back through FProjectRule, so whichever is destroyed
 * first has to undo it.
 */
#include "ui/controls/projectkindrule.h"

#include "ui/controls/formctrl.h"

#include <algorithm>

namespace gx::ui
{

TGxProjectKindRule::~TGxProjectKindRule()
{
    // Fields that outlive their rule forget it.
    for (TGxFormCtrlOptions *control : FDependants)
        control->FProjectRule = nullptr;
}

void TGxProjectKindRule::SetValue(TGxControlOption value)
{
    if (value == FValue)
        return;
    FValue = value;
    // A copy, so that an UpdateVisual that adds or removes a dependant does not invalidate the
    // loop.
    const std::vector<TGxFormCtrlOptions *> dependants = FDependants;
    for (TGxFormCtrlOptions *control : dependants)
        control->UpdateVisual();
}

void TGxProjectKindRule::addDependant(TGxFormCtrlOptions *control)
{
    // One entry per control, so that a repeated add does not make SetValue refresh it twice.
    if (std::find(FDependants.begin(), FDependants.end(), control) == FDependants.end())
        FDependants.push_back(control);
}

void TGxProjectKindRule::removeDependant(TGxFormCtrlOptions *control)
{
    FDependants.erase(std::remove(FDependants.begin(), FDependants.end(), control), FDependants.end());
}

} // namespace gx::ui
