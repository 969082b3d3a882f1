#pragma once

#include "core/catalogue/catalogueenums.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <vector>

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
    bool hasEnergy() const;
    // The calculations read it: a change recomputes the building's measures.
    bool affectsResults() const;
};

// One row of the table of building fields: everything the document knows of a field is here, so that a
// field added to the table is read, written, compared, undone and named without another list.
struct SiteFieldSpec {
    SiteField field;
    bool perEnergy;
    bool affectsResults;
    // The undo menu's text, for instance "Modifier le nom du bâtiment" (UTF-8).
    const char *undoText;
    QVariant (*read)(const TGxTavSite &site, TGxTavTypeEnergie energie);
    // Through the building's own setters; throws what they throw (an unknown vocation, a kWh equivalent
    // out of range).
    void (*write)(TGxTavSite &site, TGxTavTypeEnergie energie, const QVariant &value);
};

// The table, in the order a whole entry is written back: the vocation first (the only write that can be
// refused), each consumption before its kWh equivalent (which a consumption of an existing building
// writes too).
const std::vector<SiteFieldSpec> &SiteFields();
const SiteFieldSpec &SiteFieldSpecOf(SiteField field);
// Every key of the table: each field, once per energy for the consumptions.
const std::vector<SiteFieldKey> &SiteFieldKeys();

// Everything a person enters for a building (one value per key), so that a change can be undone
// exactly: the kWh equivalents are kept as they were, not derived again.
struct SiteInputs {
    std::vector<QVariant> values;

    static SiteInputs of(const TGxTavSite &site);
    // Writes each value that differs from the building's.
    void applyTo(TGxTavSite &site) const;
    bool operator==(const SiteInputs &o) const { return values == o.values; }
};

QVariant ReadSiteField(const TGxTavSite &site, SiteFieldKey key);
void WriteSiteField(TGxTavSite &site, SiteFieldKey key, const QVariant &value);
QString SiteFieldUndoText(SiteFieldKey key);

} // namespace gx

Q_DECLARE_METATYPE(gx::SiteFieldKey)
