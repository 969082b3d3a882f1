#pragma once

#include "core/app/languageunits.h"

class QCoreApplication;

namespace gx::ui
{

// Qt's own dialogs (file, print, message buttons) speak the interface's language: for French, the
// translations Qt installs beside itself are loaded into the application. True when loaded.
bool installQtTranslations(QCoreApplication &application, TMorvLangue language);

} // namespace gx::ui
