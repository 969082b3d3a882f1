/*
 * Stores lighting control modes by ID and lists them by description.
 */
#include "core/catalogue/gaincontrol.h"

namespace gx
{

void TGxTavGainControlList::Add(std::unique_ptr<TGxTavGainControl> control)
{
    const int id = control->ID;
    m_items.Add(id, std::move(control));
}

std::vector<const TGxTavGainControl *> TGxTavGainControlList::GetEnumerator() const
{
    return m_items.Sorted<const TGxTavGainControl *>(
        [](const TGxTavGainControl &a, const TGxTavGainControl &b) {
            // Descriptions differing only in case compare equal, and the stable sort keeps them in
            // adding order.
            return QString::compare(a.Desc, b.Desc, Qt::CaseInsensitive) < 0;
        });
}

} // namespace gx
