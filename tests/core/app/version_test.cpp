/*
 * Checks version numbers of four parts: how two of them compare, how they are written as text and
 * how they are read from KEY=value lines. Each comparison case is run twice, once directly between
 * two versions and once through the versions info object, which receives the other version as a
 * description.
 */
#include "core/app/morvversionsinfo.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace gx;
using D = TMorvVersionDelta;

namespace
{

TMorvVersion version(unsigned short a, unsigned short b, unsigned short c, unsigned short d)
{
    TMorvVersion v;
    v.SetVersion(a, b, c, d);
    return v;
}

// The expected delta is seen from mine: the out-of-date values mean that other is newer, and name
// the first part that differs.
struct DeltaCase {
    TMorvVersion mine;
    TMorvVersion other;
    D expected;
    bool outOfDate;
    bool current;
};

// Test names in listings show the case, not its bytes.
void PrintTo(const DeltaCase &c, std::ostream *os)
{
    *os << c.mine.VersionNoMMRB().toStdString() << " / " << c.other.VersionNoMMRB().toStdString();
}

class VersionDeltaTest : public ::testing::TestWithParam<DeltaCase>
{
};

TEST_P(VersionDeltaTest, ComparesPartByPartNumerically)
{
    const DeltaCase &c = GetParam();
    EXPECT_EQ(c.mine.DeltaWith(c.other), c.expected)
        << c.mine.VersionNoMMRB().toStdString() << " / " << c.other.VersionNoMMRB().toStdString();
    TMorvVersionsInfo info;
    info.Application() = c.mine;
    QStringList description;
    // An unknown version is passed as an empty description, which must leave the delta unknown.
    if (!c.other.IsUnknown())
        description = {QString("VERSION_INFO_MAJOR=%1").arg(c.other.MajorNo),
                       QString("VERSION_INFO_MINOR=%1").arg(c.other.MinorNo),
                       QString("VERSION_INFO_RELEASE=%1").arg(c.other.ReleaseNo),
                       QString("VERSION_INFO_BUILD=%1").arg(c.other.BuildNo)};
    info.ApplyUpdateInfo(description);
    EXPECT_EQ(info.VersionDelta(), c.expected);
    EXPECT_EQ(info.IsOutOfDate(), c.outOfDate);
    EXPECT_EQ(info.IsCurrent(), c.current);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionDeltaTest,
    ::testing::Values(
        DeltaCase{version(1, 2, 0, 0), version(1, 10, 0, 0), D::mvdMinorOutOfDate, true, false},
        DeltaCase{version(0, 9, 9, 9), version(1, 0, 0, 0), D::mvdMajorOutOfDate, true, false},
        DeltaCase{version(1, 0, 2, 500), version(1, 0, 3, 1), D::mvdReleaseOutOfDate, true, false},
        DeltaCase{version(1, 0, 3, 130), version(1, 0, 3, 131), D::mvdBuildOutOfDate, true, false},
        DeltaCase{version(1, 0, 3, 130), version(1, 0, 3, 130), D::mvdUpToDate, false, true},
        DeltaCase{version(1, 10, 0, 0), version(1, 9, 99, 99), D::mvdMoreRecent, false, true},
        DeltaCase{version(1, 0, 3, 130), TMorvVersion(), D::mvdUnknown, false, false},
        DeltaCase{TMorvVersion(), version(1, 0, 3, 130), D::mvdUnknown, false, false}));

TEST(VersionTest, BuildVersionAndItsTextForms)
{
    TMorvVersion v;
    EXPECT_TRUE(v.IsUnknown());
    v.SetFromBuild();
    EXPECT_FALSE(v.IsUnknown());
    EXPECT_EQ(v.VersionNoMM(), "1.0");
    EXPECT_EQ(v.VersionNoMMR(), "1.0.3");
    EXPECT_EQ(v.VersionNoMMRB(), "1.0.3.130");
}

TEST(VersionTest, MissingOrNonNumericPartsOfADescriptionReadAsUnknownParts)
{
    TMorvVersion v;
    // The key is accepted in lower case and with spaces around the equals sign. The minor is not a
    // number, the release is absent and 70000 does not fit in 16 bits, so all three read as 65535;
    // a wrapped build would have given 4464.
    v.SetFromVersionInfo({"version_info_major = 2", "VERSION_INFO_MINOR=deux", "VERSION_INFO_BUILD=70000"});
    EXPECT_EQ(v.MajorNo, 2);
    EXPECT_EQ(v.MinorNo, 65535);
    EXPECT_EQ(v.ReleaseNo, 65535);
    EXPECT_EQ(v.BuildNo, 65535);
    // One known part is enough for the version not to be unknown.
    EXPECT_FALSE(v.IsUnknown());
}

} // namespace
