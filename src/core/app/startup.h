#pragma once

#include "core/app/gxapptav.h"

#include <memory>

namespace gx
{

// Start-up common to the window program and the command line, in this order: the application object
// (folders, configuration, command line, version, the data module with the reference database and
// its tag), the version check and a forced update, the current directory set to the program folder,
// and the catalogue (completeStartup). On failure the user has been told why (the error, then the
// installation notice; for a wrong tag only "Erreur d'installation.") and the result is null with a
// non-zero exitCode. The result is also null, with exitCode 0, when an update installer was started.
// updates carries the transfers of the version check and the update (none: nothing is downloaded).
// With ReferenceDatabaseOpens::OnWorker the application object comes back before its reference
// database and catalogue, which the caller starts opening when it likes and completes with
// completeStartup.
std::unique_ptr<TGxAppTav>
startApplication(const QStringList &arguments, std::shared_ptr<IDialogService> dialogs, int &exitCode,
                 TGxAppTavProgrammeMode mode = TGxAppTavProgrammeMode::ORN,
                 std::shared_ptr<IMorvUpdateService> updates = nullptr,
                 ReferenceDatabaseOpens opens = ReferenceDatabaseOpens::InConstructor);

// The reference database taken over and the catalogue loaded, failures told as startApplication
// tells them; false on failure.
bool completeStartup(TGxAppTav &app, IDialogService &dialogs);

inline constexpr const char *InitialisationFailedMessage =
    "Impossible d'initialiser le progiciel. Veuillez vérifier que votre installation est complète.";

} // namespace gx
