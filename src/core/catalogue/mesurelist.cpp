#include "catalogue/keyerrors.h"
#include "catalogue/mesureinfo.h"

#include <algorithm>

namespace gx
{

TGxTavMesureList::~TGxTavMesureList()
{
    if (m_type == TGxTavDictionnaryType::tavdtMaster)
        for (auto &entry : m_items)
            delete entry.second;
}

void TGxTavMesureList::Add(TGxTavMesureInfo *mesure)
{
    // Ownership passes only when the measure is stored: on a duplicate the caller still holds it.
    if (!m_items.emplace(mesure->ID, mesure).second)
        throwDuplicateKey("la liste des mesures", mesure->ID);
}

const TGxTavMesureInfo *TGxTavMesureList::Find(int id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second;
}

std::vector<TGxTavMesureInfo *> TGxTavMesureList::GetEnumerator() const
{
    std::vector<TGxTavMesureInfo *> result = Values();
    std::stable_sort(result.begin(), result.end(), [](const TGxTavMesureInfo *a, const TGxTavMesureInfo *b) {
        return a->FOrdre < b->FOrdre;
    });
    return result;
}

std::vector<TGxTavMesureInfo *> TGxTavMesureList::Values() const
{
    std::vector<TGxTavMesureInfo *> result;
    result.reserve(m_items.size());
    for (const auto &entry : m_items)
        result.push_back(entry.second);
    return result;
}

} // namespace gx
