#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/catalogue/mesurechoix.h"

#include <QString>

namespace gx
{

// How a catalogue measure is entered and computed.
class TGxTavMesureSaisieInfo
{
public:
    std::uint8_t FModeCalcul = 0; // 1..12
    int FSaisieMax = 0;           // area cap: 0 none, < 0 the building's area, > 0 that many m²
    int FOptModeRegulation = 0;   // 0 none, 1 exterior, 2 interior, 3 refrigerated counters
    bool FOptQte = false;
    bool FOptDescModele = false;
    bool FOptEffLuminaire = false;
    bool FOptTypeEspace = false;
    bool FOptOverride_horaire = false;
    int FHoraire = 0;
    int FValidationID[4] = {0, 0, 0, 0}; // rule numbers (No) by TGxTavTypeValidationMesure
    double FMin = 0;
    double FMax = 0;
    double FFact[2] = {0, 0}; // by nature: [0] new building, [1] existing building
    TGxTavMesureChoixList fLstChoix;

    TGxTavTypeSaisieMesure TypeSaisie() const { return FTypeSaisie; }
    void SetTypeSaisie(TGxTavTypeSaisieMesure type) { FTypeSaisie = type; }
    // Sets TypeSaisie from a code such as "SUP", "PCT" or "Lst_<list code>"; an unknown code leaves it.
    void SetTypeSaisieAsString(const QString &text);
    // The choice-list code of a "Lst_<code>" input text: the text after its first "_".
    static QString ChoiceListCode(const QString &text);

    int GetValidation(TGxTavTypeValidationMesure scope) const { return FValidationID[int(scope)]; }
    double Fact(TGxTavNature nature) const { return FFact[natureIndex(nature)]; }

private:
    TGxTavTypeSaisieMesure FTypeSaisie = TGxTavTypeSaisieMesure::Aucun;
};

} // namespace gx
