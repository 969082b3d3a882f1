/*
 * Looks up the fixed texts of an edition, building a new EditionInfo at each call.
 */
#include "core/app/edition.h"

#include <stdexcept>

namespace gx
{

EditionInfo editionInfo(TGxAppTavProgrammeMode mode)
{
    switch (mode) {
    case TGxAppTavProgrammeMode::TAV:
        // Filled by position, in the member order of EditionInfo. The first text also serves
        // TGxAppTav as its program name.
        return {QStringLiteral("Gx-Tav"), QStringLiteral(".gxtav"),
                QStringLiteral("Progiciel pour le programme Appui (Tav)"),
                QStringLiteral("Fichiers projet  (*.gxtav)|*.gxtav"), QString()};
    case TGxAppTavProgrammeMode::MEL:
        return {QStringLiteral("Gx-Mel"), QStringLiteral(".gxmel"),
                QStringLiteral("Progiciel pour le programme Bâtiments (Mel)"),
                QStringLiteral("Fichiers projet  (*.gxmel)|*.gxmel"), QStringLiteral("MEL_ProgImg")};
    case TGxAppTavProgrammeMode::ORN:
        return {QStringLiteral("Gx-Orn"), QStringLiteral(".gxorn"),
                QStringLiteral("Progiciel pour l’éclairage industriel (Orn)"),
                QStringLiteral("Fichiers projet  (*.gxorn)|*.gxorn"), QStringLiteral("ORN_ProgImg")};
    }
    // Reached by a number cast to the enum, such as 3, that matches no case.
    throw std::runtime_error("Error Message");
}

} // namespace gx
