#pragma once

#include <vector>

namespace gx::ui
{

// One context number that a window gives one of its controls (the "helpContext" property, see
// showhelp.h), with what carries it. Every number here must open a topic of the user guide; the
// tests check it against the compiled guide. The bonification items of the catalogue carry their
// own numbers (HelpID), checked the same way from the bundled catalogue.
struct HelpContext {
    int id;
    const char *carrier;
};

const std::vector<HelpContext> &HelpContexts();

} // namespace gx::ui
