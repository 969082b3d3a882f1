#pragma once

#include "ui/controls/controloption.h"

#include <vector>

namespace gx::ui
{

class TGxFormCtrlOptions;

// A rule that imposes an option on the fields depending on it. This program configures none; the
// class carries only the current option and its dependants, so that the resolution takes a rule into
// account the way the fields expect.
class TGxProjectKindRule
{
public:
    TGxProjectKindRule() = default;
    ~TGxProjectKindRule();
    TGxProjectKindRule(const TGxProjectKindRule &) = delete;
    TGxProjectKindRule &operator=(const TGxProjectKindRule &) = delete;

    TGxControlOption Value() const { return FValue; }
    // A new value makes every dependant show its look again.
    void SetValue(TGxControlOption value);

private:
    friend class TGxFormCtrlOptions;

    void addDependant(TGxFormCtrlOptions *control);
    void removeDependant(TGxFormCtrlOptions *control);

    TGxControlOption FValue = TGxControlOption::coUndefined;
    std::vector<TGxFormCtrlOptions *> FDependants;
};

} // namespace gx::ui
