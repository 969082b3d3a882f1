#include "core/app/referencedatabaseopening.h"

#include "core/app/deploymentsettings.h"
#include "core/app/morvconfig.h"

#include <QThread>

namespace gx
{

std::unique_ptr<ReferenceDatabaseOpening> ReferenceDatabaseOpening::Start(const QString &programFolder,
                                                                          TGxAppTavProgrammeMode mode)
{
    const std::unique_ptr<TMorvOptions> config = loadConfigOptions(programFolder);
    const DeploymentSettings settings = resolveDeploymentSettings(programFolder, config.get());
    return std::make_unique<ReferenceDatabaseOpening>(settings.referenceDbPath, settings.referenceDbPassword,
                                                      mode);
}

ReferenceDatabaseOpening::ReferenceDatabaseOpening(QString path, QByteArray password,
                                                   TGxAppTavProgrammeMode mode)
    : FPath(std::move(path)), FPassword(std::move(password)), FMode(mode)
{
    // Qt takes the first thread that makes one of its objects (a QFile, for one) for the program's
    // main thread, the only one allowed to run the application object and its windows: this thread
    // is made known first, before the worker can make any.
    QThread::currentThread();
    FResult = std::async(std::launch::async, [path = FPath, password = FPassword, mode] {
        Opened opened;
        opened.dataModule = std::make_unique<TTavDM>(path, password, mode);
        opened.catalogue = std::make_unique<TGxTavCatalogue>(opened.dataModule->GetConnection());
        try {
            opened.catalogue->Initialize();
        } catch (...) {
            opened.catalogueFailure = std::current_exception();
        }
        return opened;
    });
}

ReferenceDatabaseOpening::~ReferenceDatabaseOpening()
{
    if (FResult.valid())
        FResult.wait();
}

ReferenceDatabaseOpening::Opened
ReferenceDatabaseOpening::Take(const QString &path, const QByteArray &password, TGxAppTavProgrammeMode mode)
{
    if (!FResult.valid() || path != FPath || password != FPassword || mode != FMode)
        return Opened();
    return FResult.get();
}

} // namespace gx
