#include "cli/helptext.h"

#include "core/app/morvversion.h"
#include "core/app/tavdm.h"

namespace gx
{
namespace cli
{

namespace
{

// Two of the detail texts below spell this name out, so a rename has to reach them as well.
const char *const Program = "gx-orn-cli";

// One command's help: the arguments after its name, the line the general help shows, and the
// paragraphs of its own help (options and output).
struct CommandHelp {
    // Plain ASCII: it is read as Latin-1, unlike the three texts below.
    const char *name;
    // Empty when the command takes none, but not null: usageLine reads its first character.
    const char *arguments;
    // Starts in lower case and has no final period, as the general help lists it; helpText adds
    // both the capital and the period. It must not be empty, since helpText changes its first
    // character.
    const char *summary;
    // Must end with a line break, because the line for -h is appended directly to it.
    const char *details;
};

const CommandHelp CommandHelps[] = {
    {"info", "[PROJET]", "dénombre le catalogue ou donne l'empreinte d'un projet",
     "Charge le catalogue de référence et écrit une ligne « libellé : nombre » par élément :\n"
     "programmes, vocations, catégories, mesures, options de listes de choix, modes de\n"
     "régulation de l'éclairage, classes d'appui, grilles d'appui, règles de validation et\n"
     "lignes des tables de coefficients. Avec le fichier projet PROJET, écrit plutôt son\n"
     "numéro, son empreinte et la version du catalogue qu'elle comprend.\n"},
    {"compute", "ENTRÉE.json [-o SORTIE.json]", "calcule un projet décrit en JSON",
     "Lit le document projet ENTRÉE.json, calcule chaque mesure comme à l'ouverture d'un\n"
     "fichier projet, valide le projet et écrit le document complet : les données saisies,\n"
     "chacune suivie des résultats de la mesure, du bâtiment et du projet.\n"
     "\n"
     "  -o, --output=SORTIE.json  écrit le document dans SORTIE.json, en entier ou pas du\n"
     "                            tout, au lieu de la sortie standard\n"},
    {"import", "ENTRÉE.json -o SORTIE.gxorn [--force]", "enregistre un projet décrit en JSON",
     "Lit le document projet ENTRÉE.json, le calcule et l'enregistre dans le fichier projet\n"
     "SORTIE (chiffré, tel que le programme l'enregistre ; extension .gxorn, .gxtav ou .gxmel\n"
     "selon l'édition).\n"
     "\n"
     "  -o, --output=SORTIE.gxorn  fichier projet écrit (obligatoire)\n"
     "      --force                remplace SORTIE même si une fenêtre du programme l'a ouvert\n"},
    {"export", "FICHIER [-o SORTIE.json]", "écrit un fichier projet en JSON, résultats recalculés",
     "Ouvre le fichier projet FICHIER comme le programme l'ouvre (tous les résultats\n"
     "recalculés), le valide et écrit son document projet, au format de compute. Relu par\n"
     "compute ou import, ce document redonne le même projet.\n"
     "\n"
     "  -o, --output=SORTIE.json  écrit le document dans SORTIE.json, en entier ou pas du\n"
     "                            tout, au lieu de la sortie standard\n"},
    {"check", "FICHIER... [--json]", "recalcule et valide des fichiers projet",
     "Ouvre chaque fichier projet comme le programme l'ouvre, le valide et écrit sur la\n"
     "sortie standard :\n"
     "  - sans --json, une ligne d'en-tête nommant les colonnes, puis une ligne par fichier,\n"
     "    champs séparés par des tabulations : fichier, programme, nombre de bâtiments,\n"
     "    économies admissibles (kWh), appui financier ($, arrondi au dollar), admissible\n"
     "    (oui ou non), valide (oui ou non), nombre de problèmes ;\n"
     "  - avec --json, un tableau JSON d'un document de résultats par fichier.\n"
     "Un fichier illisible est signalé sur la sortie d'erreur sans arrêter les autres ; le\n"
     "code de sortie est alors 1.\n"
     "\n"
     "      --json                écrit les résultats en JSON\n"},
    {"report", "FICHIER --kind saisie|synthese [--analyse] -o SORTIE.html|SORTIE.pdf",
     "écrit le rapport de saisie ou le rapport synthèse d'un projet",
     "Ouvre le fichier projet FICHIER, le valide et écrit l'un des deux rapports du\n"
     "programme, en HTML (UTF-8) ou en PDF selon l'extension de SORTIE. Le PDF n'a besoin\n"
     "d'aucun affichage.\n"
     "\n"
     "      --kind=saisie|synthese  rapport de saisie ou rapport synthèse (obligatoire)\n"
     "      --analyse               rapport du mode analyse : économies admissibles de\n"
     "                              chaque bâtiment dans le tableau récapitulatif\n"
     "  -o, --output=SORTIE         fichier écrit, .html ou .pdf (obligatoire)\n"},
    {"verify", "PROJET (RAPPORT.html | --empreinte CODE) [--json]",
     "dit si un rapport ou une empreinte appartient à un projet",
     "Dit si le rapport RAPPORT.html, ou l'empreinte CODE recopiée d'une page imprimée,\n"
     "appartient au fichier projet PROJET tel qu'il est enregistré. Un rapport doit porter\n"
     "l'empreinte du projet et contenir ce que le projet donne, ligne pour ligne. Le code de\n"
     "sortie est 0 s'il lui appartient, 1 sinon, 2 pour un code qui ne peut pas être une\n"
     "empreinte.\n"
     "\n"
     "      --empreinte=CODE      empreinte à vérifier (16 chiffres hexadécimaux ; la casse,\n"
     "                            les espaces et les tirets ne comptent pas)\n"
     "      --json                écrit le verdict en JSON\n"},
    {"inventory",
     "PROJET INVENTAIRE -o SORTIE [--sheet FEUILLE] [--dry-run] [--json] [--refused FICHIER] [--force]",
     "ajoute au projet les lignes valides d'un inventaire (CSV, .xlsx ou .ods)",
     "Lit l'inventaire INVENTAIRE (CSV séparé par des virgules, des points-virgules ou des\n"
     "tabulations, ou classeur .xlsx ou .ods, chaque case telle qu'elle s'affiche), vérifie\n"
     "chaque ligne comme l'assistant d'ajout de mesure (bâtiment, mesure offerte, valeurs et\n"
     "limites) et écrit un résultat par ligne : la mesure et ses économies, ou la ligne, la\n"
     "colonne et la raison du refus, avec ce que la lecture a changé (valeur arrondie, ligne\n"
     "masquée). Le fichier projet PROJET, avec les lignes acceptées, est enregistré dans\n"
     "SORTIE, même quand des lignes sont refusées. Le code de sortie est 1 quand une ligne\n"
     "est refusée ou que le fichier n'a aucune ligne à importer (rien n'est alors écrit).\n"
     "« gx-orn-cli inventory-template » écrit le modèle d'inventaire.\n"
     "\n"
     "  -o, --output=SORTIE       fichier projet écrit, à l'extension de l'édition\n"
     "                            (obligatoire sans --dry-run)\n"
     "      --sheet=FEUILLE       feuille du classeur à lire (par défaut, la première) ;\n"
     "                            sans objet pour un CSV\n"
     "      --dry-run             vérifie les lignes sans écrire le projet\n"
     "      --json                écrit les résultats en JSON\n"
     "      --refused=FICHIER     écrit les lignes refusées et leur raison, .csv ou .xlsx\n"
     "      --force               remplace SORTIE même si une fenêtre du programme l'a ouvert\n"},
    {"inventory-template", "-o MODÈLE.csv|MODÈLE.xlsx", "écrit le modèle d'inventaire",
     "Écrit le modèle d'inventaire : l'en-tête et une ligne d'exemple par type de saisie du\n"
     "catalogue. En .xlsx, une seconde feuille « Colonnes » explique chaque colonne ; en CSV,\n"
     "l'explication est écrite à côté, dans MODÈLE-colonnes.csv.\n"
     "\n"
     "  -o, --output=MODÈLE       fichier écrit, .csv ou .xlsx (obligatoire)\n"},
    {"versions", "PROJET [--json] | PROJET --restore N -o SORTIE [--force]",
     "énumère les versions précédentes d'un projet ou en écrit une",
     "Chaque enregistrement d'un fichier projet garde la version qu'il remplace, chiffrée\n"
     "comme le projet, dans le dossier de données de l'utilisateur. Sans --restore, écrit\n"
     "une ligne par version de PROJET, la plus récente d'abord (numéro 1) : numéro, moment de\n"
     "l'enregistrement, nombre de bâtiments, nombre de mesures et taille. PROJET n'est\n"
     "jamais modifié.\n"
     "\n"
     "      --json                écrit la liste en JSON\n"
     "      --restore=N           écrit la version N dans SORTIE\n"
     "  -o, --output=SORTIE       fichier projet écrit (obligatoire avec --restore)\n"
     "      --force               remplace SORTIE même si une fenêtre du programme l'a ouvert\n"},
    {"help", "[COMMANDE]", "affiche l'aide générale ou celle d'une commande",
     "Affiche l'aide générale, ou celle de COMMANDE ; « gx-orn-cli COMMANDE --help » fait\n"
     "de même.\n"},
};

// Null for an empty name as well as an unknown one; callers treat both as "no particular command".
const CommandHelp *find(const QString &name)
{
    for (const CommandHelp &command : CommandHelps)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

// A null command gives the generic line with the COMMANDE placeholder. Both forms end with a line
// break, so callers append the next text directly.
QString usageLine(const CommandHelp *command)
{
    QString line = QStringLiteral("Utilisation : %1 [OPTION]... ").arg(QLatin1String(Program));
    if (!command)
        return line + QStringLiteral("COMMANDE [ARGUMENT]...\n");
    line += QLatin1String(command->name);
    // Skips the separating space when there are no arguments, so that the line for info ends right
    // after its name.
    if (*command->arguments)
        line += QLatin1Char(' ') + QString::fromUtf8(command->arguments);
    return line + QLatin1Char('\n');
}

const char *const GeneralOptions =
    "Options générales, avant la commande :\n"
    "      --catalogue=CHEMIN  lit le catalogue de référence CHEMIN au lieu de TavData.sdb à\n"
    "                          côté du programme\n"
    "      --locale=NOM        paramètres régionaux des nombres et des textes écrits pour une\n"
    "                          personne (fr_CA, en_US, C...) ; par défaut ceux de\n"
    "                          l'environnement (LC_ALL, LC_NUMERIC, LANG)\n"
    "      --edition=ÉDITION   TAV, MEL ou ORN (par défaut) : programmes offerts et extension\n"
    "                          des fichiers projet (.gxtav, .gxmel, .gxorn)\n"
    "  -h, --help              affiche cette aide et quitte\n"
    "      --version           affiche la version et quitte\n";

// These must stay in step with the values of ExitStatus in clicontext.h.
const char *const ExitStatuses = "Codes de sortie :\n"
                                 "  0  réussite\n"
                                 "  1  fichier illisible, document refusé, calcul ou écriture en échec\n"
                                 "  2  mauvaise utilisation de la ligne de commande\n"
                                 "  3  catalogue de référence non chargé\n";

QString generalHelp()
{
    QString text = usageLine(nullptr);
    text += QStringLiteral("Calcule, valide et convertit des projets d'appui financier et en écrit les "
                           "rapports,\nsans fenêtre.\n\n");
    text += QString::fromUtf8(GeneralOptions);
    text += QStringLiteral("\nCommandes :\n");
    // The negative width pads the name on the right to 19 columns: "info" gets 15 spaces, and
    // "inventory-template", at 18 characters, gets one. A longer name would run into its summary
    // or break the alignment, so the width has to grow with it.
    for (const CommandHelp &command : CommandHelps)
        text += QStringLiteral("  %1%2\n")
                    .arg(QLatin1String(command.name), -19)
                    .arg(QString::fromUtf8(command.summary));
    // A single arg() call replaces both occurrences of %1.
    text +=
        QStringLiteral("\n« %1 help COMMANDE » ou « %1 COMMANDE --help » détaille une\n"
                       "commande. Une option à valeur s'écrit « --option valeur » ou « --option=valeur » ;\n"
                       "après « -- », tout argument est un fichier. Les documents JSON sont en UTF-8, leurs\n"
                       "nombres avec un point décimal quels que soient les paramètres régionaux.\n\n")
            .arg(QLatin1String(Program));
    text += QString::fromUtf8(ExitStatuses);
    text += QStringLiteral("\nPage de manuel : man %1\n").arg(QLatin1String(Program));
    return text;
}

} // namespace

// An empty or unknown command gives the general help, so the caller can pass the result of
// helpTopic() as it is.
QString helpText(const QString &command)
{
    const CommandHelp *help = find(command);
    if (!help)
        return generalHelp();
    QString summary = QString::fromUtf8(help->summary);
    // Done on the decoded text, where an accented letter is one character: "écrit" becomes
    // "Écrit". On the UTF-8 bytes the same letter would take two.
    summary[0] = summary[0].toUpper();
    // The -h line is added here for every command, which is why the table's details leave it out.
    return usageLine(help) + summary + QStringLiteral(".\n\n") + QString::fromUtf8(help->details) +
           QStringLiteral("  -h, --help                affiche cette aide et quitte\n\n") +
           QStringLiteral("Les options générales (%1 --help) se placent avant la commande.\n")
               .arg(QLatin1String(Program));
}

// The short text for a usage error. For check it shows that command's usage line and points to
// "gx-orn-cli help check"; when no command was recognised, it shows the generic line and points to
// "gx-orn-cli --help".
QString usageHint(const QString &command)
{
    const CommandHelp *help = find(command);
    const QString more = help ? QStringLiteral("%1 help %2").arg(QLatin1String(Program), command)
                              : QStringLiteral("%1 --help").arg(QLatin1String(Program));
    return usageLine(help) + QStringLiteral("Saisissez « %1 » pour plus d'informations.\n").arg(more);
}

QString versionText(TGxAppTavProgrammeMode edition)
{
    TMorvVersion version;
    // Fills the version from the build; it has to come before the number is read below.
    version.SetFromBuild();
    // The values go in through one arg() call, so a percent sign inside one of them is not taken
    // for a marker. The catalogue line states what the program expects, from constants: no
    // catalogue is opened here, and the text can be produced without one.
    return QStringLiteral("%1 (%2) %3\nCatalogue de référence attendu : %4 %5\n")
        .arg(QLatin1String(Program), editionInfo(edition).fileTypeName, version.VersionNoMMRB(),
             QLatin1String(ReferenceTagProgram), QLatin1String(ReferenceTagVersion));
}

} // namespace cli
} // namespace gx
