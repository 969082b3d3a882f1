#include "catalogue/categoriemesureinfo.h"

namespace gx {

TGxTavCategorieMesureList::~TGxTavCategorieMesureList()
{
    if (m_type == TGxTavDictionnaryType::tavdtMaster)
        for (auto &entry : m_items)
            delete entry.second;
}

} // namespace gx
