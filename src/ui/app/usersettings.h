#pragma once

#include <QSettings>

#include <memory>

namespace gx::ui
{

// The person's own settings of the window program (recent projects, last folder, recovery delays,
// the super-user switch): one file, named here once.
inline std::unique_ptr<QSettings> OpenUserSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("Nordavel"), QStringLiteral("Tav"));
}

} // namespace gx::ui
