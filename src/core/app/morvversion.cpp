#include "core/app/morvversion.h"

#include "buildinfo.h"

#include <array>

namespace gx
{

bool TMorvVersion::IsUnknown() const
{
    return MajorNo == UnknownPart && MinorNo == UnknownPart && ReleaseNo == UnknownPart &&
           BuildNo == UnknownPart;
}

void TMorvVersion::SetVersion(unsigned short major, unsigned short minor, unsigned short release,
                              unsigned short build)
{
    MajorNo = major;
    MinorNo = minor;
    ReleaseNo = release;
    BuildNo = build;
}

void TMorvVersion::SetFromBuild()
{
    SetVersion(build::VersionMajor, build::VersionMinor, build::VersionRelease, build::VersionBuild);
}

QString nameValue(const QStringList &nameValueLines, const QString &name)
{
    for (const QString &line : nameValueLines) {
        const int equal = line.indexOf(QLatin1Char('='));
        // Only the first "=" splits the line, so "A = b=c" yields "b=c" for the name "a". A line
        // that starts with "=" has no name and is passed over.
        if (equal > 0 && line.left(equal).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equal + 1).trimmed();
    }
    return QString();
}

void TMorvVersion::SetFromVersionInfo(const QStringList &nameValueLines)
{
    auto part = [&](const char *name) -> unsigned short {
        bool ok = false;
        const uint value = nameValue(nameValueLines, QLatin1String(name)).toUInt(&ok);
        // toUInt returns 0 on bad text, so ok is what tells a real 0 from a failure. The range
        // test has to come before the cast, which would turn 65536 into 0.
        return ok && value <= UnknownPart ? static_cast<unsigned short>(value) : UnknownPart;
    };
    SetVersion(part("VERSION_INFO_MAJOR"), part("VERSION_INFO_MINOR"), part("VERSION_INFO_RELEASE"),
               part("VERSION_INFO_BUILD"));
}

bool IsOutOfDate(TMorvVersionDelta delta)
{
    switch (delta) {
    case TMorvVersionDelta::mvdMajorOutOfDate:
    case TMorvVersionDelta::mvdMinorOutOfDate:
    case TMorvVersionDelta::mvdReleaseOutOfDate:
    case TMorvVersionDelta::mvdBuildOutOfDate:
        return true;
    default:
        return false;
    }
}

TMorvVersionDelta TMorvVersion::DeltaWith(const TMorvVersion &other) const
{
    if (IsUnknown() || other.IsUnknown())
        return TMorvVersionDelta::mvdUnknown;
    const std::array<unsigned short, 4> mine{MajorNo, MinorNo, ReleaseNo, BuildNo};
    const std::array<unsigned short, 4> theirs{other.MajorNo, other.MinorNo, other.ReleaseNo, other.BuildNo};
    const std::array<TMorvVersionDelta, 4> outOfDate{
        TMorvVersionDelta::mvdMajorOutOfDate, TMorvVersionDelta::mvdMinorOutOfDate,
        TMorvVersionDelta::mvdReleaseOutOfDate, TMorvVersionDelta::mvdBuildOutOfDate};
    for (size_t i = 0; i < mine.size(); ++i) {
        if (mine[i] < theirs[i])
            return outOfDate[i];
        if (mine[i] > theirs[i])
            return TMorvVersionDelta::mvdMoreRecent;
    }
    return TMorvVersionDelta::mvdUpToDate;
}

QString TMorvVersion::VersionNoMM() const
{
    return QStringLiteral("%1.%2").arg(MajorNo).arg(MinorNo);
}

QString TMorvVersion::VersionNoMMR() const
{
    return QStringLiteral("%1.%2.%3").arg(MajorNo).arg(MinorNo).arg(ReleaseNo);
}

QString TMorvVersion::VersionNoMMRB() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(MajorNo).arg(MinorNo).arg(ReleaseNo).arg(BuildNo);
}

} // namespace gx
