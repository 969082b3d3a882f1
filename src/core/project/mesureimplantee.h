#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/project/measureentry.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace gx
{

class TGxTavMesureInfo;
class TGxTavMesureChoix;
class TGxTavGainControl;
class TGxTavMesureImplanteeList;
class TGxTavProject;
class TGxTavSite;

// Savings not yet computed.
inline constexpr int EconomieNonCalculee = 9999;

// A catalogue measure implemented in one building, with what the user entered and what the
// calculation gives. It refers to catalogue objects (measure, option, control mode) and never
// frees them. What the user typed is its `TGxTavMeasureEntry`.
class TGxTavMesureImplantee : public TGxTavMeasureEntry
{
public:
    TGxTavMesureImplantee();
    virtual ~TGxTavMesureImplantee();

    // First, beside the entered value (the entry's last field) and before the savings: see there.
    const TGxTavMesureInfo *MesureInfo = nullptr;

protected:
    int FEcono[3] = {EconomieNonCalculee, EconomieNonCalculee, EconomieNonCalculee};

public:
    const TGxTavMesureChoix *SaisiChoix = nullptr;
    const TGxTavGainControl *ModeControl = nullptr;
    double TypeAppuiDollParKwh = 0;
    QString TypeAppuiDesc;
    double FAppuiParKwh = 0;
    int Horaire = 0;

    const QUuid &ID() const { return FID; }
    TGxTavMesureImplanteeList *Liste() const { return FLst; }
    void SetListe(TGxTavMesureImplanteeList *list) { FLst = list; }
    // The building of the list that holds the measure; null until added.
    TGxTavSite *Site() const;

    double GetConsommation(TGxTavTypeEnergie energie, TGxTavTypeEnergieUnit unit) const;
    void SetConsommation(TGxTavTypeEnergie energie, TGxTavTypeEnergieUnit unit, double value);

    int GetEconomie(TGxTavTypeEconomie kind) const { return FEcono[int(kind)]; }
    int HoraireUtilise() const { return HoraireOverride ? HoraireAnnuelOverride : Horaire; }
    double GainControl() const;
    double GetEffetCroises(TGxTavTypeEconomie kind) const;
    double GetAppui() const;

    // Support class and hours for this program and building.
    virtual void InitValeur(const TGxTavProject &prj, const TGxTavSite &xSite);
    // InitValeur with the measure's own building, then the three savings by calculation mode.
    virtual void UpdateEconomie(const TGxTavProject &prj);
    virtual QString GetDescription() const;

    // A copy for another building: new identity, savings not computed, no list.
    std::unique_ptr<TGxTavMesureImplantee> Duplicate() const;

private:
    friend class TGxTavSavingsCalculator;
    QUuid FID;
    TGxTavMesureImplanteeList *FLst = nullptr;
};

} // namespace gx
