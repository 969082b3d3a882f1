// Sealing locks the buildings before measures are added; the custom part then takes its base rate
// from the grid of each building's nature.
#include "projectfiletest.h"

using namespace gx;
using namespace gx::test;

namespace
{

// Seals a project holding one new and one existing building and checks what happens to the support
// fields of each. The parameterised test runs the same two buildings under programme 3 and
// programme 1 and compares the values left after SealIt. The other test makes SealIt refuse,
// checks the dialog message and the unchanged building, then completes the building, seals again
// and reads the flag back from the saved file.
struct SealCase {
    const char *name;
    TGxProgramme programme;
    double baseNew, bonisNew, baseExisting, bonisExisting; // after sealing
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const SealCase &c, std::ostream *out)
{
    *out << c.name;
}

class ProjectFileSeal : public ProjectFileTest, public ::testing::WithParamInterface<SealCase>
{
};

TEST_P(ProjectFileSeal, SetsTheSupportOfTheCustomPartOnly)
{
    auto project = newProject(GetParam().programme);
    TGxTavSite &nouveau =
        addSite(*project, TGxTavNature::tavnNouveauBatiment, TGxTavSource::tavsElectrique, 12000);
    TGxTavSite &existant =
        addSite(*project, TGxTavNature::tavnBatimentExistant, TGxTavSource::tavsCombustible, 15000);
    // Both buildings start from the same 0.5 and 0.03, which differ from every grid value expected
    // under programme 3, so a field that sealing missed shows up.
    for (TGxTavSite *site : {&nouveau, &existant}) {
        site->SetVocationID(1);
        site->AppuiKWhBase = 0.5;
        site->SetAppuiBonis(0.03);
    }

    EXPECT_TRUE(project->SealIt());
    EXPECT_TRUE(project->IsSealed());
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_DOUBLE_EQ(nouveau.AppuiKWhBase, GetParam().baseNew);
    EXPECT_DOUBLE_EQ(nouveau.AppuiKWhBonis(), GetParam().bonisNew);
    EXPECT_DOUBLE_EQ(existant.AppuiKWhBase, GetParam().baseExisting);
    EXPECT_DOUBLE_EQ(existant.AppuiKWhBonis(), GetParam().bonisExisting);
}

// Values follow the field order: under programme 3 the base goes from 0.5 to 0.10 for the new
// building and 0.08 for the existing one, and the 0.03 bonification goes to 0.
const SealCase SealCases[] = {
    {"CustomPartTakesTheGridBaseAndDropsTheBonification", 3, 0.10, 0, 0.08, 0},
    {"PrescriptivePartKeepsTheSupportFields", 1, 0.5, 0.03, 0.5, 0.03},
};

INSTANTIATE_TEST_SUITE_P(Programmes, ProjectFileSeal, ::testing::ValuesIn(SealCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Separate from ProjectFileSeal because a TEST_F has no parameter to give a fixture built on
// WithParamInterface.
class ProjectFileSealRefused : public ProjectFileTest
{
};

TEST_F(ProjectFileSealRefused, WhileABuildingIsIncompleteTheProjectStaysUnsealed)
{
    auto project = newProject(3);
    TGxTavSite &site =
        addSite(*project, TGxTavNature::tavnNouveauBatiment, TGxTavSource::tavsElectrique, 12000);
    site.AppuiKWhBase = 0.5; // no use chosen: incomplete in the buildings program

    EXPECT_FALSE(project->SealIt());
    EXPECT_FALSE(project->IsSealed());
    EXPECT_EQ(dialogs.messages(), QStringList{"Tous les bâtiments ne sont pas correctement saisis."});
    EXPECT_EQ(site.AppuiKWhBase, 0.5);

    // The flag is what the next save writes.
    site.SetVocationID(1);
    // Same project, second attempt: the earlier refusal must not prevent sealing once the use is
    // chosen.
    ASSERT_TRUE(project->SealIt());
    const QString file = path("scelle.gxorn");
    ASSERT_TRUE(project->SaveToFile(file));
    EXPECT_EQ(rows(file, "SELECT Project_IsSealed FROM tblProject"), QStringList{"1"});
}

} // namespace
