#pragma once

#include "core/catalogue/catalogueenums.h"

#include <QGroupBox>

#include <array>

namespace gx
{
class TGxTavSite;
}

namespace gx::ui
{

class TGxdxEditNumber;
class TGxdxLabel;

// The annual reference consumptions of a program-3 building: per energy, the quantity in the
// energy's own unit and its kWh equivalent. A new building types the kWh figures; an existing one
// types the quantities and the building computes the equivalents, shown with the computed look.
class SiteConsumptionGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit SiteConsumptionGroup(QWidget *parent = nullptr);

    TGxdxEditNumber *quantityField(TGxTavTypeEnergie energy) const { return m_quantity[int(energy)]; }
    TGxdxEditNumber *kWhField(TGxTavTypeEnergie energy) const { return m_kWh[int(energy)]; }

    // Caption and columns for the building's nature (the caller shows or hides the group).
    void applyNature(TGxTavNature nature);
    // The eight fields from the building (the caller keeps change handlers quiet meanwhile).
    void load(const TGxTavSite &site);
    void clear();

signals:
    void quantityEdited(gx::TGxTavTypeEnergie energy, int value);
    void kWhEdited(gx::TGxTavTypeEnergie energy, int value);

private:
    std::array<TGxdxEditNumber *, EnergyKindCount> m_quantity{};
    std::array<TGxdxEditNumber *, EnergyKindCount> m_kWh{};
    std::array<TGxdxLabel *, EnergyKindCount> m_quantityUnit{};
};

} // namespace gx::ui
