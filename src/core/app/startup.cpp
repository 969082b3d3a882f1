#include "core/app/startup.h"

#include "core/format/userlocale.h"

#include <QDir>

namespace gx
{

namespace
{

void showError(IDialogService &dialogs, const QString &message)
{
    DialogRequest error;
    error.type = TMorvDlgType::Error;
    error.message = message;
    dialogs.show(error);
}

// Runs a step of the start-up; false when it threw, the user told why: the error, then the
// installation notice. A wrong tag in the reference database, found when the step opens it, is told
// alone.
template <class Step> bool ranWithoutFailure(IDialogService &dialogs, bool opensDatabase, Step &&step)
{
    try {
        step();
        return true;
    } catch (const InstallationError &e) {
        showError(dialogs, QString::fromUtf8(e.what()));
        if (opensDatabase)
            return false;
    } catch (const std::exception &e) {
        showError(dialogs, QString::fromUtf8(e.what()));
    }
    showError(dialogs, QString::fromUtf8(InitialisationFailedMessage));
    return false;
}

} // namespace

std::unique_ptr<TGxAppTav> startApplication(const QStringList &arguments,
                                            std::shared_ptr<IDialogService> dialogs, int &exitCode,
                                            TGxAppTavProgrammeMode mode,
                                            std::shared_ptr<IMorvUpdateService> updates,
                                            ReferenceDatabaseOpens opens)
{
    exitCode = 1;
    // Every QLocale() of both programs (entry fields, documents) reads numbers in the user's locale.
    QLocale::setDefault(UserLocale());
    std::unique_ptr<TGxAppTav> app;
    if (!ranWithoutFailure(*dialogs, true,
                           [&] { app = std::make_unique<TGxAppTav>(arguments, dialogs, mode, opens); }))
        return nullptr;
    app->SetUpdateService(std::move(updates));
    if (app->RunUpdateChecks()) {
        exitCode = 0;
        return nullptr;
    }
    QDir::setCurrent(app->Folder());
    if (opens == ReferenceDatabaseOpens::InConstructor && !completeStartup(*app, *dialogs))
        return nullptr;
    exitCode = 0;
    return app;
}

bool completeStartup(TGxAppTav &app, IDialogService &dialogs)
{
    return ranWithoutFailure(dialogs, true, [&] { app.TakeReferenceDatabase(); }) &&
           ranWithoutFailure(dialogs, false, [&] { app.Initialize(); });
}

} // namespace gx
