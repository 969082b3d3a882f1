#include "catalogue/catalogue.h"

#include <stdexcept>

namespace gx {

TGxTavCatalogue::TGxTavCatalogue(db::Database &reference)
    : FReference(reference), FLstCategorieMesure(TGxTavDictionnaryType::tavdtMaster, this)
{
}

TGxTavCatalogue::~TGxTavCatalogue() = default;

void TGxTavCatalogue::Initialize()
{
    // Filled by the catalogue loader.
}

const TGxTavGrilleAppui &TGxTavCatalogue::GetGrilleAppui(TGxTavNature nature) const
{
    return FGrillesAppui[natureIndex(nature)];
}

void TGxTavCatalogue::ReInitChoixAjoutMesure(const TGxTavProject &, const TGxTavSite &, int)
{
}

} // namespace gx
