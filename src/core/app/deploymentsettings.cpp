/*
 * Works out the deployment settings of one run. pick chooses the raw value of a setting by source,
 * and resolveDeploymentSettings turns it into what the program uses: the database path becomes
 * absolute, the passwords stay bytes, and the calculator goes through findCalculator.
 */
#include "core/app/deploymentsettings.h"

#include "buildinfo.h"
#include "core/app/morvoptions.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QString findCalculator(const QString &setting, const QString &programFolder)
{
    if (!setting.isEmpty()) {
        // A slash marks a path, taken from the program folder when relative: "tools/calc" under
        // "/opt/gx/" gives "/opt/gx/tools/calc". An absolute path stays as it is.
        if (setting.contains(QLatin1Char('/')))
            return QDir::cleanPath(QDir(programFolder).absoluteFilePath(setting));
        const QString found = QStandardPaths::findExecutable(setting);
        // A name not found on the PATH is kept, so that the failed start can name it in its
        // message instead of another calculator being started silently.
        return found.isEmpty() ? setting : found;
    }
    for (const char *name : DesktopCalculators) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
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
    // The empty fallback tells findCalculator that nothing was set, which leads it to the
    // DesktopCalculators list.
    s.calculatorApplication =
        findCalculator(QString::fromUtf8(pick(DeploymentSettings::EnvCalculatorApplication, config,
                                              DeploymentSettings::KeyCalculatorApplication, QByteArray())),
                       programFolder);
    return s;
}

} // namespace gx
