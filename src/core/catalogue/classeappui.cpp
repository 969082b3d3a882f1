#include "catalogue/classeappui.h"

#include "catalogue/keyerrors.h"

namespace gx
{

void TGxTavClasseAppuiList::Add(std::unique_ptr<TGxTavClasseAppui> classe)
{
    const int id = classe->ID();
    if (!m_items.emplace(id, std::move(classe)).second)
        throwDuplicateKey("la liste des classes d'appui", id);
}

const TGxTavClasseAppui &TGxTavClasseAppuiList::Get(int id) const
{
    const TGxTavClasseAppui *classe = Find(id);
    if (!classe)
        throwMissingKey("la liste des classes d'appui", id);
    return *classe;
}

const TGxTavClasseAppui *TGxTavClasseAppuiList::Find(int id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

} // namespace gx
