/*
 * Splits an input-type text at its first underscore: the part before it selects the input type,
 * the part after it is the choice-list code. "Lst_AB_C" gives Choix and the list code "AB_C".
 */
#include "core/catalogue/mesuresaisieinfo.h"

namespace gx
{

namespace
{

struct TypeSaisieCode {
    const char *code;
    TGxTavTypeSaisieMesure type;
};

// Codes here must hold no underscore: the text is cut at the first one, so such an entry would
// never match.
constexpr TypeSaisieCode TypeSaisieCodes[] = {
    {"SUP", TGxTavTypeSaisieMesure::Superficie},
    {"PCT", TGxTavTypeSaisieMesure::Pourcentage},
    {"RefAlimTR", TGxTavTypeSaisieMesure::RefrigAlimentation},
    {"Long", TGxTavTypeSaisieMesure::Longueur},
    {"Puiss", TGxTavTypeSaisieMesure::Puissance},
    {"Lst", TGxTavTypeSaisieMesure::Choix},
    {"VIRAM", TGxTavTypeSaisieMesure::VIRAM},
    {"Autre", TGxTavTypeSaisieMesure::Autre},
};

} // namespace

void TGxTavMesureSaisieInfo::SetTypeSaisieAsString(const QString &text)
{
    const int separator = text.indexOf(QLatin1Char('_'));
    const QString code = separator < 0 ? text : text.left(separator);
    // Case is ignored, so "sup_x" gives Superficie. Without a match, a new object stays at Aucun.
    for (const TypeSaisieCode &entry : TypeSaisieCodes) {
        if (code.compare(QLatin1String(entry.code), Qt::CaseInsensitive) == 0) {
            FTypeSaisie = entry.type;
            return;
        }
    }
}

QString TGxTavMesureSaisieInfo::ChoiceListCode(const QString &text)
{
    const int separator = text.indexOf(QLatin1Char('_'));
    return separator < 0 ? QString() : text.mid(separator + 1);
}

} // namespace gx
