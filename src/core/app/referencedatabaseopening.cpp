#include "app/referencedatabaseopening.h"

#include "app/deploymentsettings.h"
#include "app/morvconfig.h"

#include <tuple>

namespace gx
{

std::unique_ptr<ReferenceDatabaseOpening> ReferenceDatabaseOpening::Start(const QString &programFolder,
                                                                          TGxAppTavProgrammeMode mode)
{
    const Target settingsOfTheFolder = [programFolder] {
        const std::unique_ptr<TMorvOptions> config = loadConfigOptions(programFolder);
        const DeploymentSettings settings = resolveDeploymentSettings(programFolder, config.get());
        return std::pair(settings.referenceDbPath, settings.referenceDbPassword);
    };
    return std::unique_ptr<ReferenceDatabaseOpening>(new ReferenceDatabaseOpening(settingsOfTheFolder, mode));
}

ReferenceDatabaseOpening::ReferenceDatabaseOpening(QString path, QByteArray password,
                                                   TGxAppTavProgrammeMode mode)
    : ReferenceDatabaseOpening([path, password] { return std::pair(path, password); }, mode)
{
}

ReferenceDatabaseOpening::ReferenceDatabaseOpening(Target target, TGxAppTavProgrammeMode mode) : FMode(mode)
{
    FResult = std::async(std::launch::async, [target = std::move(target), mode] {
        Opened opened;
        try {
            std::tie(opened.path, opened.password) = target();
            opened.dataModule = std::make_unique<TTavDM>(opened.path, opened.password, mode);
        } catch (...) {
            opened.failure = std::current_exception();
        }
        return opened;
    });
}

ReferenceDatabaseOpening::~ReferenceDatabaseOpening()
{
    if (FResult.valid())
        FResult.wait();
}

std::unique_ptr<TTavDM> ReferenceDatabaseOpening::Take(const QString &path, const QByteArray &password,
                                                       TGxAppTavProgrammeMode mode)
{
    if (!FResult.valid() || mode != FMode)
        return nullptr;
    Opened opened = FResult.get();
    if (path != opened.path || password != opened.password)
        return nullptr;
    if (opened.failure)
        std::rethrow_exception(opened.failure);
    return std::move(opened.dataModule);
}

} // namespace gx
