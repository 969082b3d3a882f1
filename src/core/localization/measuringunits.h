#pragma once

namespace gx
{

enum class TGxMeasuringUnitsType {
    gmutChaleurparOccupant = 0,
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

} // namespace gx
