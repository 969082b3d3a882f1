#include "catalogue/keyerrors.h"
#include "catalogue/validationinfo.h"

#include <algorithm>

namespace gx
{

namespace
{

void sortByNo(std::vector<const TGxTavValidationInfo *> &rules)
{
    // The dictionary walk is in ID order, so rules with the same No keep a fixed order.
    std::stable_sort(
        rules.begin(), rules.end(),
        [](const TGxTavValidationInfo *a, const TGxTavValidationInfo *b) { return a->No() < b->No(); });
}

} // namespace

void TGxTavValidationList::Add(std::unique_ptr<TGxTavValidationInfo> rule)
{
    const int id = rule->ID();
    if (!m_items.emplace(id, std::move(rule)).second)
        throwDuplicateKey("la liste des validations", id);
}

const TGxTavValidationInfo *TGxTavValidationList::Find(int id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

std::vector<const TGxTavValidationInfo *> TGxTavValidationList::GetEnumerator() const
{
    std::vector<const TGxTavValidationInfo *> result;
    result.reserve(m_items.size());
    for (const auto &entry : m_items)
        result.push_back(entry.second.get());
    sortByNo(result);
    return result;
}

std::vector<const TGxTavValidationInfo *> TGxTavValidationList::GetScopeEnumerator(int portee) const
{
    std::vector<const TGxTavValidationInfo *> result;
    for (const auto &entry : m_items)
        if (entry.second->FPortee == portee)
            result.push_back(entry.second.get());
    sortByNo(result);
    return result;
}

} // namespace gx
