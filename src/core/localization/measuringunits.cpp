/*
 * Gives the label of a measuring unit, and the name that label goes by, for a quantity type and a
 * metric or imperial mode. Both public functions check the mode first and then fetch the type's
 * row through labels, which checks the range.
 */
#include "core/localization/measuringunits.h"

#include <stdexcept>

namespace gx
{

namespace
{

// One row per quantity type. The type's numeric value is the index into Labels, so rows must keep
// the order of the enum; a misplaced row would give wrong labels without any error.
struct UnitLabels {
    const char *name;
    const char *metric;   // UTF-8
    const char *imperial; // UTF-8
};

// "m3" and "pi3" carry the digit 3, "m³" the superscript, as in the delivered labels.
const UnitLabels Labels[MeasuringUnitsTypeCount] = {
    {"gmutChaleurparOccupant", "W / occupant", "BTU/h / occupant"},
    {"gmutConductiviteThermique", "W/m²-°C", "BTU/h-pi²-°F"},
    {"gmutConductiviteThermiquePerimetrique", "W/m-°C", "BTU/h-pi-°F"},
    {"gmutConsommation", "kWh", "kWh"},
    {"gmutConsommationSpecifique", "kWh/m²", "kWh/pi²"},
    {"gmutCoutauVolume", "$/m3", "$/pi3"},
    {"gmutCoutauVolumeGazNaturel", "$/m³", "$/m³"},
    {"gmutCoutauVolumeMazout", "$/litre", "$/litre"},
    {"gmutCoutauVolumePropane", "$/litre", "$/litre"},
    {"gmutDebitdAir", "l/s", "PCM"},
    {"gmutDebitdInfiltration", "l/s /m² de mur extérieur", "PCM/pi² de mur extérieur"},
    {"gmutDebitparOccupant", "l/s / occupant", "PCM / occupant"},
    {"gmutDebitSpecifique", "l/s /m²", "PCM/pi²"},
    {"gmutDensitedeChargeElectrique", "W/m²", "W/pi²"},
    {"gmutDensitedeChargeThermique", "W/m²", "BTU/h / pi²"},
    {"gmutDensitedOccupation", "m² / occupant", "pi² / occupant"},
    {"gmutDistance", "m", "pi"},
    {"gmutPression", "kPa", "pouces d'eau"},
    {"gmutPuissanceElectrique", "kW", "kW"},
    {"gmutPuissanceElectriqueLineaire", "W/m", "W/pi"},
    {"gmutPuissanceThermique", "kW", "BTU/h"},
    {"gmutRendement", "%", "%"},
    {"gmutRendementEnergetique", "EER", "EER"},
    {"gmutResitanceThermique", "RSI", "R"},
    {"gmutSuperficie", "m²", "pi²"},
    {"gmutTemperature", "°C", "°F"},
    {"gmutVolume", "m3", "pi3"},
    {"gmutVolumeGazNaturel", "m³", "m³"},
    {"gmutVolumeMazout", "l", "l"},
    {"gmutVolumePropane", "l", "l"},
};

// Refuses values outside the table, since a cast integer could otherwise read past its end.
const UnitLabels &labels(TGxMeasuringUnitsType type)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= MeasuringUnitsTypeCount)
        throw std::out_of_range("Error Message");
    return Labels[index];
}

// Once this has passed, a mode that is not metric is certainly imperial, which the conditional
// expressions below rely on.
void checkMode(TGxMeasuringUnitsMode mode)
{
    if (mode != TGxMeasuringUnitsMode::gmumMetric && mode != TGxMeasuringUnitsMode::gmumImperial)
        throw std::invalid_argument("UnitsMode non prévue");
}

} // namespace

QString builtInUnitLabel(TGxMeasuringUnitsType type, TGxMeasuringUnitsMode mode)
{
    checkMode(mode);
    const UnitLabels &l = labels(type);
    // Labels hold characters such as "²" and "°", so they need decoding as UTF-8.
    return QString::fromUtf8(mode == TGxMeasuringUnitsMode::gmumMetric ? l.metric : l.imperial);
}

// Joins the type's name and a suffix for the mode: gmutDistance in imperial mode gives
// "gmutDistance_Imperial".
QString unitLabelName(TGxMeasuringUnitsType type, TGxMeasuringUnitsMode mode)
{
    checkMode(mode);
    const char *suffix = mode == TGxMeasuringUnitsMode::gmumMetric ? "_Metric" : "_Imperial";
    return QLatin1String(labels(type).name) + QLatin1String(suffix);
}

} // namespace gx
