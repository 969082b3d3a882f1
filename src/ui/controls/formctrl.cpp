/*
 * Keeps a field's option state and its link to a project rule. A changed set is stored, announced
 * to the derived class and then shown through UpdateVisual; the Boolean setters take the same path
 * through setMember.
 */
#include "ui/controls/formctrl.h"

#include "ui/controls/projectkindrule.h"

namespace gx::ui
{

TGxFormCtrlOptions::~TGxFormCtrlOptions()
{
    // The rule keeps a pointer to this object, which must not outlive it.
    if (FProjectRule)
        FProjectRule->removeDependant(this);
}

void TGxFormCtrlOptions::SetControlOptions(TGxControlOptions options)
{
    if (options == FControlOptions)
        return;
    FControlOptions = options;
    // The set is stored first because the hook may read it back, as TGxdxEdit does.
    ControlOptionsAssigned();
    UpdateVisual();
}

void TGxFormCtrlOptions::SetProjectRule(TGxProjectKindRule *rule)
{
    if (rule == FProjectRule)
        return;
    if (FProjectRule)
        FProjectRule->removeDependant(this);
    FProjectRule = rule;
    if (FProjectRule)
        FProjectRule->addDependant(this);
}

TGxControlOption TGxFormCtrlOptions::ResolveOwnOption(TGxControlOptions excluded) const
{
    // coUndefined is not among the priority candidates, so a missing rule has no influence.
    const TGxControlOption ruleOption = FProjectRule ? FProjectRule->Value() : TGxControlOption::coUndefined;
    return ResolveControlOption(FControlOptions, FControlOptionByAncestors, ruleOption, excluded);
}

void TGxFormCtrlOptions::setMember(TGxControlOption option, bool on)
{
    SetControlOptions(on ? FControlOptions.with(option) : FControlOptions.without(option));
}

} // namespace gx::ui
