#pragma once

#include <QByteArray>
#include <QString>

namespace gx
{

class TMorvOptions;

// Settings that a deployment may change without rebuilding: where the reference database lies and
// the two database passwords. Each is taken from the environment first, then from the "Values"
// section of the configuration text, else the delivered default. Passwords are never logged.
struct DeploymentSettings {
    QString referenceDbPath;
    QByteArray referenceDbPassword;
    QByteArray projectDbPassword;

    // Environment variable names.
    static constexpr const char *EnvReferenceDbPath = "GX_TAVDATA_PATH";
    static constexpr const char *EnvReferenceDbPassword = "GX_REFERENCE_DB_PASSWORD";
    static constexpr const char *EnvProjectDbPassword = "GX_PROJECT_DB_PASSWORD";
    // Keys of the configuration text's "Values" section.
    static constexpr const char *KeyReferenceDbPath = "TAVDATA_PATH";
    static constexpr const char *KeyReferenceDbPassword = "REFERENCE_DB_PASSWORD";
    static constexpr const char *KeyProjectDbPassword = "PROJECT_DB_PASSWORD";
};

// Resolves the settings for a program in programFolder (with trailing separator). config may be
// null. The reference database defaults to "TavData.sdb" in the program folder; a relative path
// from the environment or the configuration is taken from the program folder.
DeploymentSettings resolveDeploymentSettings(const QString &programFolder, const TMorvOptions *config);

} // namespace gx
