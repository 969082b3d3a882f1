#pragma once

#include "app/gxapptav.h"

#include <memory>

namespace gx {

// Creates the application object and loads the catalogue. On failure the user has been told why
// (the error, then the installation notice) and the result is null with a non-zero exitCode.
std::unique_ptr<TGxAppTav> startApplication(const QStringList &arguments, std::shared_ptr<IDialogService> dialogs,
                                            int &exitCode,
                                            TGxAppTavProgrammeMode mode = TGxAppTavProgrammeMode::ORN);

inline constexpr const char *InitialisationFailedMessage =
    "Impossible d'initialiser le progiciel. Veuillez vérifier que votre installation est complète.";

} // namespace gx
