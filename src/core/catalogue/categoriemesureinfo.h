#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/catalogue/keyedlist.h"
#include "core/catalogue/mesureinfo.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace gx
{

class TGxTavCategorieMesureList;
class TGxTavCatalogue;

// A node of the category tree. All categories live in one flat dictionary; the tree exists only
// through ParentCatID.
class TGxTavCategorieMesureInfo
{
public:
    explicit TGxTavCategorieMesureInfo(TGxTavCategorieMesureList *owner);

    bool CurrentlyActive = false;
    int ID = 0;
    int FOrdre = 0;
    QString Nom;
    int ParentCatID = 0;
    bool FTypeActif[3][2] = {{false, false}, {false, false}, {false, false}};

    TGxTavMesureList &Mesures() { return FMesures; }
    const TGxTavMesureList &Mesures() const { return FMesures; }
    TGxTavCategorieMesureList *SubCat() const { return FLst; }

    // "Éclairage >> Luminaires >> DEL": the names from the root. Made once, at the first call after the
    // catalogue is loaded (the tree does not change afterwards), since every measure row of the grids
    // and reports asks for it.
    QString GetCategorieFullDesc() const;
    int MeasureAvailableCount() const { return FMesures.Count(); }
    bool IsActifFor(TGxProgramme programme, TGxTavNature nature) const;
    // The parent category, or null for a root.
    const TGxTavCategorieMesureInfo *Parent() const;

private:
    TGxTavMesureList FMesures;
    TGxTavCategorieMesureList *FLst;
    mutable std::optional<QString> FFullDesc;
};

// Dictionary ID -> category, in catalogue order; the catalogue's list owns its categories.
class TGxTavCategorieMesureList
{
public:
    explicit TGxTavCategorieMesureList(TGxTavCatalogue *catalogue) : m_catalogue(catalogue) {}
    TGxTavCategorieMesureList(const TGxTavCategorieMesureList &) = delete;
    TGxTavCategorieMesureList &operator=(const TGxTavCategorieMesureList &) = delete;

    // A duplicate ID is an error; the category then stays with the caller.
    TGxTavCategorieMesureInfo &Add(std::unique_ptr<TGxTavCategorieMesureInfo> &&categorie);
    TGxTavCategorieMesureInfo *Find(int id) const { return m_items.Find(id); }
    TGxTavCategorieMesureInfo &Get(int id) const { return m_items.Get(id); } // std::out_of_range when missing
    int Count() const { return m_items.Count(); }
    const TGxTavMesureInfo *FindMesureByID(int mesureId) const;
    // The category itself, then its ancestors up to the root. A parent missing from the list is an
    // error, and so is a loop in the parent chain.
    std::vector<TGxTavCategorieMesureInfo *> Lineage(const TGxTavCategorieMesureInfo &categorie) const;
    // Snapshot sorted by FOrdre.
    std::vector<TGxTavCategorieMesureInfo *> GetEnumerator() const;
    std::vector<TGxTavCategorieMesureInfo *> Values() const { return m_items.Values(); }
    TGxTavCatalogue *Catalogue() const { return m_catalogue; }

private:
    TGxTavCatalogue *m_catalogue;
    KeyedList<int, TGxTavCategorieMesureInfo> m_items{"la liste des catégories de mesures"};
};

} // namespace gx
