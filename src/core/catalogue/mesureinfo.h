#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/catalogue/effetxrec.h"
#include "core/catalogue/keyedlist.h"
#include "core/catalogue/mesuresaisieinfo.h"

#include <QString>

#include <memory>
#include <vector>

namespace gx
{

class TGxTavCategorieMesureInfo;
class TGxTavMesureList;
class TGxTavSite;

// Calculation use reserved by the reference data: its buildings are offered only the measures whose
// calculation needs neither the use's coefficients nor its hours (modes 5, 6, 8 and 9).
inline constexpr int VocationReservee = 24;

// A catalogue measure. Implemented measures of a project refer to it and never free it.
class TGxTavMesureInfo
{
public:
    explicit TGxTavMesureInfo(TGxTavMesureList *list);

    bool CurrentlyActive = false;
    int ID = 0;
    int FOrdre = 0;
    QString Nom;
    std::uint8_t FTypeHoraire = 0; // 1 exterior, 2/4 interior, 5 the measure's own hours
    int FClasseAppui[3][2];        // support class ID by program 1..3 and nature 1..2; -1 initially
    TGxTavMesureSaisieInfo SaisiInfo;
    TGxTavEffetXRec FEffetX;

    TGxTavMesureList *FLst = nullptr;

    int ClasseAppui(TGxProgramme programme, TGxTavNature nature) const;
    void SetClasseAppui(TGxProgramme programme, TGxTavNature nature, int classeId);

    const TGxTavCategorieMesureInfo &Categorie() const;
    int CategorieID() const;
    QString CategorieDesc() const;
    QString GetCategorieFullDesc() const;

    // A support class exists for the program and nature (nature 1..2, else std::out_of_range).
    bool IsActifFor(TGxProgramme programme, TGxTavNature nature) const;
    // The full offer test for a program and a building (mode rules and coefficient rows).
    bool IsActifFor(TGxProgramme programme, const TGxTavSite &site) const;
};

// Owning dictionary ID -> measure of one category, in catalogue order.
class TGxTavMesureList
{
public:
    explicit TGxTavMesureList(TGxTavCategorieMesureInfo *categorie) : FxCategorie(categorie) {}
    TGxTavMesureList(const TGxTavMesureList &) = delete;
    TGxTavMesureList &operator=(const TGxTavMesureList &) = delete;

    // A duplicate ID is an error; the measure then stays with the caller.
    TGxTavMesureInfo &Add(std::unique_ptr<TGxTavMesureInfo> &&mesure);
    const TGxTavMesureInfo *Find(int id) const { return m_items.Find(id); }
    int Count() const { return m_items.Count(); }
    TGxTavCategorieMesureInfo *Categorie() const { return FxCategorie; }
    // Snapshot sorted by FOrdre.
    std::vector<TGxTavMesureInfo *> GetEnumerator() const;
    // Plain walk in catalogue order.
    std::vector<TGxTavMesureInfo *> Values() const { return m_items.Values(); }

private:
    TGxTavCategorieMesureInfo *FxCategorie;
    KeyedList<int, TGxTavMesureInfo> m_items{"la liste des mesures"};
};

} // namespace gx
