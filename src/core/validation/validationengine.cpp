#include "core/validation/validationengine.h"

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"

#include <set>
#include <vector>

namespace gx
{

namespace
{
constexpr int PorteeBatiment = 1;
constexpr int PorteeProjet = 2;
} // namespace

void RunValidationRules(TGxTavProject &project)
{
    project.ValidList().Clear();
    for (const auto &site : project.Sites())
        site->ValidList().Clear();

    const std::vector<const TGxTavValidationInfo *> rules =
        project.Catalogue().ListeValidation().GetEnumerator();
    // Building by building, every building rule, then what the building's measures name for the
    // project's rules: the building's measures are read from memory once and serve every rule from
    // the cache. Rule by rule, a large project was read again from memory for each rule.
    std::set<int> referencedNos;
    for (const auto &site : project.Sites()) {
        for (const TGxTavValidationInfo *rule : rules)
            if (rule->FPortee == PorteeBatiment)
                rule->CheckForSite(project, *site);
        for (const TGxTavMesureImplantee *m : site->MesureImplantee().Values())
            referencedNos.insert(
                m->MesureInfo->SaisiInfo.GetValidation(TGxTavTypeValidationMesure::tvmProjet));
    }
    for (const TGxTavValidationInfo *rule : rules)
        if (rule->FPortee == PorteeProjet)
            rule->CheckForProjet(project, referencedNos);
}

} // namespace gx
