#include "catalogue/categoriemesureinfo.h"
#include "catalogue/keyerrors.h"

#include <algorithm>
#include <stdexcept>

namespace gx
{

TGxTavCategorieMesureList::~TGxTavCategorieMesureList()
{
    if (m_type == TGxTavDictionnaryType::tavdtMaster)
        for (auto &entry : m_items)
            delete entry.second;
}

void TGxTavCategorieMesureList::Add(TGxTavCategorieMesureInfo *categorie)
{
    // Ownership passes only when the category is stored: on a duplicate the caller still holds it.
    if (!m_items.emplace(categorie->ID, categorie).second)
        throwDuplicateKey("la liste des catégories de mesures", categorie->ID);
}

TGxTavCategorieMesureInfo *TGxTavCategorieMesureList::Find(int id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second;
}

TGxTavCategorieMesureInfo &TGxTavCategorieMesureList::Get(int id) const
{
    TGxTavCategorieMesureInfo *categorie = Find(id);
    if (!categorie)
        throwMissingKey("la liste des catégories de mesures", id);
    return *categorie;
}

const TGxTavMesureInfo *TGxTavCategorieMesureList::FindMesureByID(int mesureId) const
{
    for (const auto &entry : m_items)
        if (const TGxTavMesureInfo *mesure = entry.second->Mesures().Find(mesureId))
            return mesure;
    return nullptr;
}

std::vector<TGxTavCategorieMesureInfo *>
TGxTavCategorieMesureList::Lineage(const TGxTavCategorieMesureInfo &categorie) const
{
    std::vector<TGxTavCategorieMesureInfo *> lineage{const_cast<TGxTavCategorieMesureInfo *>(&categorie)};
    int parentId = categorie.ParentCatID;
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
    std::vector<TGxTavCategorieMesureInfo *> result = Values();
    std::stable_sort(result.begin(), result.end(),
                     [](const TGxTavCategorieMesureInfo *a, const TGxTavCategorieMesureInfo *b) {
                         return a->FOrdre < b->FOrdre;
                     });
    return result;
}

std::vector<TGxTavCategorieMesureInfo *> TGxTavCategorieMesureList::Values() const
{
    std::vector<TGxTavCategorieMesureInfo *> result;
    result.reserve(m_items.size());
    for (const auto &entry : m_items)
        result.push_back(entry.second);
    return result;
}

} // namespace gx
