#pragma once

#include "core/app/morvoptions.h"

#include <memory>

namespace gx
{

inline constexpr const char *ConfigFileName = "Morv.Application.Config";
inline constexpr const char *ConfigResourcePath = ":/MorvApplicationConfig";

// The configuration text: the file "Morv.Application.Config" in the program folder, else the
// program's embedded resource (resourcePath), else none (null). No configuration is delivered with
// the program; a deployment adds one to change its settings.
std::unique_ptr<TMorvOptions>
loadConfigOptions(const QString &programFolder,
                  const QString &resourcePath = QLatin1String(ConfigResourcePath));

} // namespace gx
