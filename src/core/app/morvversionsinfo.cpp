#include "core/app/morvversionsinfo.h"

namespace gx
{

bool TMorvVersionsInfo::IsOutOfDate() const
{
    return gx::IsOutOfDate(FVersionDelta);
}

bool TMorvVersionsInfo::IsCurrent() const
{
    return FVersionDelta == TMorvVersionDelta::mvdUpToDate ||
           FVersionDelta == TMorvVersionDelta::mvdMoreRecent;
}

void TMorvVersionsInfo::ApplyUpdateInfo(const QStringList &nameValueLines)
{
    FUpdateInfo = nameValueLines;
    FCurrentReleaseVersion.SetFromVersionInfo(nameValueLines);
    // The result is stored, so a later change to the application version does not alter it.
    FVersionDelta = FApplicationVersion.DeltaWith(FCurrentReleaseVersion);
}

} // namespace gx
