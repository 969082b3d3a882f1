#pragma once

#include "catalogue/catalogueenums.h"
#include "catalogue/effetxrec.h"
#include "catalogue/mesuresaisieinfo.h"

#include <QString>

#include <map>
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

// Owning dictionary ID -> measure of one category.
class TGxTavMesureList
{
public:
    TGxTavMesureList(TGxTavCategorieMesureInfo *categorie, TGxTavDictionnaryType type)
        : FxCategorie(categorie), m_type(type)
    {
    }
    ~TGxTavMesureList();
    TGxTavMesureList(const TGxTavMesureList &) = delete;
    TGxTavMesureList &operator=(const TGxTavMesureList &) = delete;

    void Add(TGxTavMesureInfo *mesure); // takes ownership when master; a duplicate ID is an error
    const TGxTavMesureInfo *Find(int id) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    TGxTavCategorieMesureInfo *Categorie() const { return FxCategorie; }
    // Snapshot sorted by FOrdre.
    std::vector<TGxTavMesureInfo *> GetEnumerator() const;
    // Plain walk in ID order.
    std::vector<TGxTavMesureInfo *> Values() const;

private:
    TGxTavCategorieMesureInfo *FxCategorie;
    TGxTavDictionnaryType m_type;
    std::map<int, TGxTavMesureInfo *> m_items;
};

} // namespace gx
