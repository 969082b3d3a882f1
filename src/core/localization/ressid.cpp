#include "core/localization/ressid.h"

#include <iterator>

namespace gx
{

namespace
{

// Question of the numeric fields' reset key, and the texts of the busy indicator.
const TGxRessDecl Declarations[] = {
    {TGxRessId::STRMsgConf_ReinitialiserValeurDefaut, "STRMsgConf_ReinitialiserValeurDefaut",
     "Réinitialiser à la valeur par défaut ?"},
    {TGxRessId::STRTraitementEnCours, "STRTraitementEnCours", "Traitement en cours"},
    {TGxRessId::STRUnInstant, "STRUnInstant", "Un instant s.v.p..."},
};

} // namespace

const TGxRessDecl *declaredTexts(int &count)
{
    count = static_cast<int>(std::size(Declarations));
    return Declarations;
}

QString builtInText(TGxRessId id)
{
    for (const TGxRessDecl &decl : Declarations)
        if (decl.id == id)
            return QString::fromUtf8(decl.builtIn);
    return QString();
}

} // namespace gx
