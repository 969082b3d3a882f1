#pragma once

#include "ui/controls/enumset.h"

#include <QtGlobal>

namespace gx::ui
{

// How a field is presented. The declared order is the bit of each value in TGxControlOptions.
enum class TGxControlOption {
    coUndefined = 0,
    coInexistant = 1,
    coNormal = 2,
    coDeleted = 3,
    coHidden = 4,
    coFreezed = 5,
    coNotUsed = 6,
    coPrescribed = 7,
    coToBeCompute = 8,
    coComputed = 9,
    coError = 10,
};

using TGxControlOptions = TGxEnumSet<TGxControlOption, quint16>;

// Turns a control's options, the option its container passes down and the value of its rule into the
// one option whose look it shows: the first candidate, by priority, that is not excluded and is in
// the set or equal to the inherited or the rule option; coNormal when none is.
TGxControlOption ResolveControlOption(TGxControlOptions options, TGxControlOption inherited,
                                      TGxControlOption rule, TGxControlOptions excluded = {});

// The option's name as written in code, for test and debug output.
const char *ControlOptionName(TGxControlOption option);

} // namespace gx::ui
