#include "document/sitefield.h"

#include "core/project/site.h"

#include <algorithm>
#include <iterator>

namespace gx
{

bool SiteFieldKey::affectsResults() const
{
    switch (field) {
    case SiteField::Name:
    case SiteField::Address:
    case SiteField::City:
    case SiteField::PostalCode:
        return false;
    default:
        return true;
    }
}

SiteInputs SiteInputs::of(const TGxTavSite &site)
{
    SiteInputs in;
    in.Name = site.Name;
    in.Address = site.Address;
    in.City = site.City;
    in.PostalCode = site.PostalCode;
    in.Area = site.Area;
    in.Nature = site.Nature;
    in.Source = site.Source;
    in.VocationID = site.VocationID();
    for (int i = 0; i < EnergyKindCount; ++i) {
        in.ConsRef[i] = site.GetConsRef(TGxTavTypeEnergie(i));
        in.ConsRefkWh[i] = site.GetConsRefkWh(TGxTavTypeEnergie(i));
    }
    return in;
}

void SiteInputs::applyTo(TGxTavSite &site) const
{
    // The vocation first: it is the only write that can be refused.
    if (VocationID != site.VocationID())
        site.SetVocationID(VocationID);
    site.Name = Name;
    site.Address = Address;
    site.City = City;
    site.PostalCode = PostalCode;
    site.Area = Area;
    site.Nature = Nature;
    site.Source = Source;
    // Stored as they were, not derived again: the kWh figures are restored exactly.
    for (int i = 0; i < EnergyKindCount; ++i) {
        site.SetConsRef(TGxTavTypeEnergie(i), ConsRef[i]);
        site.SetConsRefkWh(TGxTavTypeEnergie(i), ConsRefkWh[i]);
    }
}

bool SiteInputs::operator==(const SiteInputs &o) const
{
    return Name == o.Name && Address == o.Address && City == o.City && PostalCode == o.PostalCode &&
           Area == o.Area && Nature == o.Nature && Source == o.Source && VocationID == o.VocationID &&
           std::equal(std::begin(ConsRef), std::end(ConsRef), std::begin(o.ConsRef)) &&
           std::equal(std::begin(ConsRefkWh), std::end(ConsRefkWh), std::begin(o.ConsRefkWh));
}

QVariant ReadSiteField(const TGxTavSite &site, SiteFieldKey key)
{
    switch (key.field) {
    case SiteField::Name:
        return site.Name;
    case SiteField::Address:
        return site.Address;
    case SiteField::City:
        return site.City;
    case SiteField::PostalCode:
        return site.PostalCode;
    case SiteField::Area:
        return site.Area;
    case SiteField::Nature:
        return int(site.Nature);
    case SiteField::Source:
        return int(site.Source);
    case SiteField::Vocation:
        return site.VocationID();
    case SiteField::ConsRef:
        return site.GetConsRef(key.energie);
    case SiteField::ConsRefkWh:
        return site.GetConsRefkWh(key.energie);
    }
    return {};
}

void WriteSiteField(TGxTavSite &site, SiteFieldKey key, const QVariant &value)
{
    switch (key.field) {
    case SiteField::Name:
        site.Name = value.toString();
        break;
    case SiteField::Address:
        site.Address = value.toString();
        break;
    case SiteField::City:
        site.City = value.toString();
        break;
    case SiteField::PostalCode:
        site.PostalCode = value.toString();
        break;
    case SiteField::Area:
        site.Area = value.toDouble();
        break;
    case SiteField::Nature:
        site.Nature = TGxTavNature(value.toInt());
        break;
    case SiteField::Source:
        site.Source = TGxTavSource(value.toInt());
        break;
    case SiteField::Vocation:
        site.SetVocationID(value.toInt());
        break;
    case SiteField::ConsRef:
        site.SetConsRef(key.energie, value.toInt());
        break;
    case SiteField::ConsRefkWh:
        site.SetConsRefkWh(key.energie, value.toInt());
        break;
    }
}

QString SiteFieldUndoText(SiteFieldKey key)
{
    switch (key.field) {
    case SiteField::Name:
        return QStringLiteral("Modifier le nom du bâtiment");
    case SiteField::Address:
        return QStringLiteral("Modifier l’adresse du bâtiment");
    case SiteField::City:
        return QStringLiteral("Modifier la ville du bâtiment");
    case SiteField::PostalCode:
        return QStringLiteral("Modifier le code postal du bâtiment");
    case SiteField::Area:
        return QStringLiteral("Modifier la superficie du bâtiment");
    case SiteField::Nature:
        return QStringLiteral("Modifier la nature du bâtiment");
    case SiteField::Source:
        return QStringLiteral("Modifier la source d’énergie du bâtiment");
    case SiteField::Vocation:
        return QStringLiteral("Modifier la vocation du bâtiment");
    case SiteField::ConsRef:
    case SiteField::ConsRefkWh:
        return QStringLiteral("Modifier la consommation de référence du bâtiment");
    }
    return {};
}

} // namespace gx
