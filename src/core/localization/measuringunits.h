#pragma once

#include "core/app/languageunits.h"

#include <QString>

namespace gx
{

// Kinds of quantities whose unit label depends on the unit system (ordinal order).
enum class TGxMeasuringUnitsType : int {
    gmutChaleurparOccupant,
    gmutConductiviteThermique,
    gmutConductiviteThermiquePerimetrique,
    gmutConsommation,
    gmutConsommationSpecifique,
    gmutCoutauVolume,
    gmutCoutauVolumeGazNaturel,
    gmutCoutauVolumeMazout,
    gmutCoutauVolumePropane,
    gmutDebitdAir,
    gmutDebitdInfiltration,
    gmutDebitparOccupant,
    gmutDebitSpecifique,
    gmutDensitedeChargeElectrique,
    gmutDensitedeChargeThermique,
    gmutDensitedOccupation,
    gmutDistance,
    gmutPression,
    gmutPuissanceElectrique,
    gmutPuissanceElectriqueLineaire,
    gmutPuissanceThermique,
    gmutRendement,
    gmutRendementEnergetique,
    gmutResitanceThermique,
    gmutSuperficie,
    gmutTemperature,
    gmutVolume,
    gmutVolumeGazNaturel,
    gmutVolumeMazout,
    gmutVolumePropane,
};

inline constexpr int MeasuringUnitsTypeCount = 30;

// The built-in label of a unit type in a unit system. Throws "UnitsMode non prévue" for a unit
// system other than metric and imperial, "Error Message" for a type outside the list.
QString builtInUnitLabel(TGxMeasuringUnitsType type, TGxMeasuringUnitsMode mode);

// The name under which the label is registered with the localizer, e.g. "gmutDistance_Imperial".
QString unitLabelName(TGxMeasuringUnitsType type, TGxMeasuringUnitsMode mode);

} // namespace gx
