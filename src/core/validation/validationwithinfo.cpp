/*
 * Collects the results of failed rules and their over-limit items. Both lists own their elements
 * through unique_ptr, so the references and raw pointers they hand out survive growth of the
 * container, but not the destruction of the element. Results sit in a map by key; MergeSimilaire
 * regroups them by description, moving detail items between results with TakeLast and Append.
 */
#include "core/validation/validationwithinfo.h"

#include "core/catalogue/validationinfo.h"

#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcValidation, "gx.validation", QtInfoMsg)

namespace gx
{

namespace
{

// Leaves xCat and xMes null; each Ajoute then fills the one that matches the type it passed, so
// DetailType tells which pointer to read.
std::unique_ptr<TGxTavValidationInfoDetail> makeDetail(TGxTavValidationInfoDetailType type, double total,
                                                       double max)
{
    auto item = std::make_unique<TGxTavValidationInfoDetail>();
    item->DetailType = type;
    item->Total = total;
    item->Max = max;
    return item;
}

} // namespace

TGxTavValidationInfoDetail &TGxTavValidationInfoDetailList::Ajoute(const TGxTavMesureInfo *xMes, double total,
                                                                   double max)
{
    auto item = makeDetail(TGxTavValidationInfoDetailType::tavvidetMesure, total, max);
    item->xMes = xMes;
    m_items.push_back(std::move(item));
    return *m_items.back();
}

TGxTavValidationInfoDetail &TGxTavValidationInfoDetailList::Ajoute(const TGxTavCategorieMesureInfo *xCat,
                                                                   double total, double max)
{
    auto item = makeDetail(TGxTavValidationInfoDetailType::tavvidetCategorie, total, max);
    item->xCat = xCat;
    m_items.push_back(std::move(item));
    return *m_items.back();
}

std::unique_ptr<TGxTavValidationInfoDetail> TGxTavValidationInfoDetailList::TakeLast()
{
    // The null returned here is what ends the item loop in MergeSimilaire.
    if (m_items.empty())
        return nullptr;
    auto item = std::move(m_items.back());
    m_items.pop_back();
    return item;
}

TGxTavValidationInfoWithInfo &
TGxTavValidationWithInfoList::Add(int key, std::unique_ptr<TGxTavValidationInfoWithInfo> result)
{
    // Tested before operator[] creates a slot, so a duplicate key leaves the stored result
    // untouched; the rejected one is freed with the parameter.
    if (m_items.count(key))
        throw std::runtime_error("Résultat de validation en double pour la règle " + std::to_string(key));
    auto &slot = m_items[key];
    slot = std::move(result);
    return *slot;
}

std::vector<TGxTavValidationInfoWithInfo *> TGxTavValidationWithInfoList::Values() const
{
    std::vector<TGxTavValidationInfoWithInfo *> values;
    values.reserve(m_items.size());
    for (const auto &entry : m_items)
        values.push_back(entry.second.get());
    return values;
}

void TGxTavValidationWithInfoList::MergeSimilaire()
{
    // Results are taken out in enumeration order and put back one per description; a later result
    // with the same description gives its items to the first one, last item first.
    std::vector<std::pair<int, std::unique_ptr<TGxTavValidationInfoWithInfo>>> work;
    for (auto &entry : m_items)
        work.emplace_back(entry.first, std::move(entry.second));
    // The moved-from entries hold null and the search below dereferences what it finds in m_items,
    // so the map must be emptied first.
    m_items.clear();

    for (auto &[key, result] : work) {
        TGxTavValidationInfoWithInfo *same = nullptr;
        // With keys 3, 5 and 8 described "A", "B" and "a", 3 and 5 stay and 8 gives its items to
        // 3. The emptied result is freed with `work`, so earlier pointers to it dangle.
        for (auto &kept : m_items) {
            if (kept.second->ValidationInfo().Desc().compare(result->ValidationInfo().Desc(),
                                                             Qt::CaseInsensitive) == 0) {
                same = kept.second.get();
                break;
            }
        }
        if (!same) {
            m_items[key] = std::move(result);
            continue;
        }
        int position = 0;
        while (auto item = result->ListItem().TakeLast()) {
            qCDebug(lcValidation, "Itm %d : %f = %f ", position++, item->Total, item->Max);
            same->ListItem().Append(std::move(item));
        }
    }
}

} // namespace gx
