/*
 * Accumulates entered values per category and measure, creating entries on first use.
 */
#include "core/project/cumulcat.h"

namespace gx
{

void TCumulCat::Add(int mesureId, double value)
{
    Total += value;
    LstMesureID[mesureId] += value;
}

void TCumulCatDict::DoInit(int catId)
{
    // Replaces an existing accumulator, so its sums are lost and pointers obtained from Find for
    // that category become invalid.
    m_items[catId] = std::make_unique<TCumulCat>();
}

void TCumulCatDict::DoAdd(int catId, int mesureId, double value)
{
    if (m_items.count(catId) == 0)
        DoInit(catId);
    m_items[catId]->LstMesureID[mesureId] += value;
}

TCumulCat *TCumulCatDict::Find(int catId) const
{
    const auto it = m_items.find(catId);
    return it == m_items.end() ? nullptr : it->second.get();
}

} // namespace gx
