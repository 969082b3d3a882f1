/*
 * Builds the catalogue, project, buildings and measures the project tests start from. useCatalogue
 * must run first, as it makes the context and the project the other methods work on; addSite then
 * fills the project, while the lookups read the context's catalogue. A measure made here belongs
 * to the test until a building's list takes it.
 */
#include "projectfixture.h"

#include "support/testcatalogue.h"

namespace gx::test
{

TGxTavCatalogue &projectCatalogue(const QStringList &extraSql)
{
    QStringList files{QStringLiteral("project/catalogue.sql")};
    for (const QString &extra : extraSql)
        files << QStringLiteral("project/") + extra;
    return loadedTestCatalogue(files);
}

void ProjectFixture::useCatalogue(TGxTavCatalogue &catalogue)
{
    // The old project goes first, because it was built on the context that is replaced next.
    project.reset();
    context.reset(new TGxTavProjectContext{catalogue, dialogs, QStringLiteral("Gx-Orn"),
                                           QStringLiteral("1.0"), QByteArray("mot-de-passe"), EditionInfo{},
                                           QLocale(QLocale::French, QLocale::Canada)});
    project = std::make_unique<TGxTavProject>(*context);
}

TGxTavSite &ProjectFixture::addSite(TGxProgramme programme, TGxTavNature nature, TGxTavSource source,
                                    double area, int vocationId)
{
    // The program belongs to the project, so a second call with another program also changes it
    // for the buildings added before.
    project->SetGxProg(programme);
    TGxTavSite &site = project->AddSite();
    site.Nature = nature;
    site.Source = source;
    site.Area = area;
    site.SetVocationID(vocationId);
    return site;
}

std::unique_ptr<TGxTavMesureImplantee> ProjectFixture::mesure(int mesureId) const
{
    auto m = std::make_unique<TGxTavMesureImplantee>();
    m->MesureInfo = context->catalogue.CategorieMesure().FindMesureByID(mesureId);
    // An unknown ID stops the test here with its number, instead of later through a null
    // MesureInfo.
    if (!m->MesureInfo)
        throw std::runtime_error("test catalogue has no measure " + std::to_string(mesureId));
    return m;
}

std::unique_ptr<TGxTavMesureImplantee> ProjectFixture::saisie(int mesureId, double elecKWh,
                                                              double gazKWh) const
{
    auto m = mesure(mesureId);
    m->SetConsommation(TGxTavTypeEnergie::tavteElectricite, TGxTavTypeEnergieUnit::tavteukWh, elecKWh);
    m->SetConsommation(TGxTavTypeEnergie::tavteGazNaturel, TGxTavTypeEnergieUnit::tavteukWh, gazKWh);
    return m;
}

const TGxTavMesureChoix *ProjectFixture::choix(int mesureId, int choixId) const
{
    return context->catalogue.CategorieMesure().FindMesureByID(mesureId)->SaisiInfo.fLstChoix.Find(choixId);
}

const TGxTavGainControl *ProjectFixture::control(int id) const
{
    return context->catalogue.LstEclGainControl().Find(id);
}

} // namespace gx::test
