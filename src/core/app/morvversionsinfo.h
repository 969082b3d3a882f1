#pragma once

#include "core/app/morvversion.h"

namespace gx
{

// The program's own version and, once the latest-release description has been read, the version of
// the current release and how the two compare.
class TMorvVersionsInfo
{
public:
    TMorvVersionsInfo() = default;

    const TMorvVersion &Application() const { return FApplicationVersion; }
    TMorvVersion &Application() { return FApplicationVersion; }
    const TMorvVersion &CurrentRelease() const { return FCurrentReleaseVersion; }
    TMorvVersionDelta VersionDelta() const { return FVersionDelta; }
    // True for the four out-of-date results only.
    bool IsOutOfDate() const;
    // True when up to date or more recent.
    bool IsCurrent() const;
    // The name=value lines of the release description ("URL_INSTALLER", "VERSION_INFO_*", ...).
    const QStringList &UpdateInfo() const { return FUpdateInfo; }

    // Takes a downloaded release description: keeps its lines, reads the current release from them
    // and compares the program's version with it.
    void ApplyUpdateInfo(const QStringList &nameValueLines);

private:
    QStringList FUpdateInfo;
    TMorvVersionDelta FVersionDelta = TMorvVersionDelta::mvdUnknown;
    TMorvVersion FApplicationVersion;
    TMorvVersion FCurrentReleaseVersion;
};

} // namespace gx
