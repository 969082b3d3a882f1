/*
 * Files support classes by ID; a rejected duplicate is destroyed with the parameter.
 */
#include "core/catalogue/classeappui.h"

namespace gx
{

void TGxTavClasseAppuiList::Add(std::unique_ptr<TGxTavClasseAppui> classe)
{
    const int id = classe->ID();
    m_items.Add(id, std::move(classe));
}

} // namespace gx
