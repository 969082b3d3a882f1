/*
 * Loads the reference catalogue through TGxTavCatalogueLoader, then answers lookups on it: sort
 * keys of measures, support grids and cross-effect factors. Sort keys are built on first request
 * and kept in FSortKeys, a mutable map, so even the const SortKeyOf may write to the object.
 * Cross-effect factors are searched from the most specific level to the most general, NaN meaning
 * that a level holds none.
 */
#include "core/catalogue/catalogue.h"

#include "core/catalogue/catalogueloader.h"
#include "core/format/textcompare.h"
#include "core/project/site.h"

#include <algorithm>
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
    // Keys are indexed by the address of a measure, so those made before a reload must not be
    // matched with the measures it brings in.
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

namespace
{

TGxTavCatalogue::MesureSortKey sortKeyOf(const TGxTavMesureInfo &mesure)
{
    const QString text = mesure.GetCategorieFullDesc() + mesure.Nom;
    return {text, foldFrenchText(text)};
}

} // namespace

const TGxTavCatalogue::MesureSortKey &TGxTavCatalogue::SortKeyOf(const TGxTavMesureInfo &mesure) const
{
    const auto known = FSortKeys.find(&mesure);
    if (known != FSortKeys.end())
        return known->second;
    // The keys of every measure of the catalogue at the first call, so that the ranks are given once;
    // a measure that is not in the catalogue's categories gets its key later, and every rank again.
    if (FSortKeys.empty()) {
        for (const TGxTavCategorieMesureInfo *category : FLstCategorieMesure.Values())
            for (const TGxTavMesureInfo *inCategory : category->Mesures().Values())
                FSortKeys.emplace(inCategory, sortKeyOf(*inCategory));
    }
    // try_emplace keeps a key that the loop above has just made. Map entries do not move when
    // others are added, so references returned earlier stay valid, though the rank they show may
    // change with the new ranking.
    const MesureSortKey &key = FSortKeys.try_emplace(&mesure, sortKeyOf(mesure)).first->second;
    RankSortKeys();
    return key;
}

void TGxTavCatalogue::RankSortKeys() const
{
    std::vector<MesureSortKey *> keys;
    keys.reserve(FSortKeys.size());
    for (auto &entry : FSortKeys)
        keys.push_back(&entry.second);
    // Pointers are sorted because the keys must stay in their map entries, where the ranks are
    // then written.
    std::sort(keys.begin(), keys.end(),
              [](const MesureSortKey *a, const MesureSortKey *b) { return a->compare(*b) < 0; });
    int rank = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // After the sort, neighbours are either equal or rising, and the rank grows only on a
        // rise: the keys a, a, b get 0, 0, 1.
        if (i > 0 && keys[i - 1]->compare(*keys[i]) < 0)
            ++rank;
        keys[i]->rank = rank;
    }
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
    // Program 1 skips the calculation use. With no factor on the measure, 0.9 on the use and 1.1
    // on the program, program 2 gets 0.9 and program 1 gets 1.1.
    if (std::isnan(factor) && programme != 1)
        factor = FLstVoc.Get(vocationCalculId).FEffetX.GetFor(source, espace, economie);
    if (std::isnan(factor))
        factor = FProgGxInfoList.Get(programme).EffetsX.GetFor(source, espace, economie);
    // The test is for NaN and not for zero, since 0 is a valid factor that ends the search.
    if (!std::isnan(factor))
        return factor;
    // The reference database has no combustible column for all-electric buildings: no effect on
    // fuels there.
    if (source == TGxTavSource::tavsElectrique && economie == TGxTavTypeEconomie::tavteCombustible)
        return 0;
    const QString kind = economie == TGxTavTypeEconomie::tavteElectrique ? QStringLiteral("électrique")
                                                                         : QStringLiteral("combustible");
    // The last three texts go into one arg call, so that a "%4" inside a measure's name is not
    // taken for a placeholder.
    throw std::runtime_error(
        QStringLiteral("Effet croisé %1 introuvable pour la mesure %2 « %3 » (source : %4, "
                       "type d'espace : %5)")
            .arg(kind)
            .arg(mesure.ID)
            .arg(mesure.Nom, sourceText(source), typeEspaceText(espace))
            .toStdString());
}

// Takes the source and the calculation use from the building, so that both overloads follow the
// same search order.
double TGxTavCatalogue::EffetCroise(const TGxTavMesureInfo &mesure, TGxProgramme programme,
                                    const TGxTavSite &site, TGxTavTypeEspace espace,
                                    TGxTavTypeEconomie economie) const
{
    return EffetCroise(mesure, programme, site.Source, site.VocationCalculID(), espace, economie);
}

} // namespace gx
