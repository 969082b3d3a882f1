/*
 * Derives from the project's program code which optional columns are shown; three flags compare
 * the code with fixed values, the fourth asks the catalogue.
 */
#include "core/project/programcolumns.h"

#include "core/catalogue/catalogue.h"
#include "core/catalogue/programmeinfo.h"
#include "core/project/project.h"

namespace gx
{

TGxTavProgramColumns TGxTavProgramColumns::For(const TGxTavProject &project)
{
    const TGxProgramme programme = project.GxProg();
    TGxTavProgramColumns columns;
    columns.vocation = programme != 1;
    columns.scope = programme == 2;
    columns.savings = programme == 3;
    const TGxProgrammeInfoList &programmes = project.Catalogue().ProgGxInfoList();
    // Contains comes first, so an unlisted code gives false without calling Get.
    columns.hoursOverride = programmes.Contains(programme) && programmes.Get(programme).FCanOverrideHoraire;
    return columns;
}

} // namespace gx
