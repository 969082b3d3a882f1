#include "ui/mainwindow/projectfiledialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>

namespace gx::ui
{

namespace
{

const QString FolderKey = QStringLiteral("DossierProjets");

// "Fichiers projet  (*.gxorn)|*.gxorn" names its files before the bar, as Qt wants them.
QString qtFilter(const EditionInfo &edition)
{
    return edition.fileFilter.section(QLatin1Char('|'), 0, 0);
}

QString runDialog(QFileDialog &dialog, QSettings &settings)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().constFirst();
    settings.setValue(FolderKey, QFileInfo(path).absolutePath());
    return path;
}

} // namespace

QString lastProjectFolder(const QSettings &settings)
{
    const QString folder = settings.value(FolderKey).toString();
    // Qt's dialog takes a path that is not a folder for a file name to propose: only a folder that
    // exists is given to it.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

ProjectFileDialogs systemProjectFileDialogs(QWidget *parent, std::function<EditionInfo()> edition,
                                            std::shared_ptr<QSettings> settings,
                                            std::function<QString()> openProject)
{
    ProjectFileDialogs dialogs;
    dialogs.open = [parent, edition, settings] {
        QFileDialog dialog(parent, QStringLiteral("Ouvrir un projet"), lastProjectFolder(*settings),
                           qtFilter(edition()));
        dialog.setObjectName(QStringLiteral("OpenDlg"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        return runDialog(dialog, *settings);
    };
    dialogs.save = [parent, edition, settings, openProject](const QString &suggestedName) {
        const EditionInfo info = edition();
        const QString project = openProject ? openProject() : QString();
        const QString beside = project.isEmpty() ? QString() : QFileInfo(project).absolutePath();
        QFileDialog dialog(parent, QStringLiteral("Enregistrer le projet"),
                           !beside.isEmpty() && QFileInfo(beside).isDir() ? beside
                                                                          : lastProjectFolder(*settings),
                           qtFilter(info));
        dialog.setObjectName(QStringLiteral("SaveDlg"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The edition's extension is added to a name typed without it; an existing file is only
        // replaced once the user has said so.
        dialog.setDefaultSuffix(info.extension.mid(1));
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        // The name box holds the project's name or nothing: never what the dialog picked on its own,
        // which Enter would then open instead of saving.
        dialog.selectFile(suggestedName);
        if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(suggestedName);
        return runDialog(dialog, *settings);
    };
    return dialogs;
}

} // namespace gx::ui
