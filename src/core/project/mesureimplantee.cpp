#include "core/project/mesureimplantee.h"

#include "core/catalogue/catalogue.h"
#include "core/project/mesureimplanteelist.h"
#include "core/project/project.h"
#include "core/project/savingscalculator.h"
#include "core/project/site.h"

#include <QRandomGenerator>

#include <cmath>
#include <random>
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

// A measure's identity only tells it apart from the others of the process (it is never written to a
// file): random version-4 identities drawn from a generator seeded once per thread by the system. Asking
// the system for every one (QUuid::createUuid) cost a quarter of opening a large project.
QUuid newIdentity()
{
    thread_local std::mt19937_64 engine = [] {
        std::seed_seq seed{QRandomGenerator::system()->generate(), QRandomGenerator::system()->generate(),
                           QRandomGenerator::system()->generate(), QRandomGenerator::system()->generate()};
        return std::mt19937_64(seed);
    }();
    const quint64 high = (engine() & ~quint64(0xF000)) | quint64(0x4000);          // version 4
    const quint64 low = (engine() & ~(quint64(0xC) << 60)) | (quint64(0x8) << 60); // RFC 4122 variant
    return QUuid(quint32(high >> 32), quint16(high >> 16), quint16(high), quint8(low >> 56),
                 quint8(low >> 48), quint8(low >> 40), quint8(low >> 32), quint8(low >> 24),
                 quint8(low >> 16), quint8(low >> 8), quint8(low));
}

} // namespace

TGxTavMesureImplantee::TGxTavMesureImplantee() : FID(newIdentity()) {}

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
