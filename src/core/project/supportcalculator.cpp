// Financial support of buildings and of the project, in whole dollars rounded halves to even.

#include "core/project/calcnumbers.h"
#include "core/project/project.h"
#include "core/project/site.h"

namespace gx
{

double TGxTavSite::GetAppuiTotal() const
{
    double appui = 0;
    switch (FxProj->GxProg()) {
    case 1:
    case 2: {
        // Prescriptive parts: each measure at the rate of its own support class.
        std::vector<double> measures;
        for (const auto *m : FMesureImplantee.InIdentityOrder())
            measures.push_back(m->GetAppui());
        appui = orderIndependentSum(std::move(measures));
        break;
    }
    case 3:
        // Custom part: the building's admissible savings at its base rate plus bonification.
        appui = GetEconomiesAdmissibles() * GetkWHAppui();
        break;
    default:
        break;
    }
    return roundHalfEven(appui);
}

double TGxTavProject::GetAppuiTotal() const
{
    double total = 0;
    for (const auto &site : FSites)
        total += site->GetAppuiTotal();
    return roundHalfEven(total);
}

int TGxTavProject::EconomiesAdmissiblesTotal() const
{
    int total = 0;
    for (const auto &site : FSites)
        total = checkedAdd(total, site->GetEconomiesAdmissibles());
    return total;
}

} // namespace gx
