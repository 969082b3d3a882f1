/*
 * Gives an implemented measure its consumption figures, results and copies, while the arithmetic
 * stays in TGxTavSavingsCalculator. InitValeur and UpdateEconomie hand the measure to that class,
 * which writes the rates, hours and savings back into it. GetEconomie and GetAppui read those
 * stored results, so they mean something only once UpdateEconomie has run. The building is not
 * stored here but reached through the list that holds the measure.
 */
#include "core/project/mesureimplantee.h"

#include "core/catalogue/catalogue.h"
#include "core/project/mesureimplanteelist.h"
#include "core/project/project.h"
#include "core/project/savingscalculator.h"
#include "core/project/site.h"

#include <cmath>
#include <stdexcept>

namespace gx
{

namespace
{

int energyIndex(TGxTavTypeEnergie energie)
{
    const int index = static_cast<int>(energie);
    // A cast can give an enum a value outside its list, so the bounds are tested before it indexes
    // Consommation.
    if (index < 0 || index >= EnergyKindCount)
        throw std::out_of_range("Type d'énergie hors limites : " + std::to_string(index));
    return index;
}

int unitIndex(TGxTavTypeEnergieUnit unit)
{
    const int index = static_cast<int>(unit);
    if (index < 0 || index > 1)
        throw std::out_of_range("Unité d'énergie hors limites : " + std::to_string(index));
    return index;
}

} // namespace

TGxTavMesureImplantee::TGxTavMesureImplantee() : FID(QUuid::createUuid()) {}

TGxTavMesureImplantee::~TGxTavMesureImplantee() = default;

TGxTavSite *TGxTavMesureImplantee::Site() const
{
    return FLst ? FLst->Site() : nullptr;
}

double TGxTavMesureImplantee::GetConsommation(TGxTavTypeEnergie energie, TGxTavTypeEnergieUnit unit) const
{
    return Consommation[energyIndex(energie)][unitIndex(unit)];
}

void TGxTavMesureImplantee::SetConsommation(TGxTavTypeEnergie energie, TGxTavTypeEnergieUnit unit,
                                            double value)
{
    Consommation[energyIndex(energie)][unitIndex(unit)] = value;
}

double TGxTavMesureImplantee::GainControl() const
{
    return TGxTavSavingsCalculator::GainControl(*this);
}

double TGxTavMesureImplantee::GetEffetCroises(TGxTavTypeEconomie kind) const
{
    return TGxTavSavingsCalculator::EffetCroises(*this, kind);
}

double TGxTavMesureImplantee::GetAppui() const
{
    // Both factors come from the last UpdateEconomie: 1000 admissible at a rate of 0.15 gives 150.
    return GetEconomie(TGxTavTypeEconomie::tavteAdmissible) * FAppuiParKwh;
}

void TGxTavMesureImplantee::InitValeur(const TGxTavProject &prj, const TGxTavSite &xSite)
{
    TGxTavSavingsCalculator::InitValeur(*this, prj, xSite);
}

void TGxTavMesureImplantee::UpdateEconomie(const TGxTavProject &prj)
{
    TGxTavSavingsCalculator::UpdateEconomie(*this, prj);
}

QString TGxTavMesureImplantee::GetDescription() const
{
    return MesureInfo ? MesureInfo->Nom : QString();
}

std::unique_ptr<TGxTavMesureImplantee> TGxTavMesureImplantee::Duplicate() const
{
    auto copy = std::make_unique<TGxTavMesureImplantee>();
    // Assigns the entry part alone. The copy keeps its constructor's new FID, its uncomputed
    // savings and its null list, so it has to be added to a list before its results can be read.
    static_cast<TGxTavMeasureEntry &>(*copy) = *this;
    copy->MesureInfo = MesureInfo;
    copy->SaisiChoix = SaisiChoix;
    copy->ModeControl = ModeControl;
    copy->FAppuiParKwh = FAppuiParKwh;
    copy->TypeAppuiDesc = TypeAppuiDesc;
    copy->TypeAppuiDollParKwh = TypeAppuiDollParKwh;
    copy->Horaire = Horaire;
    return copy;
}

} // namespace gx
