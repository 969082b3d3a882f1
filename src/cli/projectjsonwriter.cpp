/*
 * Writes a project and its computed results as JSON through a JsonWriter. WriteProjectDocument
 * gives the inputs under the keys the reader takes, with results after the inputs of each object,
 * while WriteProjectResults leaves out the measures and keeps only identifying inputs. Both share
 * writeSiteResults and writeProjectResults, so a result has the same key in either. Measures go
 * out in the order of the JSON input when there is one, else sorted by measuresOf. Each begin call
 * needs its matching end in the same function, since the helpers write into whatever object is
 * open.
 */
#include "cli/projectjsonwriter.h"

#include "cli/jsonnode.h"
#include "cli/jsonwriter.h"

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"
#include "core/validation/validationproblems.h"

#include <algorithm>
#include <tuple>

namespace gx
{
namespace cli
{

namespace
{

// One figure per entry of EnergyKinds, in that order, which is also the order in which the reader
// gives array positions back to energies.
std::vector<double> consommations(const TGxTavMesureImplantee &m, TGxTavTypeEnergieUnit unit)
{
    std::vector<double> values;
    for (TGxTavTypeEnergie energy : EnergyKinds)
        values.push_back(m.GetConsommation(energy, unit));
    return values;
}

// The entered values that tell two measures of one definition apart, for a stable listing.
auto inputKey(const TGxTavMesureImplantee &m)
{
    // Tuples compare from the left and stop at the first difference: with equal DescModele, a
    // SaisiValeur of 2 comes before 5 and nothing after it is looked at. An absent choice or mode
    // counts as 0, so no null pointer is followed.
    return std::make_tuple(m.DescModele, m.SaisiValeur, m.Quantite, m.SaisiChoix ? m.SaisiChoix->ID() : 0,
                           m.ModeControl ? m.ModeControl->ID : 0, int(m.TypeEspace), m.HoraireOverride,
                           m.HoraireAnnuelOverride, m.HoraireJust, m.ModeSaisiConsBrut, m.IsDLCPremium,
                           consommations(m, TGxTavTypeEnergieUnit::tavteuEnergy),
                           consommations(m, TGxTavTypeEnergieUnit::tavteukWh));
}

std::vector<const TGxTavMesureImplantee *> measuresOf(const TGxTavSite &site, const MeasureOrder *order)
{
    // A given order is final: a building absent from it has an empty list, with no return to
    // sorting.
    if (order) {
        const auto found = order->find(&site);
        return found == order->end() ? std::vector<const TGxTavMesureImplantee *>() : found->second;
    }
    // One sort by the listing's order (category path and name, then the entered values); measures
    // equal under it write the same text, so their relative order does not show.
    const auto values = site.MesureImplantee().Values();
    std::vector<const TGxTavMesureImplantee *> measures(values.begin(), values.end());
    const TGxTavCatalogue &catalogue = site.Project().Catalogue();
    // A negative byName puts a first; only 0 moves on to the entered values. Two measures of the
    // same definition give 0, so inputKey is what separates them.
    std::stable_sort(measures.begin(), measures.end(), [&catalogue](const auto *a, const auto *b) {
        const int byName = catalogue.SortKeyOf(*a->MesureInfo).compare(catalogue.SortKeyOf(*b->MesureInfo));
        return byName != 0 ? byName < 0 : inputKey(*a) < inputKey(*b);
    });
    return measures;
}

void writeValidation(JsonWriter &w, const TGxTavValidationWithInfoList &results)
{
    w.beginArray("validation");
    for (const TGxTavValidationInfoWithInfo *result : results.Values()) {
        const TGxTavValidationInfo &rule = result->ValidationInfo();
        w.beginObject();
        w.value("id", rule.ID());
        w.value("no", rule.No());
        w.value("desc", rule.Desc());
        w.value("level", int(rule.FLevel));
        w.value("code", int(rule.FCode));
        w.beginArray("items");
        const TGxTavValidationInfoDetailList &items = result->ListItem();
        for (int i = 0; i < items.Count(); ++i) {
            const TGxTavValidationInfoDetail &item = items.At(i);
            // DetailType decides which of the two pointers is read, xMes or xCat; if that one is
            // null, the item is still written, with id 0 and an empty name.
            const bool mesure = item.DetailType == TGxTavValidationInfoDetailType::tavvidetMesure;
            w.beginObject();
            w.value("type", mesure ? "mesure" : "categorie");
            w.value("id", mesure ? (item.xMes ? item.xMes->ID : 0) : (item.xCat ? item.xCat->ID : 0));
            w.value("nom", mesure ? (item.xMes ? item.xMes->Nom : QString())
                                  : (item.xCat ? item.xCat->Nom : QString()));
            w.value("total", item.Total);
            w.value("max", item.Max);
            w.endObject();
        }
        w.endArray();
        w.endObject();
    }
    w.endArray();
}

// Inputs come first, under the keys readMeasure takes, then the results. A key renamed on one side
// only would be ignored there as unknown, and the value lost on the way back.
void writeMeasure(JsonWriter &w, const TGxTavMesureImplantee &m)
{
    w.beginObject();
    w.value("mesureId", m.MesureInfo->ID);
    w.value("saisiValeur", m.SaisiValeur);
    w.value("saisiChoixId", m.SaisiChoix ? m.SaisiChoix->ID() : 0);
    w.value("quantite", m.Quantite);
    w.value("modeControlId", m.ModeControl ? m.ModeControl->ID : 0);
    w.value("descModele", m.DescModele);
    w.value("typeEspace", int(m.TypeEspace));
    w.value("isDLCPremium", m.IsDLCPremium);
    w.value("horaireOverride", m.HoraireOverride);
    w.value("horaireAnnuelOverride", m.HoraireAnnuelOverride);
    w.value("horaireJust", m.HoraireJust);
    w.value("modeSaisiConsBrut", m.ModeSaisiConsBrut);
    w.doubleArray("consEnergy", consommations(m, TGxTavTypeEnergieUnit::tavteuEnergy));
    w.doubleArray("consKWh", consommations(m, TGxTavTypeEnergieUnit::tavteukWh));

    // From here on the values are results: the reader takes none of these keys, as adding the
    // measure computes the savings again.
    w.value("description", m.GetDescription());
    w.value("horaire", m.Horaire);
    w.beginObject("economies");
    w.value("electrique", m.GetEconomie(TGxTavTypeEconomie::tavteElectrique));
    w.value("combustible", m.GetEconomie(TGxTavTypeEconomie::tavteCombustible));
    w.value("admissible", m.GetEconomie(TGxTavTypeEconomie::tavteAdmissible));
    w.endObject();
    w.value("typeAppuiDesc", m.TypeAppuiDesc);
    w.value("appui", m.GetAppui());
    w.endObject();
}

// Adds keys to the object the caller has open, so it must be called between beginObject and
// endObject.
void writeSiteResults(JsonWriter &w, TGxTavSite &site)
{
    w.value("noEtNom", site.GetNoEtNom());
    w.value("vocationCalculId", site.VocationCalculID());
    w.value("economiesElectrique", site.GetEconomiesElectrique());
    w.value("economiesCombustible", site.GetEconomiesCombustible());
    w.value("economiesBatiment", site.GetEconomiesBatiment());
    w.value("economiesAdmissibles", site.GetEconomiesAdmissibles());
    w.value("kWhAppui", site.GetkWHAppui());
    w.value("appuiTotal", site.GetAppuiTotal());
    writeValidation(w, site.ValidList());
}

void writeSite(JsonWriter &w, TGxTavSite &site, const MeasureOrder *order)
{
    w.beginObject();
    w.value("no", site.No);
    w.value("name", site.Name);
    w.value("address", site.Address);
    w.value("city", site.City);
    w.value("postalCode", site.PostalCode);
    w.value("vocationId", site.VocationID());
    w.value("nature", int(site.Nature));
    w.value("source", int(site.Source));
    w.value("area", site.Area);
    std::vector<int> consRef;
    std::vector<int> consRefKWh;
    // Both arrays are filled in EnergyKinds order, as the reader expects, and have the same
    // length: position i is the same energy in each.
    for (TGxTavTypeEnergie energy : EnergyKinds) {
        consRef.push_back(site.GetConsRef(energy));
        consRefKWh.push_back(site.GetConsRefkWh(energy));
    }
    w.intArray("consRef", consRef);
    w.intArray("consRefKWh", consRefKWh);
    w.value("appuiKWhBase", site.AppuiKWhBase);
    w.value("appuiKWhBonis", site.AppuiKWhBonis());
    w.intArray("appuiSelection", site.SelectedGridItems());
    w.beginArray("measures");
    for (const TGxTavMesureImplantee *m : measuresOf(site, order))
        writeMeasure(w, *m);
    w.endArray();
    writeSiteResults(w, site);
    w.endObject();
}

// Like writeSiteResults, this writes into the caller's open object. The problem texts come from
// info, so the validation behind them must have run before.
void writeProjectResults(JsonWriter &w, TGxTavProject &project, const ProjectRunInfo &info)
{
    w.value("economiesAdmissiblesTotal", project.EconomiesAdmissiblesTotal());
    w.value("appuiTotal", project.GetAppuiTotal());
    w.value("isAdmissible", project.GetIsAdmissible());
    w.value("seuil", project.GetSeuilAdmissibiliteString());
    w.value("admissibiliteMessage", project.GetAdmissibiliteMessage());
    w.value("isValid", project.IsValid());
    w.value("showAppui", project.GetShowAppui());
    writeValidation(w, project.ValidList());
    w.stringArray("problems", info.problems.texts());
    w.stringArray("messages", info.messages);
}

} // namespace

void WriteProjectDocument(JsonWriter &w, TGxTavProject &project, const ProjectRunInfo &info)
{
    w.beginObject();
    // format and formatVersion hold the exact values that checkFormat accepts; a change here must
    // be made there as well, or the reader refuses the document.
    w.value("format", "gx-tav-project");
    w.value("formatVersion", 1);
    w.value("gxProg", int(project.GxProg()));
    w.value("noDossier", project.NoDossier());
    w.value("isSealed", project.IsSealed());
    w.value("isConfirmedByUser", project.IsConfirmedByUser());
    w.beginArray("sites");
    for (const auto &site : project.Sites())
        writeSite(w, *site, info.order);
    w.endArray();
    writeProjectResults(w, project, info);
    w.endObject();
}

// info.order is not used here, since no measure is written; "no" links each result to its
// building.
void WriteProjectResults(JsonWriter &w, const QString &file, TGxTavProject &project,
                         const ProjectRunInfo &info)
{
    w.beginObject();
    w.value("file", file);
    w.value("gxProg", int(project.GxProg()));
    w.value("noDossier", project.NoDossier());
    w.beginArray("sites");
    for (const auto &site : project.Sites()) {
        w.beginObject();
        w.value("no", site->No);
        writeSiteResults(w, *site);
        w.endObject();
    }
    w.endArray();
    writeProjectResults(w, project, info);
    w.endObject();
}

} // namespace cli
} // namespace gx
