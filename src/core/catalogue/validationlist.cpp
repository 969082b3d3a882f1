/*
 * Stores validation rules by ID but lists them by No, either all of them or those of one scope.
 * The scope listing filters the full one, so both share the same order.
 */
#include "core/catalogue/validationinfo.h"

#include <algorithm>

namespace gx
{

namespace
{

bool byNo(const TGxTavValidationInfo &a, const TGxTavValidationInfo &b)
{
    return a.No() < b.No();
}

} // namespace

void TGxTavValidationList::Add(std::unique_ptr<TGxTavValidationInfo> rule)
{
    const int id = rule->ID();
    m_items.Add(id, std::move(rule));
}

std::vector<const TGxTavValidationInfo *> TGxTavValidationList::GetEnumerator() const
{
    return m_items.Sorted<const TGxTavValidationInfo *>(byNo);
}

std::vector<const TGxTavValidationInfo *> TGxTavValidationList::GetScopeEnumerator(int portee) const
{
    std::vector<const TGxTavValidationInfo *> result = GetEnumerator();
    // remove_if keeps the order of what it retains, so no second sort is needed. A scope without
    // rules gives an empty vector.
    result.erase(
        std::remove_if(result.begin(), result.end(),
                       [portee](const TGxTavValidationInfo *rule) { return rule->FPortee != portee; }),
        result.end());
    return result;
}

} // namespace gx
