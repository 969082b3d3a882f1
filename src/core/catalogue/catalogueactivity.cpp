/*
 * Marks which measures and categories are available, deriving a category's flags from its
 * measures. One pass, run by the loader once the measures are in, fills the table FTypeActif by
 * program and nature; the other sets CurrentlyActive for one program and one site. Both clear the
 * old flags first, then flag a category's whole lineage as soon as one of its measures qualifies.
 */
#include "core/catalogue/catalogue.h"

#include "core/project/project.h"
#include "core/project/site.h"

namespace gx
{

namespace
{

constexpr TGxTavNature Natures[] = {TGxTavNature::tavnNouveauBatiment, TGxTavNature::tavnBatimentExistant};

} // namespace

void TGxTavCatalogue::ComputeTypeActif()
{
    for (TGxTavCategorieMesureInfo *categorie : FLstCategorieMesure.Values())
        for (auto &programme : categorie->FTypeActif)
            for (bool &flag : programme)
                flag = false;
    for (TGxTavCategorieMesureInfo *categorie : FLstCategorieMesure.Values()) {
        for (const TGxTavMesureInfo *mesure : categorie->Mesures().Values()) {
            for (TGxProgramme programme = 1; programme <= 3; ++programme) {
                for (TGxTavNature nature : Natures) {
                    // The second test saves work: after the clearing above, a flag can only be
                    // true because a lineage walk in this pass has set it.
                    if (!mesure->IsActifFor(programme, nature) || categorie->IsActifFor(programme, nature))
                        continue;
                    // For program 2 and an existing building this sets FTypeActif[1][1] on each
                    // node.
                    for (TGxTavCategorieMesureInfo *node : FLstCategorieMesure.Lineage(*categorie))
                        node->FTypeActif[programmeIndex(programme)][natureIndex(nature)] = true;
                }
            }
        }
    }
}

void TGxTavCatalogue::ReInitChoixAjoutMesure(const TGxTavProject &project, const TGxTavSite &site, int)
{
    ReInitChoixAjoutMesure(project.GxProg(), site);
}

void TGxTavCatalogue::ReInitChoixAjoutMesure(TGxProgramme programme, const TGxTavSite &site)
{
    const std::vector<TGxTavCategorieMesureInfo *> categories = FLstCategorieMesure.Values();
    for (TGxTavCategorieMesureInfo *categorie : categories) {
        categorie->CurrentlyActive = false;
        for (TGxTavMesureInfo *mesure : categorie->Mesures().Values())
            mesure->CurrentlyActive = false;
    }
    // Clearing must be finished before this loop starts. A lineage can reach categories placed
    // later in the list, and clearing them on arrival would wipe a flag just raised.
    for (TGxTavCategorieMesureInfo *categorie : categories) {
        for (TGxTavMesureInfo *mesure : categorie->Mesures().Values()) {
            mesure->CurrentlyActive = mesure->IsActifFor(programme, site);
            if (!mesure->CurrentlyActive || categorie->CurrentlyActive)
                continue;
            for (TGxTavCategorieMesureInfo *node : FLstCategorieMesure.Lineage(*categorie))
                node->CurrentlyActive = true;
        }
    }
}

} // namespace gx
