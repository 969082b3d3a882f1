/*
 * Builds a grid with one row per energy: a caption, a quantity with its unit, and a kWh figure
 * with its unit. Edits leave as signals carrying the energy and a rounded integer, applyNature
 * decides which columns are seen, and load copies a building's figures in without ever writing to
 * the building. The row table, the field arrays and the energy enum share one index, so their
 * orders must agree.
 */
#include "ui/pages/sites/siteconsumptiongroup.h"

#include "core/project/site.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/controls/gxdxlabel.h"
#include "ui/controls/gxlabel.h"
#include "ui/controls/numericfieldconfigs.h"

#include <QGridLayout>

#include <cmath>

namespace gx::ui
{

namespace
{

struct EnergyRow {
    const char *caption;
    const char *quantityName;
    const char *kWhName;
};

// The constructor casts the row number to TGxTavTypeEnergie, so moving a row here would put its
// caption and field names on another energy.
const EnergyRow Rows[EnergyKindCount] = {
    {"Électricité", "edSiteConsElectric", "edSiteConsElectrickWh"},
    {"Gaz naturel", "edSiteConsGazNaturel", "edSiteConsGazNaturelkWh"},
    {"Propane", "edSiteConsPropane", "edSiteConsPropanekWh"},
    {"Mazout", "edSiteConsMazout", "edSiteConsMazoutkWh"},
};

// The name must be one that FindNumericFieldConfig knows, as its result is dereferenced at once.
// The unit label goes back through the reference, for the caller to place in a column of its own.
TGxdxEditNumber *configuredField(QWidget *parent, const char *name, TGxdxLabel *&unit)
{
    auto *field = new TGxdxEditNumber(parent);
    const TGxNumericFieldConfig *config = FindNumericFieldConfig(QString::fromLatin1(name));
    ApplyNumericFieldConfig(*field, *config);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMinimumWidth(130);
    unit = new TGxdxLabel(config->unitCaption, parent);
    unit->setObjectName(QString::fromLatin1(name) + QStringLiteral("Unit"));
    field->SetAssociateUnit(unit);
    return field;
}

// Halves go away from zero: 12.5 becomes 13.
int rounded(double value)
{
    return int(std::lround(value));
}

} // namespace

SiteConsumptionGroup::SiteConsumptionGroup(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("grpSiteConsommation"));
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    for (int i = 0; i < EnergyKindCount; ++i) {
        const auto energy = TGxTavTypeEnergie(i);
        auto *caption = new TGxLabel(QString::fromUtf8(Rows[i].caption), this);
        TGxdxLabel *kWhUnit = nullptr;
        m_quantity[i] = configuredField(this, Rows[i].quantityName, m_quantityUnit[i]);
        m_kWh[i] = configuredField(this, Rows[i].kWhName, kWhUnit);
        m_quantity[i]->setAccessibleName(caption->text());
        m_kWh[i]->setAccessibleName(caption->text() + QStringLiteral(" (kWh)"));
        caption->setBuddy(m_quantity[i]);
        grid->addWidget(caption, i, 0);
        grid->addWidget(m_quantity[i], i, 1);
        grid->addWidget(m_quantityUnit[i], i, 2);
        grid->addWidget(m_kWh[i], i, 3);
        grid->addWidget(kWhUnit, i, 4);
        connect(m_quantity[i], &TGxdxEdit::changed, this,
                [this, energy, i] { emit quantityEdited(energy, rounded(m_quantity[i]->Value())); });
        connect(m_kWh[i], &TGxdxEdit::changed, this,
                [this, energy, i] { emit kWhEdited(energy, rounded(m_kWh[i]->Value())); });
    }
    // Column 5 is empty and takes the spare width, which keeps the five used columns together.
    grid->setColumnStretch(5, 1);
    applyNature(TGxTavNature::tavnNonDefini);
}

void SiteConsumptionGroup::applyNature(TGxTavNature nature)
{
    switch (nature) {
    case TGxTavNature::tavnNouveauBatiment:
        setTitle(QStringLiteral("Consommation d’énergie annuelle de référence établie par Viram"));
        break;
    case TGxTavNature::tavnBatimentExistant:
        setTitle(QStringLiteral("Consommation d’énergie annuelle avant les travaux"));
        break;
    default:
        setTitle(QStringLiteral("Nature non spécifiée"));
        break;
    }
    // Only an existing building shows quantities. For another nature they are hidden, not emptied:
    // their values stay until load or clear.
    const bool existing = nature == TGxTavNature::tavnBatimentExistant;
    for (int i = 0; i < EnergyKindCount; ++i) {
        m_quantity[i]->setVisible(existing);
        m_quantityUnit[i]->setVisible(existing);
        m_kWh[i]->SetControlOptionComputed(existing);
    }
}

void SiteConsumptionGroup::load(const TGxTavSite &site)
{
    for (int i = 0; i < EnergyKindCount; ++i) {
        const auto energy = TGxTavTypeEnergie(i);
        // A field whose rounded value already agrees is left as it is, so a reload caused by the
        // user's own typing does not rewrite it. An empty field is written in any case, so that a
        // consumption of 0 appears as a figure and not as a blank.
        if (rounded(m_quantity[i]->Value()) != site.GetConsRef(energy) || m_quantity[i]->text().isEmpty())
            m_quantity[i]->SetValue(site.GetConsRef(energy));
        if (rounded(m_kWh[i]->Value()) != site.GetConsRefkWh(energy) || m_kWh[i]->text().isEmpty())
            m_kWh[i]->SetValue(site.GetConsRefkWh(energy));
    }
}

void SiteConsumptionGroup::clear()
{
    for (int i = 0; i < EnergyKindCount; ++i) {
        m_quantity[i]->SetValue(0);
        m_kWh[i]->SetValue(0);
    }
}

} // namespace gx::ui
