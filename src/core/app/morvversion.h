#pragma once

#include <QString>
#include <QStringList>

namespace gx
{

// How a version compares with another one (this version is the left-hand side).
enum class TMorvVersionDelta {
    mvdUnknown = 0,
    mvdMajorOutOfDate,
    mvdMinorOutOfDate,
    mvdReleaseOutOfDate,
    mvdBuildOutOfDate,
    mvdUpToDate,
    mvdMoreRecent
};

// True for the four out-of-date results only.
bool IsOutOfDate(TMorvVersionDelta delta);

// A four-part program version. 65535 in all four parts means unknown, the state after construction.
class TMorvVersion
{
public:
    static constexpr unsigned short UnknownPart = 65535;

    unsigned short MajorNo = UnknownPart;
    unsigned short MinorNo = UnknownPart;
    unsigned short ReleaseNo = UnknownPart;
    unsigned short BuildNo = UnknownPart;

    bool IsUnknown() const;
    void SetVersion(unsigned short major, unsigned short minor, unsigned short release, unsigned short build);
    // The version this program was built as (the project version of the build).
    void SetFromBuild();
    // Reads "VERSION_INFO_MAJOR", "VERSION_INFO_MINOR", "VERSION_INFO_RELEASE" and
    // "VERSION_INFO_BUILD" from name=value lines; a missing or non-numeric part gives 65535.
    void SetFromVersionInfo(const QStringList &nameValueLines);

    // Numeric comparison part by part: 1.2 is older than 1.10.
    TMorvVersionDelta DeltaWith(const TMorvVersion &other) const;

    QString VersionNoMM() const;   // "1.0"
    QString VersionNoMMR() const;  // "1.0.3"
    QString VersionNoMMRB() const; // "1.0.3.130"
};

// The value of "name" in name=value lines (first occurrence, name without regard to case).
QString nameValue(const QStringList &nameValueLines, const QString &name);

} // namespace gx
