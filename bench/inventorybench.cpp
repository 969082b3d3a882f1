// Importing a 5 000-row inventory into a project whose buildings hold no measure (read the file, check
// every row as the wizard does, build and add the accepted ones), beside the core's load of the project
// that results. Target: the import within twice the load.

#include "workbench.h"

#include "core/inventory/csvtable.h"
#include "core/inventory/inventorycheck.h"
#include "core/inventory/inventorycolumns.h"
#include "core/project/mesureimplantee.h"
#include "core/project/site.h"
#include "spreadsheet/inventoryfile.h"

#include <benchmark/benchmark.h>

namespace gx::bench
{

namespace
{

using inventory::TInventoryColumn;
using C = TInventoryColumn;
using T = TGxTavTypeSaisieMesure;

constexpr int Buildings = 100; // 100 buildings of 50 measures: 5 000 rows

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

// The row a person would have typed for a measure of the generated project.
QStringList inventoryRow(const TGxTavSite &site, const TGxTavMesureImplantee &m)
{
    QStringList row;
    for (int i = 0; i < inventory::InventoryColumnCount; ++i)
        row << QString();
    const auto set = [&row](C column, const QString &value) { row[int(column)] = value; };
    const TGxTavMesureSaisieInfo &saisie = m.MesureInfo->SaisiInfo;
    set(C::Batiment, QString::number(site.No));
    set(C::Mesure, QString::number(m.MesureInfo->ID));
    const C values[] = {C::Quantite, C::Superficie, C::Pourcentage, C::Capacite, C::Longueur, C::Puissance};
    const T type = saisie.TypeSaisie();
    if (type == T::VIRAM || type == T::Autre) {
        const C energies[] = {C::Electricite, C::GazNaturel, C::Propane, C::Mazout};
        for (int e = 0; e < 4; ++e)
            set(energies[e],
                number(m.GetConsommation(TGxTavTypeEnergie(e), TGxTavTypeEnergieUnit::tavteukWh)));
        if (type == T::Autre)
            set(C::Description, m.DescModele);
        return row;
    }
    if (type != T::Aucun && type != T::Choix)
        set(values[int(type)], number(m.SaisiValeur));
    if (type == T::Aucun || type == T::Puissance || type == T::Choix)
        set(C::Quantite, number(m.Quantite));
    if (m.SaisiChoix)
        set(C::Choix, m.SaisiChoix->Desc());
    if (m.ModeControl)
        set(C::Regulation, m.ModeControl->Desc);
    if (saisie.FOptDescModele)
        set(C::Modele, m.DescModele);
    const char *const spaces[] = {"", "0 à 10 °C", "moins de 0 °C", "production non réfrigérée"};
    set(C::Espace, QString::fromUtf8(spaces[int(m.TypeEspace)]));
    if (m.HoraireOverride) {
        set(C::Heures, QString::number(m.HoraireAnnuelOverride));
        set(C::Justificatif, m.HoraireJust);
    }
    if (saisie.FOptEffLuminaire && m.IsDLCPremium)
        set(C::DlcPremium, QStringLiteral("oui"));
    return row;
}

// The inventory of the generated project, written once as CSV.
const QString &inventoryFile()
{
    static const QString path = [] {
        Workbench &w = Workbench::Get();
        QStringList header;
        for (const inventory::TInventoryColumnInfo &info : inventory::InventoryColumns())
            header << info.caption;
        std::vector<QStringList> rows;
        for (const auto &site : w.Project(Buildings).Sites())
            for (const TGxTavMesureImplantee *m : site->MesureImplantee().Values())
                rows.push_back(inventoryRow(*site, *m));
        const QString file = w.Scratch(QStringLiteral("inventaire.csv"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(inventory::WriteCsv(header, rows));
        return file;
    }();
    return path;
}

// The generated project's buildings, without their measures.
std::unique_ptr<TGxTavProject> emptyProject()
{
    Workbench &w = Workbench::Get();
    auto project = std::make_unique<TGxTavProject>(w.Context());
    project->LoadFromFile(w.SavedFile(Buildings));
    // The generated file is sealed; a project receiving an inventory is still being prepared.
    project->RestoreSealedState(false);
    for (const auto &site : project->Sites())
        for (const TGxTavMesureImplantee *m : site->MesureImplantee().Values())
            site->MesureImplantee().Supprimer(m->ID());
    return project;
}

QString importedFile;

void InventoryImport(benchmark::State &state)
{
    const QString &file = inventoryFile();
    int accepted = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto project = emptyProject();
        state.ResumeTiming();
        const inventory::TInventoryTable table = spreadsheet::ReadInventoryFile(file);
        const inventory::TInventoryCheck check =
            inventory::CheckInventory(*project, table, inventory::MatchColumns(table.header));
        for (const auto &entry : inventory::AcceptedInputs(check))
            entry.first->MesureImplantee().Ajouter(
                BuildImplementedMeasure(*project, *entry.first, entry.second));
        state.PauseTiming();
        accepted = check.accepted;
        // The first refusal, so that a generator and a checker that part ways show why.
        for (const auto &row : check.rows)
            if (!row.accepted) {
                state.SetLabel(row.message().toStdString());
                break;
            }
        rows = int(check.rows.size());
        if (importedFile.isEmpty()) {
            importedFile = Workbench::Get().Scratch(QStringLiteral("inventaire-importe.gxorn"));
            project->SaveToFile(importedFile);
        }
        project.reset();
        state.ResumeTiming();
    }
    state.counters["lignes"] = rows;
    state.counters["acceptees"] = accepted;
}

// A project on a catalogue of its own, as a program that has just started holds it.
struct FreshProject {
    std::unique_ptr<TGxTavCatalogue> catalogue;
    std::unique_ptr<TGxTavProjectContext> context;
    std::unique_ptr<TGxTavProject> project;
};

FreshProject freshProject()
{
    Workbench &w = Workbench::Get();
    const TGxTavProjectContext &shared = w.Context();
    FreshProject fresh;
    fresh.catalogue = std::make_unique<TGxTavCatalogue>(w.Reference());
    fresh.catalogue->Initialize();
    fresh.context.reset(new TGxTavProjectContext{*fresh.catalogue, shared.dialogs, shared.progExeName,
                                                 shared.progVersion, shared.dbPassword, shared.edition,
                                                 shared.locale});
    fresh.project = std::make_unique<TGxTavProject>(*fresh.context);
    return fresh;
}

// The core's load of the project the import made, timed as the Load benchmark times it.
void InventoryResultLoad(benchmark::State &state)
{
    if (importedFile.isEmpty()) {
        state.SkipWithError("l'import n'a pas été mesuré");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        FreshProject fresh = freshProject();
        state.ResumeTiming();
        const bool loaded = fresh.project->LoadFromFile(importedFile);
        state.PauseTiming();
        if (!loaded)
            state.SkipWithError("chargement refusé");
        fresh.project.reset();
        fresh.context.reset();
        fresh.catalogue.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(InventoryImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(InventoryResultLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

} // namespace gx::bench
