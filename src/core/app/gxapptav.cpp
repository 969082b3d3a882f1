#include "app/gxapptav.h"

#include "buildinfo.h"

#include <QLocale>
#include <QtGlobal>
#include <stdexcept>

namespace gx {

TGxAppTav *TavApp()
{
    return dynamic_cast<TGxAppTav *>(MorvApp());
}

TGxAppTav::TGxAppTav(const QStringList &arguments, std::shared_ptr<IDialogService> dialogs,
                     TGxAppTavProgrammeMode mode)
    : TMorvApplication(arguments, std::move(dialogs)), FProgrammeMode(mode)
{
    FSettings = resolveSettings();
    FDBPassword = FSettings.projectDbPassword;
    FProgExeName = editionInfo(mode).fileTypeName;
    FProgVersion = QStringLiteral("%1.%2").arg(build::VersionMajor).arg(build::VersionMinor);
    FTavDM = std::make_unique<TTavDM>(FSettings.referenceDbPath, FSettings.referenceDbPassword, mode);
    FCatalogue = std::make_unique<TGxTavCatalogue>(FTavDM->GetConnection());
    FProjectContext.reset(new TGxTavProjectContext{*FCatalogue, Dialogs(), FProgExeName, FProgVersion, FDBPassword,
                                                   editionInfo(mode), QLocale::system()});
}

TGxAppTav::~TGxAppTav()
{
    // Projects and the catalogue go before the connection their queries run on.
    FProjectContext.reset();
    FCatalogue.reset();
}

DeploymentSettings TGxAppTav::resolveSettings() const
{
    auto pick = [](const char *env, const QByteArray &fallback) {
        const QByteArray value = qgetenv(env);
        return value.isEmpty() ? fallback : value;
    };
    DeploymentSettings settings;
    settings.referenceDbPath = QString::fromLocal8Bit(
        pick(DeploymentSettings::EnvReferenceDbPath, (Folder() + QStringLiteral("TavData.sdb")).toLocal8Bit()));
    settings.referenceDbPassword =
        pick(DeploymentSettings::EnvReferenceDbPassword, QByteArray(build::DefaultReferenceDbPassword));
    settings.projectDbPassword =
        pick(DeploymentSettings::EnvProjectDbPassword, QByteArray(build::DefaultProjectDbPassword));
    return settings;
}

void TGxAppTav::Initialize()
{
    FCatalogue->Initialize();
}

void TGxAppTav::SetDisplayingData(bool value)
{
    if (value) {
        ++FDisplayingDataCount;
        return;
    }
    if (FDisplayingDataCount < 1)
        throw std::logic_error("Display count already at 0");
    --FDisplayingDataCount;
}

bool TGxAppTav::AskUserConfirmation(const QString &question)
{
    return ShowDialogQuestion(question, buttonBit(mmbYes) | buttonBit(mmbNo)) == mrYes;
}

} // namespace gx
