/*
 * Reduces the options that reach a field from three sources to the single one it shows, and gives
 * options a printable name. ResolveControlOption walks a fixed priority list and stops at the
 * first option that is present and not excluded, so the order of that list settles conflicts.
 */
#include "ui/controls/controloption.h"

namespace gx::ui
{

TGxControlOption ResolveControlOption(TGxControlOptions options, TGxControlOption inherited,
                                      TGxControlOption rule, TGxControlOptions excluded)
{
    using O = TGxControlOption;
    // Whatever hides a field beats whatever merely restricts it.
    static constexpr O priority[] = {O::coDeleted,    O::coHidden,   O::coNotUsed,    O::coFreezed,
                                     O::coPrescribed, O::coComputed, O::coToBeCompute};
    // With {coFreezed, coToBeCompute} the walk stops at coFreezed; the same set with coFreezed
    // excluded goes on to coToBeCompute. An exclusion applies to all three sources, not just to
    // the set.
    for (O candidate : priority) {
        if (excluded.contains(candidate))
            continue;
        if (options.contains(candidate) || inherited == candidate || rule == candidate)
            return candidate;
    }
    return O::coNormal;
}

const char *ControlOptionName(TGxControlOption option)
{
    switch (option) {
    case TGxControlOption::coUndefined:
        return "coUndefined";
    case TGxControlOption::coInexistant:
        return "coInexistant";
    case TGxControlOption::coNormal:
        return "coNormal";
    case TGxControlOption::coDeleted:
        return "coDeleted";
    case TGxControlOption::coHidden:
        return "coHidden";
    case TGxControlOption::coFreezed:
        return "coFreezed";
    case TGxControlOption::coNotUsed:
        return "coNotUsed";
    case TGxControlOption::coPrescribed:
        return "coPrescribed";
    case TGxControlOption::coToBeCompute:
        return "coToBeCompute";
    case TGxControlOption::coComputed:
        return "coComputed";
    case TGxControlOption::coError:
        return "coError";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

} // namespace gx::ui
