#include "app/deploymentsettings.h"

#include "app/morvoptions.h"
#include "buildinfo.h"

#include <QDir>

namespace gx
{

namespace
{

// Environment, then configuration, then the delivered default; an empty setting counts as unset.
QByteArray pick(const char *envName, const TMorvOptions *config, const char *key, const QByteArray &fallback)
{
    const QByteArray fromEnv = qgetenv(envName);
    if (!fromEnv.isEmpty())
        return fromEnv;
    if (config) {
        const QString fromConfig = config->GetParamValue(QLatin1String(key));
        if (!fromConfig.isEmpty())
            return fromConfig.toUtf8();
    }
    return fallback;
}

} // namespace

DeploymentSettings resolveDeploymentSettings(const QString &programFolder, const TMorvOptions *config)
{
    DeploymentSettings s;
    const QString path = QString::fromUtf8(pick(DeploymentSettings::EnvReferenceDbPath, config,
                                                DeploymentSettings::KeyReferenceDbPath, "TavData.sdb"));
    s.referenceDbPath = QDir::cleanPath(QDir(programFolder).absoluteFilePath(path));
    s.referenceDbPassword =
        pick(DeploymentSettings::EnvReferenceDbPassword, config, DeploymentSettings::KeyReferenceDbPassword,
             build::DefaultReferenceDbPassword);
    s.projectDbPassword = pick(DeploymentSettings::EnvProjectDbPassword, config,
                               DeploymentSettings::KeyProjectDbPassword, build::DefaultProjectDbPassword);
    return s;
}

} // namespace gx
