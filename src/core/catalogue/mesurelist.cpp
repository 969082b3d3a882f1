#include "catalogue/mesureinfo.h"

namespace gx {

TGxTavMesureList::~TGxTavMesureList()
{
    if (m_type == TGxTavDictionnaryType::tavdtMaster)
        for (auto &entry : m_items)
            delete entry.second;
}

} // namespace gx
