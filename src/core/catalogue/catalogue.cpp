#include "core/catalogue/catalogue.h"

#include "core/catalogue/catalogueloader.h"
#include "core/format/textcompare.h"
#include "core/project/site.h"

#include <cmath>
#include <stdexcept>

namespace gx
{

TGxTavCatalogue::TGxTavCatalogue(db::Database &reference)
    : FReference(reference), FLstCategorieMesure(this),
      FCoefficients(std::make_unique<TGxTavCoefficientQueries>(reference))
{
}

TGxTavCatalogue::~TGxTavCatalogue() = default;

void TGxTavCatalogue::Initialize()
{
    FSortKeys.clear();
    try {
        TGxTavCatalogueLoader(*this, FReference).Load();
    } catch (const std::exception &e) {
        throw std::runtime_error(std::string("Erreur d'initialisation de Tav-Database : ") + e.what());
    }
}

int TGxTavCatalogue::MesureSortKey::compare(const MesureSortKey &other) const
{
    return compareFrenchText(text, folded, other.text, other.folded);
}

const TGxTavCatalogue::MesureSortKey &TGxTavCatalogue::SortKeyOf(const TGxTavMesureInfo &mesure) const
{
    auto known = FSortKeys.find(&mesure);
    if (known == FSortKeys.end()) {
        const QString text = mesure.GetCategorieFullDesc() + mesure.Nom;
        known = FSortKeys.emplace(&mesure, MesureSortKey{text, foldFrenchText(text)}).first;
    }
    return known->second;
}

const TGxTavGrilleAppui &TGxTavCatalogue::GetGrilleAppui(TGxTavNature nature) const
{
    return FGrillesAppui[natureIndex(nature)];
}

double TGxTavCatalogue::EffetCroise(const TGxTavMesureInfo &mesure, TGxProgramme programme,
                                    TGxTavSource source, int vocationCalculId, TGxTavTypeEspace espace,
                                    TGxTavTypeEconomie economie) const
{
    double factor = mesure.FEffetX.GetFor(source, espace, economie);
    if (std::isnan(factor) && programme != 1)
        factor = FLstVoc.Get(vocationCalculId).FEffetX.GetFor(source, espace, economie);
    if (std::isnan(factor))
        factor = FProgGxInfoList.Get(programme).EffetsX.GetFor(source, espace, economie);
    if (!std::isnan(factor))
        return factor;
    // The reference database has no combustible column for all-electric buildings: no effect on
    // fuels there.
    if (source == TGxTavSource::tavsElectrique && economie == TGxTavTypeEconomie::tavteCombustible)
        return 0;
    const QString kind = economie == TGxTavTypeEconomie::tavteElectrique ? QStringLiteral("électrique")
                                                                         : QStringLiteral("combustible");
    throw std::runtime_error(
        QStringLiteral("Effet croisé %1 introuvable pour la mesure %2 « %3 » (source : %4, "
                       "type d'espace : %5)")
            .arg(kind)
            .arg(mesure.ID)
            .arg(mesure.Nom, sourceText(source), typeEspaceText(espace))
            .toStdString());
}

double TGxTavCatalogue::EffetCroise(const TGxTavMesureInfo &mesure, TGxProgramme programme,
                                    const TGxTavSite &site, TGxTavTypeEspace espace,
                                    TGxTavTypeEconomie economie) const
{
    return EffetCroise(mesure, programme, site.Source, site.VocationCalculID(), espace, economie);
}

} // namespace gx
