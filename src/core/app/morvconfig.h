#pragma once

#include "core/app/morvoptions.h"

#include <memory>

namespace gx
{

inline constexpr const char *ConfigFileName = "Morv.Application.Config";
inline constexpr const char *ConfigResourcePath = ":/MorvApplicationConfig";
// Where an installed system keeps a deployment's configuration: a package upgrade replaces the
// program folder (/usr/lib/gx-orn), never this one.
inline constexpr const char *SystemConfigFolder = "/etc/gx-orn";

// The configuration text: the file "Morv.Application.Config" in the program folder, else the same
// file in systemFolder, else the program's embedded resource (resourcePath), else none (null). No
// configuration is delivered with the program; a deployment adds one to change its settings. Only a
// regular file of at most 1 MiB is read, opened without waiting.
std::unique_ptr<TMorvOptions>
loadConfigOptions(const QString &programFolder,
                  const QString &resourcePath = QLatin1String(ConfigResourcePath),
                  const QString &systemFolder = QLatin1String(SystemConfigFolder));

} // namespace gx
