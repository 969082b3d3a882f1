/*
 * Compares the program's version with the release described by name=value lines and sorts the
 * stored result into out of date or current.
 */
#include "core/app/morvversionsinfo.h"

namespace gx
{

bool TMorvVersionsInfo::IsOutOfDate() const
{
    switch (FVersionDelta) {
    case TMorvVersionDelta::mvdMajorOutOfDate:
    case TMorvVersionDelta::mvdMinorOutOfDate:
    case TMorvVersionDelta::mvdReleaseOutOfDate:
    case TMorvVersionDelta::mvdBuildOutOfDate:
        return true;
    // mvdUnknown ends here and fails IsCurrent too, so both answers are false until a comparison
    // succeeds.
    default:
        return false;
    }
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
