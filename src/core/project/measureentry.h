#pragma once

#include "core/catalogue/catalogueenums.h"

#include <QString>

namespace gx
{

// What the measure wizard lets a person enter, and the inventory import checks alike.
inline constexpr int MaxHoursPerYear = 8760;        // an annual schedule beyond the catalogue's
inline constexpr int MaxModelLength = 200;          // the model number
inline constexpr int MaxDescriptionLength = 250;    // the name of an "Autre" measure
inline constexpr int MaxJustificationLength = 1000; // the justification of a schedule

// What a person types for a measure besides the catalogue objects it names. An implemented measure
// holds it as it is, and so do the inputs that rebuild one (`TGxTavMeasureInputs`): copying from one to
// the other is one assignment, and a field added here travels through the project file, the JSON
// document and the undo history without another line.
struct TGxTavMeasureEntry {
    double Quantite = 0;
    QString DescModele;
    bool ModeSaisiConsBrut = false;
    bool HoraireOverride = false;
    int HoraireAnnuelOverride = 0;
    QString HoraireJust;
    TGxTavTypeEspace TypeEspace = TGxTavTypeEspace::EspaceRegulier;
    bool IsDLCPremium = false;
    // By energy (TGxTavTypeEnergie) and unit (TGxTavTypeEnergieUnit).
    double Consommation[EnergyKindCount][2] = {};
    // Last, next to the implemented measure's catalogue measure and savings: the validation and the
    // admissibility read these three of every measure, and together they most often share one cache
    // line, which a large project's walk then reads from main memory once instead of three times.
    double SaisiValeur = 0;

    bool operator==(const TGxTavMeasureEntry &other) const;
    bool operator!=(const TGxTavMeasureEntry &other) const { return !(*this == other); }
};

} // namespace gx
