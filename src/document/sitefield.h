#pragma once

#include "core/catalogue/catalogueenums.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace gx
{

class TGxTavSite;

// The fields of a building that a person edits on the first step.
enum class SiteField { Name, Address, City, PostalCode, Area, Nature, Source, Vocation, ConsRef, ConsRefkWh };

// One field; the consumption fields exist once per energy.
struct SiteFieldKey {
    SiteField field = SiteField::Name;
    TGxTavTypeEnergie energie = TGxTavTypeEnergie::tavteElectricite;

    bool operator==(const SiteFieldKey &o) const
    {
        return field == o.field && (!hasEnergy() || energie == o.energie);
    }
    bool hasEnergy() const { return field == SiteField::ConsRef || field == SiteField::ConsRefkWh; }
    // The calculations read it: a change recomputes the building's measures.
    bool affectsResults() const;
};

// Everything a person enters for a building, so that a change can be undone exactly (a consumption
// of an existing building also writes its kWh equivalent).
struct SiteInputs {
    QString Name, Address, City, PostalCode;
    double Area = 0;
    TGxTavNature Nature = TGxTavNature::tavnNonDefini;
    TGxTavSource Source = TGxTavSource::tavsNonDefini;
    int VocationID = -1;
    int ConsRef[EnergyKindCount] = {};
    int ConsRefkWh[EnergyKindCount] = {};

    static SiteInputs of(const TGxTavSite &site);
    void applyTo(TGxTavSite &site) const;
    bool operator==(const SiteInputs &o) const;
};

QVariant ReadSiteField(const TGxTavSite &site, SiteFieldKey key);
// Writes through the building's own setters; throws what they throw (an unknown vocation, a kWh
// equivalent out of range).
void WriteSiteField(TGxTavSite &site, SiteFieldKey key, const QVariant &value);
// The undo menu's text, for instance "Modifier le nom du bâtiment".
QString SiteFieldUndoText(SiteFieldKey key);

} // namespace gx

Q_DECLARE_METATYPE(gx::SiteFieldKey)
