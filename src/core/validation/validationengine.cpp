#include "validation/validationengine.h"

#include "catalogue/catalogue.h"
#include "project/project.h"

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

    // Each building takes every building rule in turn while its measures are at hand, rather than
    // each rule walking every building: the results are the same (kept by rule), and a large project
    // is read once instead of once per rule. The first unsupported rule code still stops the run.
    const std::vector<const TGxTavValidationInfo *> rules =
        project.Catalogue().ListeValidation().GetEnumerator();
    for (const auto &site : project.Sites())
        for (const TGxTavValidationInfo *rule : rules)
            if (rule->FPortee == PorteeBatiment)
                rule->CheckForSite(project, *site);
    for (const TGxTavValidationInfo *rule : rules)
        if (rule->FPortee == PorteeProjet)
            rule->CheckForProjet(project);
}

} // namespace gx
