#pragma once

#include <QString>

namespace gx
{

// Identities of the interface texts declared by the program. Each has a built-in (French) text and
// is registered with the localizer under a name, by which translation files refer to it.
enum class TGxRessId : int {
    STRMsgConf_ReinitialiserValeurDefaut,
    STRTraitementEnCours,
    STRUnInstant,
};

struct TGxRessDecl {
    TGxRessId id;
    const char *name;
    const char *builtIn; // UTF-8
};

// Every declared text, in declaration order.
const TGxRessDecl *declaredTexts(int &count);
// The built-in text of an identity; empty for a value outside the declarations.
QString builtInText(TGxRessId id);

} // namespace gx
