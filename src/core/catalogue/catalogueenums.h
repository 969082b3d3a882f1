#pragma once

#include <QString>
#include <cstdint>

namespace gx
{

// Enumerations of the catalogue and the project model. Their ordinals are what the reference
// database and the project files store, so the values are fixed.

enum class TGxTavNature : std::uint8_t {
    tavnNonDefini = 0,
    tavnNouveauBatiment = 1,
    tavnBatimentExistant = 2
};
enum class TGxTavSource : std::uint8_t { tavsNonDefini = 0, tavsElectrique = 1, tavsCombustible = 2 };
enum class TGxTavTypeEspace : std::uint8_t {
    EspaceRegulier = 0,
    EspaceRefrigereMoyenneTemperature = 1,
    EspaceRefrigereBasseTemperature = 2,
    EspaceProductionNonRefrigere = 3
};
enum class TGxTavTypeEconomie : std::uint8_t {
    tavteElectrique = 0,
    tavteCombustible = 1,
    tavteAdmissible = 2
};
enum class TGxTavTypeEnergie : std::uint8_t {
    tavteElectricite = 0,
    tavteGazNaturel = 1,
    tavtePropane = 2,
    tavteMazout = 3
};
enum class TGxTavTypeEnergieUnit : std::uint8_t { tavteuEnergy = 0, tavteukWh = 1 };
enum class TGxTavDictionnaryType : std::uint8_t { tavdtMaster = 0, tavdtReference = 1 };
enum class TGxTavHoraireEclairage : std::uint8_t {
    tavheInterieur = 0,
    tavheExterieur = 1,
    tavheComptoirsRefrigeres = 2
};
enum class TGxTavEclCatEffetCroises : std::uint8_t {
    tavececInterieur = 0,
    tavececInterieurProduction = 1,
    tavececInterieurRefrigereMT = 2,
    tavececInterieurRefrigereBT = 3,
    tavececComptoirRefrigFermes = 4,
    tavececComptoirRefrigOuverts = 5
};
enum class TGxTavTypeSaisieMesure : std::uint8_t {
    Aucun = 0,
    Superficie = 1,
    Pourcentage = 2,
    RefrigAlimentation = 3,
    Longueur = 4,
    Puissance = 5,
    Choix = 6,
    VIRAM = 7,
    Autre = 8
};
enum class TGxTavTypeValidationMesure : std::uint8_t {
    tvmMesure = 0,
    tvmGroupe = 1,
    tvmBatiment = 2,
    tvmProjet = 3
};

// Program code: 1 industrial systems, 2 buildings (prescriptive), 3 buildings (custom, "sur mesure").
using TGxProgramme = std::uint8_t;

inline constexpr int EnergyKindCount = 4;
// The order of every per-energy array of a building, a measure, the project file and the command
// line's documents: electricity, natural gas, propane, fuel oil.
inline constexpr TGxTavTypeEnergie EnergyKinds[EnergyKindCount] = {
    TGxTavTypeEnergie::tavteElectricite, TGxTavTypeEnergie::tavteGazNaturel, TGxTavTypeEnergie::tavtePropane,
    TGxTavTypeEnergie::tavteMazout};
inline constexpr int SpaceTypeCount = 4;

// Display texts ("Non défini", "Nouveau bâtiment", ...).
QString natureText(TGxTavNature nature);
QString sourceText(TGxTavSource source);
QString typeEspaceText(TGxTavTypeEspace type);

// Index helpers for arrays indexed by program 1..3 and nature 1..2; out of range is a range error
// (std::out_of_range).
int programmeIndex(int programme);
int natureIndex(TGxTavNature nature);

} // namespace gx
