#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/catalogue/effetxrec.h"
#include "core/catalogue/keyedlist.h"

#include <QString>

#include <memory>

namespace gx
{

// A support program and its defaults (fields read directly).
struct TGxProgrammeInfo {
    int FID = 0;
    TGxProgramme FCode = 0;
    QString FProgDesc;
    QString FProgVoletDesc;
    std::uint8_t FProgModeAdm = 0; // 1 threshold on admissible kWh, 2 threshold on support $
    int FProgSeuil = 0;
    int FHoraireEclExterieur = 0;
    int FHoraireEclComptoirs = 0;
    int FHoraireEclInterieur = 0;
    bool FCanOverrideHoraire = false;
    TGxTavEffetXRec EffetsX;
};

// Program code -> program. Lookup of a missing code is an error (std::out_of_range).
class TGxProgrammeInfoList
{
public:
    void Add(std::unique_ptr<TGxProgrammeInfo> info);
    const TGxProgrammeInfo &Get(TGxProgramme code) const { return m_items.Get(code); }
    bool Contains(TGxProgramme code) const { return m_items.Contains(code); }
    int Count() const { return m_items.Count(); }

private:
    KeyedList<TGxProgramme, TGxProgrammeInfo> m_items{"la liste des programmes"};
};

} // namespace gx
