#include "controls/unitlabels.h"

#include <array>
#include <stdexcept>

namespace gx::ui
{

namespace
{

struct UnitLabel {
    const char *metric;
    const char *imperial;
};

// In the order of TGxMeasuringUnitsType. "m3" and "pi3" are written with the digit, "m³" with the
// superscript, as the program has always shown them.
constexpr std::array<UnitLabel, 30> unitLabels{{
    {"W / occupant", "BTU/h / occupant"},
    {"W/m²-°C", "BTU/h-pi²-°F"},
    {"W/m-°C", "BTU/h-pi-°F"},
    {"kWh", "kWh"},
    {"kWh/m²", "kWh/pi²"},
    {"$/m3", "$/pi3"},
    {"$/m³", "$/m³"},
    {"$/litre", "$/litre"},
    {"$/litre", "$/litre"},
    {"l/s", "PCM"},
    {"l/s /m² de mur extérieur", "PCM/pi² de mur extérieur"},
    {"l/s / occupant", "PCM / occupant"},
    {"l/s /m²", "PCM/pi²"},
    {"W/m²", "W/pi²"},
    {"W/m²", "BTU/h / pi²"},
    {"m² / occupant", "pi² / occupant"},
    {"m", "pi"},
    {"kPa", "pouces d'eau"},
    {"kW", "kW"},
    {"W/m", "W/pi"},
    {"kW", "BTU/h"},
    {"%", "%"},
    {"EER", "EER"},
    {"RSI", "R"},
    {"m²", "pi²"},
    {"°C", "°F"},
    {"m3", "pi3"},
    {"m³", "m³"},
    {"l", "l"},
    {"l", "l"},
}};

std::shared_ptr<const IGxUnitLabels> &current()
{
    static std::shared_ptr<const IGxUnitLabels> labels = std::make_shared<TGxDefaultUnitLabels>();
    return labels;
}

} // namespace

QString TGxDefaultUnitLabels::GetMeasuringUnitString(TGxMeasuringUnitsType type,
                                                     TGxMeasuringUnitsMode mode) const
{
    const UnitLabel &label = unitLabels.at(static_cast<std::size_t>(type));
    switch (mode) {
    case TGxMeasuringUnitsMode::gmumMetric:
        return QString::fromUtf8(label.metric);
    case TGxMeasuringUnitsMode::gmumImperial:
        return QString::fromUtf8(label.imperial);
    }
    throw std::invalid_argument("UnitsMode non prévue");
}

QString TGxDefaultUnitLabels::ReinitialiserValeurDefaut() const
{
    return QStringLiteral("Réinitialiser à la valeur par défaut ?");
}

const IGxUnitLabels &GxUnitLabels()
{
    return *current();
}

void SetGxUnitLabels(std::shared_ptr<const IGxUnitLabels> labels)
{
    current() = labels ? std::move(labels) : std::make_shared<TGxDefaultUnitLabels>();
}

} // namespace gx::ui
