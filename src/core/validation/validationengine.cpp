#include "core/validation/validationengine.h"

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"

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

    for (const TGxTavValidationInfo *rule : project.Catalogue().ListeValidation().GetEnumerator()) {
        if (rule->FPortee == PorteeBatiment) {
            for (const auto &site : project.Sites())
                rule->CheckForSite(project, *site);
        } else if (rule->FPortee == PorteeProjet) {
            rule->CheckForProjet(project);
        }
    }
}

} // namespace gx
