/*
 * Builds the benchmarks' shared data on demand and keeps it in maps keyed by building count.
 * Asking for tables pulls in the saved file, which pulls in the generated project, which needs the
 * context set up by the constructor. A message during generation or a refused save ends in
 * std::runtime_error.
 */
#include "workbench.h"

#include "buildinfo.h"
#include "core/app/edition.h"

#include <QLocale>

#include <stdexcept>

namespace gx::bench
{

QString ReferenceDatabasePath()
{
    const QString path = qEnvironmentVariable("GX_TAVDATA_PATH");
    return path.isEmpty() ? QStringLiteral(GX_BENCH_REFERENCE_DB) : path;
}

Workbench &Workbench::Get()
{
    static Workbench workbench;
    return workbench;
}

Workbench::Workbench()
{
    if (!m_dir.isValid())
        throw std::runtime_error("Impossible de créer le dossier temporaire des mesures de performance.");
    // The order is fixed: Reference() dereferences m_dataModule, and the context takes the
    // catalogue once it is initialized.
    m_dataModule = std::make_unique<TTavDM>(
        ReferenceDatabasePath(), QByteArray(build::DefaultReferenceDbPassword), TGxAppTavProgrammeMode::ORN);
    m_catalogue = std::make_unique<TGxTavCatalogue>(Reference());
    m_catalogue->Initialize();
    m_context.reset(new TGxTavProjectContext{
        *m_catalogue, m_dialogs, QStringLiteral("Gx-Orn"), QStringLiteral("1.0"),
        QByteArray(build::DefaultProjectDbPassword), editionInfo(TGxAppTavProgrammeMode::ORN),
        QLocale(QLocale::French, QLocale::Canada)});
}

TGxTavProject &Workbench::Project(int buildings)
{
    // operator[] inserts a null pointer for a new size, so the test below is true until that size
    // is generated.
    auto &project = m_projects[buildings];
    if (!project) {
        project = std::make_unique<TGxTavProject>(*m_context);
        // The seed follows the size: 50 buildings give 20240 + 50 = 20290.
        m_infos[buildings] = GenerateProject(*project, Programme, buildings, MeasuresPerBuilding(buildings),
                                             20240u + buildings);
        if (!m_dialogs.messages.isEmpty())
            throw std::runtime_error("Le projet généré a produit un message : " +
                                     m_dialogs.messages.first().toStdString());
    }
    return *project;
}

const GeneratedProjectInfo &Workbench::Info(int buildings)
{
    // Project fills m_infos as it generates; without this call, at() would throw for a new size.
    Project(buildings);
    return m_infos.at(buildings);
}

const QString &Workbench::SavedFile(int buildings)
{
    QString &file = m_files[buildings];
    if (file.isEmpty()) {
        file = Scratch(QStringLiteral("projet-%1.gxorn").arg(buildings));
        if (!Project(buildings).SaveToFile(file))
            throw std::runtime_error("Enregistrement du projet généré refusé.");
    }
    return file;
}

const std::vector<StoredTable> &Workbench::Tables(int buildings)
{
    auto &tables = m_tables[buildings];
    if (tables.empty())
        tables = LoadTables(SavedFile(buildings), ProjectKey());
    return tables;
}

} // namespace gx::bench
