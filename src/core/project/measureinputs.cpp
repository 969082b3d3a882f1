#include "core/project/measureinputs.h"

#include "core/catalogue/catalogue.h"
#include "core/project/mesureimplantee.h"
#include "core/project/project.h"

namespace gx
{

namespace
{

constexpr TGxTavTypeEnergieUnit Units[2] = {TGxTavTypeEnergieUnit::tavteuEnergy,
                                            TGxTavTypeEnergieUnit::tavteukWh};

TGxTavTypeEnergie energy(int i)
{
    return static_cast<TGxTavTypeEnergie>(i);
}

// The catalogue objects the inputs name, found before any field of a measure is written.
struct Resolved {
    const TGxTavMesureInfo *info = nullptr;
    const TGxTavMesureChoix *choix = nullptr;
    const TGxTavGainControl *control = nullptr;
};

Resolved resolve(const TGxTavCatalogue &catalogue, const TGxTavMeasureInputs &inputs)
{
    using Field = TGxTavMeasureInputError::Field;
    Resolved found;
    found.info = catalogue.CategorieMesure().FindMesureByID(inputs.MesureID);
    if (!found.info)
        throw TGxTavMeasureInputError(
            Field::Mesure, QStringLiteral("Mesure inconnue du catalogue : %1").arg(inputs.MesureID));
    if (inputs.SaisiChoixID > 0) {
        found.choix = found.info->SaisiInfo.fLstChoix.Find(inputs.SaisiChoixID);
        if (!found.choix)
            throw TGxTavMeasureInputError(Field::Choix,
                                          QStringLiteral("Choix inconnu du catalogue pour la mesure %1 : %2")
                                              .arg(inputs.MesureID)
                                              .arg(inputs.SaisiChoixID));
    }
    if (inputs.ModeControlID > 0) {
        found.control = catalogue.LstEclGainControl().Find(inputs.ModeControlID);
        if (!found.control)
            throw TGxTavMeasureInputError(
                Field::ModeControl,
                QStringLiteral("Mode de contrôle inconnu du catalogue : %1").arg(inputs.ModeControlID));
    }
    return found;
}

void write(TGxTavMesureImplantee &m, const Resolved &found, const TGxTavMeasureInputs &inputs)
{
    m.SaisiValeur = inputs.SaisiValeur;
    m.SaisiChoix = found.choix;
    m.Quantite = inputs.Quantite;
    m.ModeControl = found.control;
    m.DescModele = inputs.DescModele;
    m.ModeSaisiConsBrut = inputs.ModeSaisiConsBrut;
    m.HoraireOverride = inputs.HoraireOverride;
    m.HoraireAnnuelOverride = inputs.HoraireAnnuelOverride;
    m.HoraireJust = inputs.HoraireJust;
    m.TypeEspace = inputs.TypeEspace;
    m.IsDLCPremium = inputs.IsDLCPremium;
    for (int e = 0; e < EnergyKindCount; ++e)
        for (int u = 0; u < 2; ++u)
            m.SetConsommation(energy(e), Units[u], inputs.Consommation[e][u]);
}

// The catalogue's defaults for the building (support class, hours); the inputs come after.
void initFor(TGxTavMesureImplantee &m, const TGxTavProject &project, const TGxTavSite &site)
{
    try {
        m.InitValeur(project, site);
    } catch (const std::exception &e) {
        throw TGxTavMeasureInputError(TGxTavMeasureInputError::Field::Calcul, QString::fromUtf8(e.what()));
    }
}

} // namespace

bool TGxTavMeasureInputs::operator==(const TGxTavMeasureInputs &o) const
{
    for (int e = 0; e < EnergyKindCount; ++e)
        for (int u = 0; u < 2; ++u)
            if (Consommation[e][u] != o.Consommation[e][u])
                return false;
    return MesureID == o.MesureID && SaisiValeur == o.SaisiValeur && SaisiChoixID == o.SaisiChoixID &&
           Quantite == o.Quantite && ModeControlID == o.ModeControlID && DescModele == o.DescModele &&
           ModeSaisiConsBrut == o.ModeSaisiConsBrut && HoraireOverride == o.HoraireOverride &&
           HoraireAnnuelOverride == o.HoraireAnnuelOverride && HoraireJust == o.HoraireJust &&
           TypeEspace == o.TypeEspace && IsDLCPremium == o.IsDLCPremium;
}

TGxTavMeasureInputs ReadMeasureInputs(const TGxTavMesureImplantee &m)
{
    TGxTavMeasureInputs inputs;
    inputs.MesureID = m.MesureInfo ? m.MesureInfo->ID : 0;
    inputs.SaisiValeur = m.SaisiValeur;
    inputs.SaisiChoixID = m.SaisiChoix ? m.SaisiChoix->ID() : 0;
    inputs.Quantite = m.Quantite;
    inputs.ModeControlID = m.ModeControl ? m.ModeControl->ID : 0;
    inputs.DescModele = m.DescModele;
    inputs.ModeSaisiConsBrut = m.ModeSaisiConsBrut;
    inputs.HoraireOverride = m.HoraireOverride;
    inputs.HoraireAnnuelOverride = m.HoraireAnnuelOverride;
    inputs.HoraireJust = m.HoraireJust;
    inputs.TypeEspace = m.TypeEspace;
    inputs.IsDLCPremium = m.IsDLCPremium;
    for (int e = 0; e < EnergyKindCount; ++e)
        for (int u = 0; u < 2; ++u)
            inputs.Consommation[e][u] = m.GetConsommation(energy(e), Units[u]);
    return inputs;
}

std::unique_ptr<TGxTavMesureImplantee> BuildImplementedMeasure(const TGxTavProject &project,
                                                               const TGxTavSite &site,
                                                               const TGxTavMeasureInputs &inputs)
{
    const Resolved found = resolve(project.Catalogue(), inputs);
    auto m = std::make_unique<TGxTavMesureImplantee>();
    m->MesureInfo = found.info;
    initFor(*m, project, site);
    write(*m, found, inputs);
    return m;
}

void ApplyMeasureInputs(TGxTavMesureImplantee &m, const TGxTavProject &project, const TGxTavSite &site,
                        const TGxTavMeasureInputs &inputs)
{
    const Resolved found = resolve(project.Catalogue(), inputs);
    const TGxTavMesureInfo *previous = m.MesureInfo;
    m.MesureInfo = found.info;
    try {
        initFor(m, project, site);
    } catch (...) {
        m.MesureInfo = previous;
        throw;
    }
    write(m, found, inputs);
}

} // namespace gx
