#pragma once

#include "core/catalogue/catalogueenums.h"

namespace gx
{

class TGxTavMesureImplantee;
class TGxTavMesureInfo;
class TGxTavProject;
class TGxTavSite;

// The savings of one implemented measure: support class and hours (InitValeur), then the three
// yearly savings by the catalogue measure's calculation mode. Intermediate values are long double;
// every saving is truncated toward zero and must fit in 32 bits. Errors are exceptions with a French
// message; a missing coefficient row is told to the user through the project's dialog service and
// is not an error.
class TGxTavSavingsCalculator
{
public:
    static void InitValeur(TGxTavMesureImplantee &m, const TGxTavProject &prj, const TGxTavSite &xSite);
    static void UpdateEconomie(TGxTavMesureImplantee &m, const TGxTavProject &prj);

    // The control gain in percent for the measure's control option; an unknown option, a missing
    // control mode or a gain the catalogue leaves unset is an error naming the measure.
    static double GainControl(const TGxTavMesureImplantee &m);
    // The effective cross-effect factor for the measure's building and space type.
    static double EffetCroises(const TGxTavMesureImplantee &m, TGxTavTypeEconomie kind);

private:
    struct Context;

    static void calcCoefficients(TGxTavMesureImplantee &m, const Context &c);  // modes 1 and 2
    static void calcChoix(TGxTavMesureImplantee &m, const Context &c);         // modes 3 and 4
    static void calcEclairage(TGxTavMesureImplantee &m, const Context &c);     // modes 5, 6 and 7
    static void calcSaisie(TGxTavMesureImplantee &m, const Context &c);        // modes 8 and 9
    static void calcRefrigeration(TGxTavMesureImplantee &m, const Context &c); // modes 10 to 12

    static void setAll(TGxTavMesureImplantee &m, int value);
    // Stores the combustible savings, then the admissible ones: the smaller of E + C and E.
    static void setCombustibleAndAdmissible(TGxTavMesureImplantee &m, int combustible);
};

// The catalogue measure of an implemented measure; an error when none is set.
const TGxTavMesureInfo &requireMesureInfo(const TGxTavMesureImplantee &m);

} // namespace gx
