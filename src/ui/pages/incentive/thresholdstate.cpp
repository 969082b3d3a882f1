#include "ui/pages/incentive/thresholdstate.h"

#include "core/catalogue/catalogue.h"
#include "core/project/calcnumbers.h"
#include "core/project/project.h"
#include "core/project/refusal.h"

#include <algorithm>

namespace gx::ui
{

ThresholdState computeThresholdState(const TGxTavProject &project)
{
    ThresholdState state;
    const TGxProgrammeInfoList &programs = project.Catalogue().ProgGxInfoList();
    const int mode = programs.Contains(project.GxProg()) ? programs.Get(project.GxProg()).FProgModeAdm : 0;
    if (mode != 1 && mode != 2) {
        state.label = QStringLiteral("Admissibilité ??");
        state.alarm = true;
        return state;
    }
    const double seuil = programs.Get(project.GxProg()).FProgSeuil;
    double total = 0;
    try {
        total = mode == 1 ? double(project.EconomiesAdmissiblesTotal()) : project.GetAppuiTotal();
    } catch (const TGxRefusal &refusal) {
        // A total beyond what the project's sums hold (a hundred thousand buildings): told on the
        // bar, never a crash of the window that shows it.
        state.label = refusal.message();
        state.alarm = true;
        return state;
    }
    // A threshold of 0 is reached by any total that is not negative.
    const double percent =
        seuil > 0 ? roundHalfEven(static_cast<long double>(total) / seuil * 100) : (total >= 0 ? 100 : 0);
    state.percent = static_cast<int>(std::clamp(percent, 0.0, 100.0));
    state.label = project.GetSeuilAdmissibiliteString();
    state.alarm = !project.GetIsAdmissible();
    return state;
}

} // namespace gx::ui
