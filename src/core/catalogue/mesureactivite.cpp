/*
 * Decides whether a measure can be offered for a site under a program. The support class is tested
 * first, then the calculation mode decides whether a reserved vocation excludes the measure and
 * whether coefficient rows must exist. Those rows are sought through the catalogue, reached from
 * the measure's category.
 */
#include "core/catalogue/catalogue.h"
#include "core/catalogue/mesureinfo.h"
#include "core/project/site.h"

#include <stdexcept>

namespace gx
{

namespace
{

TGxTavCoefficientQueries &coefficientsOf(const TGxTavMesureInfo &mesure)
{
    TGxTavCategorieMesureList *list = mesure.Categorie().SubCat();
    if (!list || !list->Catalogue())
        throw std::logic_error("Mesure hors catalogue");
    return list->Catalogue()->Coefficients();
}

bool hasCoefficients(const TGxTavMesureInfo &mesure, TGxTavCoefficientQueries::Table table,
                     const TGxTavSite &site, double area)
{
    TGxTavCoefficientQueries::Key key;
    key.mesureId = mesure.ID;
    key.natureId = static_cast<int>(site.Nature);
    key.sourceId = static_cast<int>(site.Source);
    key.vocationId = site.VocationCalculID();
    key.area = area;
    return coefficientsOf(mesure).Exists(table, key);
}

} // namespace

bool TGxTavMesureInfo::IsActifFor(TGxProgramme programme, const TGxTavSite &site) const
{
    // Comes before the mode switch, so a measure without a positive support class costs no query
    // and its mode is not examined.
    if (ClasseAppui(programme, site.Nature) <= 0)
        return false;
    const bool reserved = site.VocationCalculID() == VocationReservee;
    using Table = TGxTavCoefficientQueries::Table;
    switch (SaisiInfo.FModeCalcul) {
    case 1:
        // An envelope measure is offered whatever the area: its rows are looked up again with the
        // entered area when it is computed.
        return !reserved && hasCoefficients(*this, Table::EnvTherm, site, 0);
    case 2:
        // Here the site's area counts: one above the largest matching bracket makes the measure
        // inactive.
        return !reserved && hasCoefficients(*this, Table::CVCA, site, site.Area);
    case 3:
    case 4:
    case 7:
        return !reserved;
    case 5:
    case 6:
    case 8:
    case 9:
        // These modes accept even a reserved vocation.
        return true;
    case 10:
    case 11:
    case 12:
        return !reserved && hasCoefficients(*this, Table::Refrigeration, site, site.Area);
    default:
        // Reached for a mode outside 1 to 12.
        throw std::runtime_error("Error Message");
    }
}

} // namespace gx
