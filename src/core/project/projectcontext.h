#pragma once

#include "core/app/edition.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

namespace gx
{

class IDialogService;
class TGxTavCatalogue;

// What a project needs from the running program: the catalogue it refers to, the dialog service
// through which its calculations and file operations tell the user something, the names and the
// password written into project files, and the locale of numbers shown to the user. The
// application object provides one for the whole run; tests and the command line build their own.
struct TGxTavProjectContext {
    TGxTavCatalogue &catalogue;
    IDialogService &dialogs;
    QString progExeName; // "Gx-Orn"
    QString progVersion; // "1.0"
    QByteArray dbPassword;
    EditionInfo edition;
    QLocale locale;

    void ShowDialogError(const QString &message) const;
};

} // namespace gx
