/*
 * Stores the measure categories by ID and walks the tree they form through ParentCatID. Add hands
 * ownership to the keyed list, and the parent walk then resolves each ancestor there, so a parent
 * may be added after its child as long as both are present before the walk.
 */
#include "core/catalogue/categoriemesureinfo.h"

#include <stdexcept>

namespace gx
{

TGxTavCategorieMesureInfo &
TGxTavCategorieMesureList::Add(std::unique_ptr<TGxTavCategorieMesureInfo> &&categorie)
{
    const int id = categorie->ID;
    return m_items.Add(id, std::move(categorie));
}

const TGxTavMesureInfo *TGxTavCategorieMesureList::FindMesureByID(int mesureId) const
{
    // Categories are tried in the order they were added, so a measure ID present in two of them
    // yields the one in the earlier category.
    for (const auto &categorie : m_items)
        if (const TGxTavMesureInfo *mesure = categorie->Mesures().Find(mesureId))
            return mesure;
    return nullptr;
}

std::vector<TGxTavCategorieMesureInfo *>
TGxTavCategorieMesureList::Lineage(const TGxTavCategorieMesureInfo &categorie) const
{
    std::vector<TGxTavCategorieMesureInfo *> lineage{const_cast<TGxTavCategorieMesureInfo *>(&categorie)};
    int parentId = categorie.ParentCatID;
    // A ParentCatID of zero or less marks a root and ends the walk. With two categories that are
    // each other's parent, the lineage grows to 4 entries, which exceeds 2 + 1, and the walk
    // throws.
    while (parentId > 0) {
        // A chain longer than the dictionary can only be a loop in the reference data.
        if (static_cast<int>(lineage.size()) > Count() + 1)
            throw std::runtime_error(
                QStringLiteral("Boucle dans l'arbre des catégories de mesures à la catégorie %1")
                    .arg(categorie.ID)
                    .toStdString());
        TGxTavCategorieMesureInfo &parent = Get(parentId);
        lineage.push_back(&parent);
        parentId = parent.ParentCatID;
    }
    return lineage;
}

std::vector<TGxTavCategorieMesureInfo *> TGxTavCategorieMesureList::GetEnumerator() const
{
    return m_items.Sorted([](const TGxTavCategorieMesureInfo &a, const TGxTavCategorieMesureInfo &b) {
        return a.FOrdre < b.FOrdre;
    });
}

} // namespace gx
