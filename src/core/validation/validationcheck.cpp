// Evaluation of the catalogue's validation rules on a building or on the project.
#include "core/catalogue/catalogue.h"
#include "core/catalogue/validationinfo.h"
#include "core/project/cumulcat.h"
#include "core/project/project.h"

#include <map>
#include <stdexcept>

namespace gx
{

namespace
{

// Catalogue measure ID of the whole-building simulation of a new building.
constexpr int MesureSimulationNouveauBatiment = 500001;

TGxTavValidationInfoWithInfo &resultFor(const TGxTavValidationInfo &rule, TGxTavSite &site,
                                        TGxTavValidationInfoWithInfo *&result)
{
    if (!result)
        result =
            &site.ValidList().Add(rule.No(), std::make_unique<TGxTavValidationInfoWithInfo>(&rule, &site));
    return *result;
}

double sumRuleLimit(const TGxTavValidationInfo &rule, const TGxTavSite &site)
{
    switch (rule.FCode) {
    case 1:
        return 100;
    case 2:
        return site.Area;
    default:
        return rule.Param();
    }
}

// Codes 1, 2 and 3: entered values of the measures (and categories) that refer to the rule must not
// exceed the limit.
void checkSums(const TGxTavValidationInfo &rule, TGxTavProject &project, TGxTavSite &site)
{
    const auto measures = site.MesureImplantee().Values();
    std::map<int, double> measureSums;
    std::map<int, double> categorySums;
    TCumulCatDict cumul;
    for (const auto *m : measures) {
        const auto &info = *m->MesureInfo;
        if (info.SaisiInfo.GetValidation(TGxTavTypeValidationMesure::tvmMesure) == rule.No())
            measureSums[info.ID] = 0;
        if (info.SaisiInfo.GetValidation(TGxTavTypeValidationMesure::tvmGroupe) == rule.No()) {
            categorySums[info.CategorieID()] = 0;
            cumul.DoInit(info.CategorieID());
        }
    }
    // Most rules name none of a building's measures, and most measures are named by no rule: the
    // entered value lies in another part of the measure's memory than its catalogue measure, so it is
    // read only for the measures the rule sums. On a large project every measure read is one more
    // read from main memory, the project being too large to stay in the processor's cache.
    if (measureSums.empty() && categorySums.empty())
        return;
    for (const auto *m : measures) {
        const auto &info = *m->MesureInfo;
        const auto measureSum = measureSums.find(info.ID);
        const auto categorySum = info.SaisiInfo.GetValidation(TGxTavTypeValidationMesure::tvmGroupe) != 0
                                     ? categorySums.find(info.CategorieID())
                                     : categorySums.end();
        if (measureSum == measureSums.end() && categorySum == categorySums.end())
            continue;
        const double v = m->SaisiValeur;
        if (measureSum != measureSums.end())
            measureSum->second += v;
        if (categorySum != categorySums.end()) {
            categorySum->second += v;
            cumul.DoAdd(info.CategorieID(), info.ID, v);
        }
    }
    const double limit = sumRuleLimit(rule, site);
    if (!(limit > 0))
        return;
    const auto &categories = project.Catalogue().CategorieMesure();
    TGxTavValidationInfoWithInfo *result = nullptr;
    for (const auto &[mesureId, sum] : measureSums)
        if (sum > limit)
            resultFor(rule, site, result).ListItem().Ajoute(categories.FindMesureByID(mesureId), sum, limit);
    for (const auto &[categoryId, sum] : categorySums) {
        const TCumulCat *c = cumul.Find(categoryId);
        if (sum > limit && c && !c->OnlyOnMeasure())
            resultFor(rule, site, result).ListItem().Ajoute(&categories.Get(categoryId), sum, limit);
    }
}

} // namespace

bool TGxTavValidationInfo::CheckForSite(TGxTavProject &xProj, TGxTavSite &xSite) const
{
    TGxTavValidationInfoWithInfo *result = nullptr;
    switch (FCode) {
    case 1:
    case 2:
    case 3:
        checkSums(*this, xProj, xSite);
        break;
    case 6:
        if (xSite.MesureImplantee().Count() == 0)
            resultFor(*this, xSite, result);
        break;
    case 7: {
        if (xProj.GxProg() != 3 || !xSite.IsNouveau())
            break;
        bool found = false;
        for (const auto *m : xSite.MesureImplantee().Values())
            found = found || m->MesureInfo->ID == MesureSimulationNouveauBatiment;
        if (!found)
            resultFor(*this, xSite, result);
        break;
    }
    default:
        throw std::runtime_error(" Missing CheckForSite for " + std::to_string(FCode));
    }
    return !xSite.ValidList().Contains(No());
}

bool TGxTavValidationInfo::CheckForProjet(TGxTavProject &xProj, const std::set<int> &referencedNos) const
{
    if (referencedNos.count(No()) == 0)
        return true;
    xProj.ValidList().Add(ID(), std::make_unique<TGxTavValidationInfoWithInfo>(this, nullptr));
    return false;
}

} // namespace gx
