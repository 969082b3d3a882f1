#include "cli/inventorycommand.h"

#include "cli/clicontext.h"
#include "cli/jsonwriter.h"
#include "cli/lockcheck.h"

#include "core/app/gxapptav.h"
#include "core/file/filechecks.h"
#include "core/inventory/inventorycheck.h"
#include "core/inventory/inventorytemplate.h"
#include "core/project/mesureimplantee.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "core/project/totalscheck.h"
#include "spreadsheet/inventoryfile.h"

#include <cstdio>

namespace gx
{
namespace cli
{

using namespace inventory;

namespace
{

QByteArray textReport(const TInventoryCheck &check, const QLocale &locale)
{
    QByteArray out;
    for (const TInventoryRowResult &row : check.rows) {
        const QString told = row.notes.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" (%1)").arg(row.notes.join(QStringLiteral(" ; ")));
        const QString line =
            row.accepted ? QStringLiteral("Ligne %1 : acceptée, bâtiment %2, %3 : %4 kWh admissibles%5")
                               .arg(row.line)
                               .arg(row.site->No)
                               .arg(row.mesure, locale.toString(row.savingsAdmissible), told)
                         : row.message();
        out += EscapeControlCharacters(line).toUtf8() + '\n';
    }
    out += QStringLiteral(
               "%1 ligne(s) acceptée(s), %2 refusée(s) ; économies admissibles des lignes acceptées : "
               "%3 kWh\n")
               .arg(check.accepted)
               .arg(check.refused)
               .arg(locale.toString(check.savingsAdmissible))
               .toUtf8();
    return out;
}

QByteArray jsonReport(const TInventoryCheck &check, const QString &inventory, const QString &sheet,
                      bool written, const QString &refusedFile)
{
    JsonWriter json;
    json.beginObject();
    json.value("inventory", inventory);
    if (!sheet.isEmpty())
        json.value("sheet", sheet);
    json.value("accepted", check.accepted);
    json.value("refused", check.refused);
    json.value("savingsAdmissible", double(check.savingsAdmissible));
    json.value("written", written);
    if (!refusedFile.isEmpty())
        json.value("refusedFile", refusedFile);
    json.beginArray("rows");
    for (const TInventoryRowResult &row : check.rows) {
        json.beginObject();
        json.value("line", row.line);
        json.value("status", row.accepted ? "accepted" : "refused");
        if (row.site)
            json.value("building", row.site->No);
        if (row.accepted) {
            json.value("measure", row.inputs.MesureID);
            json.value("measureName", row.mesure);
            json.beginObject("savings");
            json.value("electric", row.savingsElectric);
            json.value("combustible", row.savingsCombustible);
            json.value("admissible", row.savingsAdmissible);
            json.endObject();
        } else {
            if (!row.column.isEmpty())
                json.value("column", row.column);
            json.value("reason", row.reason);
            json.value("message", row.message());
        }
        if (!row.notes.isEmpty())
            json.stringArray("notes", row.notes);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.finish();
}

bool addAccepted(const CliContext &ctx, TGxTavProject &project, const TInventoryCheck &check)
{
    try {
        for (const auto &entry : AcceptedInputs(check))
            entry.first->MesureImplantee().Ajouter(
                BuildImplementedMeasure(project, *entry.first, entry.second));
        CheckTotalsInRange(project);
    } catch (const std::exception &e) {
        ctx.error(QString::fromUtf8(e.what()));
        return false;
    }
    // As in the window, a new measure asks for the declaration of step 3 again.
    if (check.accepted > 0)
        project.SetIsConfirmedByUser(false);
    return true;
}

} // namespace

int runInventory(const CliContext &ctx)
{
    if (!ctx.args.dryRun && ctx.outputPath.isEmpty()) {
        std::fputs("gx-orn-cli : la commande inventory demande l'option -o (ou --dry-run)\n", stderr);
        return ExitUsage;
    }
    const QString &inventoryPath = ctx.paths.at(1);
    if (!ctx.args.sheet.isEmpty() && spreadsheet::IsPlainTextInventory(inventoryPath)) {
        std::fputs("gx-orn-cli : l'option --sheet ne s'applique qu'à un classeur (.xlsx ou .ods), pas à un "
                   "fichier CSV\n",
                   stderr);
        return ExitUsage;
    }
    ProjectOutputLock lock;
    if (!ctx.args.dryRun && !lock.take(ctx, ctx.outputPath))
        return ExitFailure;
    auto project = ctx.openProjectFile(ctx.paths.at(0));
    if (!project)
        return ExitFailure;
    TInventoryCheck check;
    TInventoryTable table;
    try {
        table = spreadsheet::ReadInventoryFile(inventoryPath, ctx.args.sheet);
    } catch (const TInventoryReadError &e) {
        ctx.error(QStringLiteral("%1 : %2").arg(ctx.args.files.at(1), e.message()));
        return ExitFailure;
    }
    try {
        check = CheckInventory(*project, table, MatchColumns(table.header));
    } catch (const TInventoryReadError &e) {
        // The header sought is perhaps on another sheet: name them.
        QString message = e.message();
        const QStringList sheets = spreadsheet::InventorySheetNames(inventoryPath);
        if (sheets.size() > 1)
            message += QStringLiteral(" Feuilles du classeur : %1 ; choisissez-en une avec --sheet.")
                           .arg(sheets.join(QStringLiteral(", ")));
        ctx.error(QStringLiteral("%1 : %2").arg(ctx.args.files.at(1), message));
        return ExitFailure;
    }
    bool written = false;
    if (!ctx.args.dryRun) {
        if (!addAccepted(ctx, *project, check))
            return ExitFailure;
        QString failure;
        try {
            written = project->SaveToFile(ctx.outputPath);
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        if (!failure.isEmpty())
            ctx.error(
                QStringLiteral("Impossible d'enregistrer le fichier %1 : %2").arg(ctx.outputPath, failure));
        if (!written)
            return ExitFailure;
    }
    QString refusedFile;
    if (!ctx.args.refused.isEmpty()) {
        try {
            spreadsheet::WriteRefusedRows(table, check, ctx.args.refused);
            refusedFile = ctx.args.refused;
        } catch (const TInventoryReadError &e) {
            ctx.error(e.message());
            return ExitFailure;
        }
    }
    const QByteArray report =
        ctx.args.json ? jsonReport(check, ctx.args.files.at(1), ctx.args.sheet, written, refusedFile)
                      : textReport(check, ctx.projectContext.locale);
    std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
    std::fflush(stdout);
    return check.refused > 0 ? ExitFailure : ExitSuccess;
}

// Prints each path the writer returns on its own line. A TInventoryReadError becomes a message and
// ExitFailure; another std::exception is left to the handler in main.
int runInventoryTemplate(const CliContext &ctx)
{
    try {
        const TInventoryTemplate model = BuildInventoryTemplate(ctx.app.Catalogue(), 0);
        for (const QString &file : spreadsheet::WriteInventoryTemplate(model, ctx.outputPath))
            std::fprintf(stdout, "%s\n", EscapeControlCharacters(file).toUtf8().constData());
    } catch (const TInventoryReadError &e) {
        ctx.error(e.message());
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace cli
} // namespace gx
