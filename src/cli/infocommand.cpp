#include "cli/infocommand.h"

#include "cli/clicontext.h"

#include "core/app/gxapptav.h"
#include "core/db/statement.h"
#include "core/project/project.h"
#include "core/project/projectfingerprint.h"

namespace gx::cli
{

namespace
{

void line(FILE *out, const char *label, int count)
{
    std::fprintf(out, "%s : %d\n", label, count);
}

// The table name is put into the SQL text itself, because a bound parameter cannot stand for a
// table name; runInfo passes names from its own fixed list. Gives 0 when the query yields no row.
int rowCount(TGxAppTav &app, const char *table)
{
    db::Statement query =
        app.DBConnection().prepare(QStringLiteral("SELECT count(*) AS n FROM %1").arg(table));
    return query.step() ? query.intValue(QStringLiteral("n")) : 0;
}

// Adds up the items of every group: two groups of 2 and 3 items print as "2 groupes, 5 éléments".
void grille(FILE *out, const char *label, const TGxTavGrilleAppui &grille)
{
    int items = 0;
    for (const auto &groupe : grille.Groupes.Groups())
        items += groupe->Items.Count();
    std::fprintf(out, "%s : %d groupes, %d éléments\n", label, grille.Groupes.Count(), items);
}

} // namespace

int runInfo(TGxAppTav &app, FILE *out)
{
    const TGxTavCatalogue &catalogue = app.Catalogue();
    int mesures = 0;
    int options = 0;
    for (const TGxTavCategorieMesureInfo *categorie : catalogue.CategorieMesure().Values()) {
        mesures += categorie->Mesures().Count();
        for (const TGxTavMesureInfo *mesure : categorie->Mesures().Values())
            options += mesure->SaisiInfo.fLstChoix.Count();
    }
    line(out, "Programmes", catalogue.ProgGxInfoList().Count());
    line(out, "Vocations", catalogue.Vocations().Count());
    line(out, "Catégories de mesures", catalogue.CategorieMesure().Count());
    line(out, "Mesures", mesures);
    line(out, "Options de listes de choix (toutes mesures)", options);
    line(out, "Modes de contrôle de l'éclairage", catalogue.LstEclGainControl().Count());
    line(out, "Classes d'appui", catalogue.ClassesAppui().Count());
    grille(out, "Grille d'appui, nouveaux bâtiments",
           catalogue.GetGrilleAppui(TGxTavNature::tavnNouveauBatiment));
    grille(out, "Grille d'appui, bâtiments existants",
           catalogue.GetGrilleAppui(TGxTavNature::tavnBatimentExistant));
    line(out, "Règles de validation", catalogue.ListeValidation().Count());
    // The coefficient tables stay on disk; their rows are counted there.
    for (const char *table : {"tblInfoEnvTherm", "tblInfoCVCA", "tblInfoRefrigeration"})
        std::fprintf(out, "Lignes de coefficients (%s) : %d\n", table, rowCount(app, table));
    return 0;
}

int runProjectInfo(const CliContext &ctx)
{
    const auto project = ctx.openProjectFile(ctx.paths.at(0));
    if (!project)
        return ExitFailure;
    const QString text =
        QStringLiteral("Numéro de projet : %1\nEmpreinte du projet : %2\nVersion du catalogue : %3\n")
            .arg(project->NoDossier(), ProjectFingerprint(*project), FingerprintCatalogueVersion());
    return ctx.writeOutput(text.toUtf8()) ? ExitSuccess : ExitFailure;
}

} // namespace gx::cli
