#include "core/app/startup.h"

#include "core/format/userlocale.h"

#include <QDir>

namespace gx
{

namespace
{

void reportInitialisationFailure(IDialogService &dialogs, const QString &message)
{
    DialogRequest error;
    error.type = TMorvDlgType::Error;
    error.message = message;
    dialogs.show(error);
    error.message = QString::fromUtf8(InitialisationFailedMessage);
    dialogs.show(error);
}

} // namespace

std::unique_ptr<TGxAppTav> startApplication(const QStringList &arguments,
                                            std::shared_ptr<IDialogService> dialogs, int &exitCode,
                                            TGxAppTavProgrammeMode mode,
                                            std::shared_ptr<IMorvUpdateService> updates,
                                            ReferenceDatabaseOpening *opening)
{
    exitCode = 1;
    // Every QLocale() of both programs (entry fields, documents) reads numbers in the user's locale.
    QLocale::setDefault(UserLocale());
    std::unique_ptr<TGxAppTav> app;
    try {
        app = std::make_unique<TGxAppTav>(arguments, dialogs, mode, opening);
    } catch (const InstallationError &e) {
        DialogRequest error;
        error.type = TMorvDlgType::Error;
        error.message = QString::fromUtf8(e.what());
        dialogs->show(error);
        return nullptr;
    } catch (const std::exception &e) {
        reportInitialisationFailure(*dialogs, QString::fromUtf8(e.what()));
        return nullptr;
    }
    app->SetUpdateService(std::move(updates));
    if (app->RunUpdateChecks()) {
        exitCode = 0;
        return nullptr;
    }
    QDir::setCurrent(app->Folder());
    try {
        app->Initialize();
    } catch (const std::exception &e) {
        reportInitialisationFailure(*dialogs, QString::fromUtf8(e.what()));
        return nullptr;
    }
    exitCode = 0;
    return app;
}

} // namespace gx
