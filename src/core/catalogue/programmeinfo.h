#pragma once

#include "catalogue/catalogueenums.h"
#include "catalogue/effetxrec.h"

#include <QString>

#include <map>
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
    const TGxProgrammeInfo &Get(TGxProgramme code) const;
    bool Contains(TGxProgramme code) const { return m_items.count(code) > 0; }
    int Count() const { return static_cast<int>(m_items.size()); }

private:
    std::map<TGxProgramme, std::unique_ptr<TGxProgrammeInfo>> m_items;
};

} // namespace gx
