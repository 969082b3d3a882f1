#pragma once

#include <QByteArray>
#include <QString>

namespace gx
{

class TMorvOptions;

// Settings that a deployment may change without rebuilding: where the reference database lies, the
// two database passwords and the calculator the main window starts. Each is taken from the environment first,
// then from the "Values" section of the configuration text, else the delivered default. Passwords are never
// logged.
struct DeploymentSettings {
    QString referenceDbPath;
    QByteArray referenceDbPassword;
    QByteArray projectDbPassword;
    // Absolute path of the calculator program, empty when none was found.
    QString calculatorApplication;

    // Environment variable names.
    static constexpr const char *EnvReferenceDbPath = "GX_TAVDATA_PATH";
    static constexpr const char *EnvReferenceDbPassword = "GX_REFERENCE_DB_PASSWORD";
    static constexpr const char *EnvProjectDbPassword = "GX_PROJECT_DB_PASSWORD";
    static constexpr const char *EnvCalculatorApplication = "GX_CALCULATOR_APPLICATION";
    // Keys of the configuration text's "Values" section.
    static constexpr const char *KeyReferenceDbPath = "TAVDATA_PATH";
    static constexpr const char *KeyReferenceDbPassword = "REFERENCE_DB_PASSWORD";
    static constexpr const char *KeyProjectDbPassword = "PROJECT_DB_PASSWORD";
    static constexpr const char *KeyCalculatorApplication = "CALCULATOR_APPLICATION";
};

// The desktop calculators looked for on the PATH, in this order, when no calculator is set.
inline constexpr const char *DesktopCalculators[] = {"gnome-calculator", "kcalc", "mate-calc", "galculator",
                                                     "xcalc"};

// Resolves the settings for a program in programFolder (with trailing separator). config may be
// null. The reference database defaults to "TavData.sdb" in the program folder; a relative path
// from the environment or the configuration is taken from the program folder. A calculator given by
// name alone is looked for on the PATH; none set means the first desktop calculator found there.
DeploymentSettings resolveDeploymentSettings(const QString &programFolder, const TMorvOptions *config);

} // namespace gx
