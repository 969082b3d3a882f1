#pragma once

#include <QString>

namespace gx
{
class TGxTavProject;
}

namespace gx::ui
{

// What the threshold bar of step 2 shows: the share of the program's minimum that the project
// reaches (0 to 100), the threshold as text, and whether the text is drawn as an alarm (red).
struct ThresholdState {
    int percent = 0;
    QString label;
    bool alarm = false;
};

// Never throws: an admissibility mode other than 1 or 2 gives the label "Admissibilité ??" with the
// alarm on and an empty bar.
ThresholdState computeThresholdState(const TGxTavProject &project);

} // namespace gx::ui
