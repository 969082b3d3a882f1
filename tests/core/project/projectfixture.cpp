#include "projectfixture.h"

#include "db/database.h"
#include "support/testdatabase.h"

#include <QTemporaryDir>

#include <map>

namespace gx::test
{

namespace
{

const QByteArray Key("clé-du-catalogue-de-test");

struct LoadedCatalogue {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<TGxTavCatalogue> catalogue;
};

} // namespace

TGxTavCatalogue &projectCatalogue(const QStringList &extraSql)
{
    static std::map<QString, std::unique_ptr<LoadedCatalogue>> loaded;
    const QString name = extraSql.join(QLatin1Char('+'));
    auto &entry = loaded[name];
    if (!entry) {
        auto l = std::make_unique<LoadedCatalogue>();
        QStringList files{referenceSchemaPath(), QStringLiteral("project/catalogue.sql")};
        for (const QString &extra : extraSql)
            files << QStringLiteral("project/") + extra;
        const QString path = buildEncryptedDatabase(l->dir, QStringLiteral("catalogue.sdb"), files, Key);
        l->database = std::make_unique<db::Database>(path, db::OpenMode::ReadOnly, Key);
        l->catalogue = std::make_unique<TGxTavCatalogue>(*l->database);
        l->catalogue->Initialize();
        entry = std::move(l);
    }
    return *entry->catalogue;
}

void ProjectFixture::useCatalogue(TGxTavCatalogue &catalogue)
{
    project.reset();
    context.reset(new TGxTavProjectContext{catalogue, dialogs, QStringLiteral("Gx-Orn"),
                                           QStringLiteral("1.0"), QByteArray("mot-de-passe"), EditionInfo{},
                                           QLocale(QLocale::French, QLocale::Canada)});
    project = std::make_unique<TGxTavProject>(*context);
}

TGxTavSite &ProjectFixture::addSite(TGxProgramme programme, TGxTavNature nature, TGxTavSource source,
                                    double area, int vocationId)
{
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
