// What a crafted project file cannot do any more: hand later steps unbounded texts, or make opening
// grow with buildings times measures.
#include "projectfiletest.h"

#include <QElapsedTimer>

using namespace gx;
using namespace gx::test;

namespace
{

class ProjectFileBounds : public ProjectFileTest
{
};

// The long texts are put in by SQL, because a save would cut them first. hex(zeroblob(524288))
// gives 1 048 576 '0' characters, which replace() turns into letters; SQLite does not enforce
// VARCHAR lengths, so the file really holds them. The load has to do the cutting.
TEST_F(ProjectFileBounds, TextsAreCutToTheBoundsASaveAppliesAndTheFileRoundTrips)
{
    const QString file = path("projet.gxorn");
    ASSERT_TRUE(fullProject()->SaveToFile(file));
    // 1 MiB and 2 MiB of text where the columns hold 20, 100, 200 and 1000 characters.
    execOn(file,
           "UPDATE tblProject SET Project_Number = replace(hex(zeroblob(524288)), '0', 'd');"
           "UPDATE tblSite SET Site_Name = replace(hex(zeroblob(524288)), '0', 'n'), "
           "Site_City = replace(hex(zeroblob(524288)), '0', 'v');"
           "UPDATE tblMesureImplantee SET MeasureImplante_DescModele = replace(hex(zeroblob(524288)), '0', "
           "'m'), MeasureImplante_Justificatif = replace(hex(zeroblob(1048576)), '0', 'j');");
    bool ok = false;
    auto project = load(file, ok);
    ASSERT_TRUE(ok) << dialogs.messages().join('\n').toStdString();
    EXPECT_EQ(project->NoDossier().size(), 20);
    for (const auto &site : project->Sites()) {
        EXPECT_EQ(site->Name.size(), 100);
        EXPECT_EQ(site->City.size(), 100);
        // The bounds of 200 and 1000 differ, so each text must be cut to its own column's limit;
        // HoraireJust is read from MeasureImplante_Justificatif.
        for (const TGxTavMesureImplantee *mesure : site->MesureImplantee().GetEnumerator()) {
            EXPECT_EQ(mesure->DescModele.size(), 200);
            EXPECT_EQ(mesure->HoraireJust.size(), 1000);
        }
    }
    // The texts now sit exactly at their bounds, so a second save has nothing left to cut and the
    // two descriptions must be equal.
    const QString again = path("encore.gxorn");
    ASSERT_TRUE(project->SaveToFile(again));
    auto reopened = load(again, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(describe(*reopened).toStdString(), describe(*project).toStdString());
}

TEST_F(ProjectFileBounds, OpeningStaysLinearInBuildingsAndMeasures)
{
    // 100 000 buildings, and 100 000 measures all in the last one: finding each measure's building by
    // a search of the list would compare 10^10 times.
    const int count = 100000;
    // In the SQL below, n counts from 2 to 100 000, which is 99 999 rows. Joined with the one
    // building saved here they make 100 000 buildings. Joined with its one measure they make 99
    // 999 more, all given to building %1, the last; the original stays with the first. This is why
    // the last building is expected to hold count - 1.
    const QString file = path("grand.gxorn");
    ASSERT_TRUE(smallProject()->SaveToFile(file));
    execOn(file,
           QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
               "INSERT INTO tblSite (id_Site, Site_No, Site_VocationID, Site_NatureID, "
               "Site_EnergySourceID, site_Area, site_ConsElec, site_ConskWhElec) "
               "SELECT i, i, Site_VocationID, Site_NatureID, Site_EnergySourceID, site_Area, "
               "site_ConsElec, site_ConskWhElec FROM tblSite, n;"
               "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
               "INSERT INTO tblMesureImplantee (MeasureImplante_SiteID, MeasureImplante_MesureID, "
               "MeasureImplante_ValSaisi, MeasureImplante_ChoixSaisi, MeasureImplante_Qte, "
               "MeasureImplante_ModeRegul, MeasureImplante_TypeEspace) "
               "SELECT %1, MeasureImplante_MesureID, MeasureImplante_ValSaisi, MeasureImplante_ChoixSaisi, "
               "MeasureImplante_Qte, MeasureImplante_ModeRegul, MeasureImplante_TypeEspace "
               "FROM tblMesureImplantee, n;")
               .arg(count));
    // Started only now, so that building the file does not count.
    QElapsedTimer clock;
    clock.start();
    bool ok = false;
    auto project = load(file, ok);
    const qint64 elapsed = clock.elapsed();
    ASSERT_TRUE(ok) << dialogs.messages().join('\n').toStdString();
    // Must hold before back() is called on the list.
    ASSERT_EQ(project->Sites().size(), std::size_t(count));
    EXPECT_EQ(project->Sites().back()->MesureImplantee().Count(), count - 1);
    RecordProperty("ms", int(elapsed));
    // Linear opening takes about a second here; the search took minutes.
    EXPECT_LT(elapsed, 20000);
}

} // namespace
