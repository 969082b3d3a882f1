/*
 * Reads, writes and names a building's editable fields through one table, whose rows each hold a
 * getter, a setter and an undo text. The key list is expanded from that table, and a SiteInputs
 * snapshot keeps its values in key order, so value i belongs to key i. A read or write goes from
 * the key to its row, through a check of the energy, to the row's function. Row order therefore
 * also decides the order in which a snapshot is restored.
 */
#include "document/sitefield.h"

#include "core/project/site.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace gx
{

namespace
{

// A field that is a plain member of the building: read and written through its member pointer; an
// enumeration travels as its int.
template <auto Member> QVariant readMember(const TGxTavSite &site, TGxTavTypeEnergie)
{
    const auto &value = site.*Member;
    if constexpr (std::is_enum_v<std::decay_t<decltype(value)>>)
        return int(value);
    else
        return value;
}

// An enumeration is cast back from its int with no range check. A value that QVariant cannot
// convert becomes 0 or a default-constructed value without any error, so pass the type that the
// read gives.
template <auto Member> void writeMember(TGxTavSite &site, TGxTavTypeEnergie, const QVariant &value)
{
    using Value = std::decay_t<decltype(site.*Member)>;
    if constexpr (std::is_enum_v<Value>)
        site.*Member = Value(value.toInt());
    else
        site.*Member = value.value<Value>();
}

// perEnergy is false for these rows, so the key list holds the field once and both functions
// ignore the energy they receive.
template <auto Member> SiteFieldSpec member(SiteField field, bool affectsResults, const char *undoText)
{
    return {field, false, affectsResults, undoText, &readMember<Member>, &writeMember<Member>};
}

const char *const ConsumptionText = "Modifier la consommation de référence du bâtiment";

std::vector<SiteFieldSpec> makeTable()
{
    return {
        {SiteField::Vocation, false, true, "Modifier la vocation du bâtiment",
         [](const TGxTavSite &s, TGxTavTypeEnergie) { return QVariant(s.VocationID()); },
         [](TGxTavSite &s, TGxTavTypeEnergie, const QVariant &v) { s.SetVocationID(v.toInt()); }},
        member<&TGxTavSite::Name>(SiteField::Name, false, "Modifier le nom du bâtiment"),
        member<&TGxTavSite::Address>(SiteField::Address, false, "Modifier l’adresse du bâtiment"),
        member<&TGxTavSite::City>(SiteField::City, false, "Modifier la ville du bâtiment"),
        member<&TGxTavSite::PostalCode>(SiteField::PostalCode, false, "Modifier le code postal du bâtiment"),
        member<&TGxTavSite::Area>(SiteField::Area, true, "Modifier la superficie du bâtiment"),
        member<&TGxTavSite::Nature>(SiteField::Nature, true, "Modifier la nature du bâtiment"),
        member<&TGxTavSite::Source>(SiteField::Source, true, "Modifier la source d’énergie du bâtiment"),
        {SiteField::ConsRef, true, true, ConsumptionText,
         [](const TGxTavSite &s, TGxTavTypeEnergie e) { return QVariant(s.GetConsRef(e)); },
         [](TGxTavSite &s, TGxTavTypeEnergie e, const QVariant &v) { s.SetConsRef(e, v.toInt()); }},
        {SiteField::ConsRefkWh, true, true, ConsumptionText,
         [](const TGxTavSite &s, TGxTavTypeEnergie e) { return QVariant(s.GetConsRefkWh(e)); },
         [](TGxTavSite &s, TGxTavTypeEnergie e, const QVariant &v) { s.SetConsRefkWh(e, v.toInt()); }},
    };
}

} // namespace

const std::vector<SiteFieldSpec> &SiteFields()
{
    static const std::vector<SiteFieldSpec> table = makeTable();
    return table;
}

const SiteFieldSpec &SiteFieldSpecOf(SiteField field)
{
    for (const SiteFieldSpec &spec : SiteFields()) {
        if (spec.field == field)
            return spec;
    }
    throw std::logic_error("Champ de bâtiment absent de la table");
}

const std::vector<SiteFieldKey> &SiteFieldKeys()
{
    static const std::vector<SiteFieldKey> keys = [] {
        std::vector<SiteFieldKey> all;
        for (const SiteFieldSpec &spec : SiteFields()) {
            // A field without energies still gets one key, with energy 0. Two of the ten rows are
            // per energy, so an EnergyKindCount of 3 would give 8 + 2 × 3 = 14 keys.
            const int energies = spec.perEnergy ? EnergyKindCount : 1;
            for (int e = 0; e < energies; ++e)
                all.push_back({spec.field, TGxTavTypeEnergie(e)});
        }
        return all;
    }();
    return keys;
}

bool SiteFieldKey::hasEnergy() const
{
    return SiteFieldSpecOf(field).perEnergy;
}

bool SiteFieldKey::affectsResults() const
{
    return SiteFieldSpecOf(field).affectsResults;
}

SiteInputs SiteInputs::of(const TGxTavSite &site)
{
    SiteInputs in;
    for (const SiteFieldKey &key : SiteFieldKeys())
        in.values.push_back(ReadSiteField(site, key));
    return in;
}

void SiteInputs::applyTo(TGxTavSite &site) const
{
    const std::vector<SiteFieldKey> &keys = SiteFieldKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The building is read afresh at each step because writing a consumption can also write
        // its kWh equivalent. The ConsRef keys all come before the ConsRefkWh ones, so the
        // equivalent is compared after that side effect and put back to the kept value. values
        // needs one entry per key, as of() fills it.
        if (ReadSiteField(site, keys[i]) != values[i])
            WriteSiteField(site, keys[i], values[i]);
    }
}

// How the key's field is read and written; a consumption of an energy outside the building's table is a
// programming error, thrown before the building's arrays are read or written out of their bounds.
static const SiteFieldSpec &checkedSpec(SiteFieldKey key)
{
    const SiteFieldSpec &spec = SiteFieldSpecOf(key.field);
    // The cast to unsigned lets one comparison refuse both ends: -1 becomes 4294967295, above the
    // count.
    if (spec.perEnergy && unsigned(key.energie) >= unsigned(EnergyKindCount))
        throw std::out_of_range("Énergie absente de la table des consommations du bâtiment");
    return spec;
}

QVariant ReadSiteField(const TGxTavSite &site, SiteFieldKey key)
{
    return checkedSpec(key).read(site, key.energie);
}

void WriteSiteField(TGxTavSite &site, SiteFieldKey key, const QVariant &value)
{
    checkedSpec(key).write(site, key.energie, value);
}

QString SiteFieldUndoText(SiteFieldKey key)
{
    return QString::fromUtf8(SiteFieldSpecOf(key.field).undoText);
}

} // namespace gx
