#pragma once

#include "core/app/edition.h"

#include <QString>

#include <functional>
#include <memory>

class QFileDialog;
class QSettings;
class QWidget;

namespace gx::ui
{

// The project file dialogs; each returns the chosen path, or an empty text when the user cancels.
// The tests answer them with functions of their own.
struct ProjectFileDialogs {
    std::function<QString()> open;
    std::function<QString(const QString &suggestedName)> save;
};

// The dialogs as the program shows them: Qt's file dialog with the edition's filter and extension
// (asking before a file is replaced). Both start in the last folder where a project was opened or
// saved, kept in `settings`, else in the home folder; the save dialog's name box holds the suggested
// name (a project's name without folder or extension), or nothing for a project never saved. The save
// dialog starts beside the open project's file (`openProject` gives its path, empty when never saved)
// while that folder exists.
ProjectFileDialogs systemProjectFileDialogs(QWidget *parent, std::function<EditionInfo()> edition,
                                            std::shared_ptr<QSettings> settings,
                                            std::function<QString()> openProject = {});

// The folder the dialogs start in: the one kept in settings while it still exists, else the home folder.
QString lastProjectFolder(const QSettings &settings);

} // namespace gx::ui
