#pragma once

#include "catalogue/catalogueenums.h"
#include "catalogue/mesureinfo.h"

#include <QString>

#include <map>
#include <memory>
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

    QString GetCategorieFullDesc() const;
    int MeasureAvailableCount() const { return FMesures.Count(); }
    bool IsActifFor(TGxProgramme programme, TGxTavNature nature) const;
    // The parent category, or null for a root.
    const TGxTavCategorieMesureInfo *Parent() const;

private:
    TGxTavMesureList FMesures;
    TGxTavCategorieMesureList *FLst;
};

// Dictionary ID -> category; the catalogue's list owns its categories (tavdtMaster).
class TGxTavCategorieMesureList
{
public:
    TGxTavCategorieMesureList(TGxTavDictionnaryType type, TGxTavCatalogue *catalogue)
        : m_type(type), m_catalogue(catalogue)
    {
    }
    ~TGxTavCategorieMesureList();
    TGxTavCategorieMesureList(const TGxTavCategorieMesureList &) = delete;
    TGxTavCategorieMesureList &operator=(const TGxTavCategorieMesureList &) = delete;

    void Add(TGxTavCategorieMesureInfo *categorie); // a duplicate ID is an error
    TGxTavCategorieMesureInfo *Find(int id) const;
    TGxTavCategorieMesureInfo &Get(int id) const; // std::out_of_range when missing
    int Count() const { return static_cast<int>(m_items.size()); }
    const TGxTavMesureInfo *FindMesureByID(int mesureId) const;
    // The category itself, then its ancestors up to the root. A parent missing from the list is an
    // error, and so is a loop in the parent chain.
    std::vector<TGxTavCategorieMesureInfo *> Lineage(const TGxTavCategorieMesureInfo &categorie) const;
    // Snapshot sorted by FOrdre.
    std::vector<TGxTavCategorieMesureInfo *> GetEnumerator() const;
    std::vector<TGxTavCategorieMesureInfo *> Values() const;
    TGxTavCatalogue *Catalogue() const { return m_catalogue; }

private:
    TGxTavDictionnaryType m_type;
    TGxTavCatalogue *m_catalogue;
    std::map<int, TGxTavCategorieMesureInfo *> m_items;
};

} // namespace gx
