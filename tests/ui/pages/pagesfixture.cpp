/*
 * Builds one application object per test suite and gives tests ready-made projects on top of it.
 * Suite setup points the reference database variable at the bundled file before the application
 * initialises, and the application, the variable and the recording dialog service then stay shared
 * until teardown. Because the dialog records are shared, they are emptied before each test. The
 * helpers then fill a project through its document.
 */
#include "pagesfixture.h"

#include "core/app/deploymentsettings.h"
#include "core/catalogue/catalogue.h"
#include "core/catalogue/categoriemesureinfo.h"
#include "core/catalogue/mesureinfo.h"
#include "core/catalogue/vocationinfo.h"
#include "core/project/project.h"
#include "support/testdatabase.h"

namespace gx::test
{

std::unique_ptr<ScopedEnv> PagesFixture::s_env;
std::shared_ptr<RecordingDialogService> PagesFixture::s_dialogs;
std::unique_ptr<TGxAppTav> PagesFixture::s_app;

void PagesFixture::SetUpTestSuite()
{
    s_env = std::make_unique<ScopedEnv>(DeploymentSettings::EnvReferenceDbPath,
                                        bundledReferenceDatabase().toUtf8());
    s_dialogs = std::make_shared<RecordingDialogService>();
    s_app = std::make_unique<TGxAppTav>(QStringList{}, s_dialogs);
    s_app->Initialize();
}

void PagesFixture::TearDownTestSuite()
{
    // Released in the reverse order of creation, so the fixture lets go of the application while
    // the dialogs and the environment variable still exist.
    s_app.reset();
    s_dialogs.reset();
    s_env.reset();
}

void PagesFixture::SetUp()
{
    s_dialogs->requests.clear();
    s_dialogs->answers.clear();
}

std::unique_ptr<ProjectDocument> PagesFixture::newProject(TGxProgramme programme, int buildings,
                                                          TGxTavNature nature)
{
    auto document = ProjectDocument::createNew(s_app->ProjectContext(), programme, buildings);
    const int vocation = s_app->Catalogue().Vocations().SortedByName().front()->ID;
    for (const auto &site : document->project().Sites()) {
        site->Nature = nature;
        site->Source = TGxTavSource::tavsCombustible;
        // Both values respect the limit of 10 000 m² that the sites page checks: 12000 is above it
        // for program 3, 5000 below it for program 2.
        site->Area = programme == 3 ? 12000 : 5000;
        site->SetVocationID(vocation);
    }
    return document;
}

TGxTavMesureImplantee *PagesFixture::addMeasureOfType(ProjectDocument &document, TGxTavSite &site,
                                                      TGxTavTypeSaisieMesure type, double value,
                                                      bool required)
{
    const TGxTavProject &project = document.project();
    for (const TGxTavCategorieMesureInfo *category : project.Catalogue().CategorieMesure().GetEnumerator()) {
        for (const TGxTavMesureInfo *info : category->Mesures().GetEnumerator()) {
            if (info->SaisiInfo.TypeSaisie() != type || !info->IsActifFor(project.GxProg(), site))
                continue;
            TGxTavMeasureInputs inputs;
            inputs.MesureID = info->ID;
            inputs.SaisiValeur = value;
            inputs.Quantite = 3;
            inputs.DescModele = QStringLiteral("Mesure décrite");
            // A measure with a choice list gets its first choice by order; for one without, the
            // choice keeps its default.
            const auto choices = info->SaisiInfo.fLstChoix.SortedByOrdre();
            if (!choices.empty())
                inputs.SaisiChoixID = choices.front()->ID();
            // Marks where this attempt's dialogs begin. With two requests already recorded and one
            // more from a refusal, the erase starts at index 2 and keeps the earlier two.
            const std::size_t before = s_dialogs->requests.size();
            if (TGxTavMesureImplantee *added = document.addMeasure(site, inputs))
                return added;
            // A refusal is not what the test looks at.
            s_dialogs->requests.erase(s_dialogs->requests.begin() + qsizetype(before),
                                      s_dialogs->requests.end());
        }
    }
    if (required)
        ADD_FAILURE() << "no measure of input type " << int(type) << " for program " << int(project.GxProg());
    return nullptr;
}

} // namespace gx::test
