#include "cli/arguments.h"

#include "core/app/edition.h"

#include <QFileInfo>

namespace gx
{
namespace cli
{

namespace
{

struct CommandRule {
    const char *name;
    int minFiles;
    int maxFiles; // -1: no limit
    bool output;  // accepts -o
    bool outputRequired;
    bool reportOptions; // --kind, --analyse
    bool jsonOption;
    bool forceOption; // --force: the command writes a project, even one a window has open
};

const CommandRule Commands[] = {
    {"info", 0, 1, false, false, false, false, false},
    {"compute", 1, 1, true, false, false, false, false},
    {"import", 1, 1, true, true, false, false, true},
    {"export", 1, 1, true, false, false, false, false},
    {"check", 1, -1, false, false, false, true, false},
    {"report", 1, 1, true, true, true, false, false},
    {"help", 0, 1, false, false, false, false, false},
    {"inventory", 2, 2, true, false, false, true, true},
    {"inventory-template", 0, 0, true, true, false, false, false},
    {"verify", 1, 2, false, false, false, true, false},
    {"versions", 1, 1, true, false, false, true, true},
};

// The match is exact and case-sensitive. The pointer leads into the static table, so it stays
// valid for the whole run.
const CommandRule *findCommand(const QString &name)
{
    for (const CommandRule &rule : Commands)
        if (name == QLatin1String(rule.name))
            return &rule;
    return nullptr;
}

// "à la commande check", "aux commandes check, inventory et versions": the commands of the table
// that accept an option, as its usage error names them, so that the message follows the table.
QString commandsAccepting(bool CommandRule::*option)
{
    QStringList names;
    for (const CommandRule &rule : Commands)
        if (rule.*option)
            names << QString::fromLatin1(rule.name);
    if (names.size() == 1)
        return QStringLiteral("à la commande ") + names.first();
    const QString last = names.takeLast();
    return QStringLiteral("aux commandes ") + names.join(QStringLiteral(", ")) + QStringLiteral(" et ") +
           last;
}

// Reads the value of an option given as "--name value" or "--name=value".
QString optionValue(const QStringList &arguments, int &i, const QString &name, const QString &inlineValue)
{
    // Null, not empty, means that no "=" was given: "--sheet=" yields an empty value here instead
    // of swallowing the next argument.
    if (!inlineValue.isNull())
        return inlineValue;
    if (i + 1 >= arguments.size())
        throw UsageError(QStringLiteral("l'option %1 attend une valeur").arg(name));
    // Moves the caller's loop index, so that the value is not parsed again as an argument. A
    // leading dash is accepted, which "-o -" depends on.
    return arguments.at(++i);
}

// Case is ignored, so "mel" and "MEL" are the same; the error quotes the text as typed.
TGxAppTavProgrammeMode parseEdition(const QString &text)
{
    const QString upper = text.toUpper();
    if (upper == QLatin1String("TAV"))
        return TGxAppTavProgrammeMode::TAV;
    if (upper == QLatin1String("MEL"))
        return TGxAppTavProgrammeMode::MEL;
    if (upper == QLatin1String("ORN"))
        return TGxAppTavProgrammeMode::ORN;
    throw UsageError(QStringLiteral("édition inconnue : %1 (TAV, MEL ou ORN)").arg(text));
}

void checkLocale(const QString &name)
{
    // QLocale falls back to "C" for a name it does not know.
    const bool asksForC = name == QLatin1String("C") || name == QLatin1String("POSIX");
    // A "C" result is therefore accepted only when it was asked for. An empty name is refused
    // because CliArguments::locale() reads it as "no choice made".
    if (name.isEmpty() || (!asksForC && QLocale(name).language() == QLocale::C))
        throw UsageError(QStringLiteral("paramètres régionaux inconnus : %1").arg(name));
}

// A project file is encrypted binary data under the edition's extension: the program's file dialogs
// and the file manager only know it by that extension, and it never goes to standard output.
void checkProjectOutput(const CliArguments &a)
{
    const QString extension = editionInfo(a.edition).extension;
    if (a.output == QLatin1String("-"))
        throw UsageError(QStringLiteral("un fichier projet est chiffré : la commande %1 ne l'écrit pas sur "
                                        "la sortie standard ; nommez un fichier %2 avec -o")
                             .arg(a.command, extension));
    const QString name = a.output.section(QLatin1Char('/'), -1);
    if (!name.endsWith(extension, Qt::CaseInsensitive) || name.size() == extension.size())
        throw UsageError(QStringLiteral("le projet s'écrit dans un fichier %1 (édition %2)")
                             .arg(extension, editionInfo(a.edition).fileTypeName));
}

// The inventory's outputs are written as CSV or as a workbook, told apart by the file's extension.
bool namesCsvOrXlsx(const QString &path)
{
    const QString suffix = QFileInfo(path.section(QLatin1Char('/'), -1)).suffix().toLower();
    return suffix == QLatin1String("csv") || suffix == QLatin1String("xlsx");
}

// --force lets a command replace a project a window has open; --restore names the version written
// out, which goes to a file.
void checkVersionsOptions(const CliArguments &a, const CommandRule &rule)
{
    if (a.force && !rule.forceOption)
        throw UsageError(QStringLiteral("l'option --force est propre ") +
                         commandsAccepting(&CommandRule::forceOption));
    if (a.command != QLatin1String("versions")) {
        if (a.restore != 0)
            throw UsageError(QStringLiteral("l'option --restore est propre à la commande versions"));
        return;
    }
    if (a.restore != 0 && a.toStandardOutput())
        throw UsageError(QStringLiteral("la commande versions --restore demande l'option -o"));
    if (a.restore == 0 && !a.output.isEmpty())
        throw UsageError(QStringLiteral("l'option -o de la commande versions va avec --restore"));
    if (a.restore != 0 && a.json)
        throw UsageError(QStringLiteral("l'option --json de la commande versions ne va pas avec --restore"));
    if (a.restore != 0)
        checkProjectOutput(a);
}

void checkCommand(const CliArguments &a, const CommandRule &rule)
{
    if (a.command == QLatin1String("help")) {
        if (!a.files.isEmpty() && !findCommand(a.files.first()))
            throw UsageError(QStringLiteral("commande inconnue : %1").arg(a.files.first()));
        if (a.files.size() > 1)
            throw UsageError(QStringLiteral("la commande help attend au plus un nom de commande"));
    }
    const int count = static_cast<int>(a.files.size());
    if (count < rule.minFiles)
        throw UsageError(QStringLiteral("la commande %1 attend un fichier").arg(a.command));
    if (rule.maxFiles >= 0 && count > rule.maxFiles)
        throw UsageError(QStringLiteral("trop de fichiers pour la commande %1").arg(a.command));
    if (!a.output.isEmpty() && !rule.output)
        throw UsageError(QStringLiteral("la commande %1 n'accepte pas l'option -o").arg(a.command));
    if (a.output.isEmpty() && rule.outputRequired)
        throw UsageError(QStringLiteral("la commande %1 demande l'option -o").arg(a.command));
    if ((!a.kind.isEmpty() || a.analyse) && !rule.reportOptions)
        throw UsageError(QStringLiteral("les options --kind et --analyse sont propres à la commande report"));
    if (a.json && !rule.jsonOption)
        throw UsageError(QStringLiteral("l'option --json est propre ") +
                         commandsAccepting(&CommandRule::jsonOption));
    if (a.command == QLatin1String("import") ||
        (a.command == QLatin1String("inventory") && !a.output.isEmpty()))
        checkProjectOutput(a);
    if ((!a.sheet.isEmpty() || a.dryRun || !a.refused.isEmpty()) && a.command != QLatin1String("inventory"))
        throw UsageError(QStringLiteral(
            "les options --sheet, --dry-run et --refused sont propres à la commande inventory"));
    if (a.command == QLatin1String("inventory-template") && !namesCsvOrXlsx(a.output))
        throw UsageError(QStringLiteral("le modèle d'inventaire s'écrit dans un fichier .csv ou .xlsx"));
    if (!a.refused.isEmpty() && !namesCsvOrXlsx(a.refused))
        throw UsageError(QStringLiteral("les lignes refusées s'écrivent dans un fichier .csv ou .xlsx"));
    if (!a.fingerprint.isNull() && a.command != QLatin1String("verify"))
        throw UsageError(QStringLiteral("l'option --empreinte est propre à la commande verify"));
    if (a.command == QLatin1String("verify") && (a.files.size() == 2) == !a.fingerprint.isNull())
        throw UsageError(QStringLiteral("la commande verify attend un projet et soit un rapport HTML, soit "
                                        "l'option --empreinte CODE"));
    checkVersionsOptions(a, rule);
    if (!rule.reportOptions)
        return;
    if (a.kind != QLatin1String("saisie") && a.kind != QLatin1String("synthese"))
        throw UsageError(QStringLiteral("la commande report demande --kind saisie ou --kind synthese"));
    // "-o -": the HTML report on standard output, the one text form of a report.
    if (a.toStandardOutput())
        return;
    const QString suffix = a.output.section(QLatin1Char('.'), -1).toLower();
    if (!a.output.contains(QLatin1Char('.')) ||
        (suffix != QLatin1String("html") && suffix != QLatin1String("pdf")))
        throw UsageError(QStringLiteral("le rapport s'écrit dans un fichier .html ou .pdf (ou « -o - » pour "
                                        "le HTML sur la sortie standard)"));
}

} // namespace

// Ignores case, as checkCommand does for the suffix. For a report that passed that check, false
// therefore means HTML.
bool CliArguments::pdfOutput() const
{
    return command == QLatin1String("report") && !toStandardOutput() &&
           output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

QString CliArguments::helpTopic() const
{
    // "help" alone has no file, and value(0) then gives the empty string of the general help.
    // "help --help" sets the flag, so its topic is the command help itself.
    return !help && command == QLatin1String("help") ? files.value(0) : command;
}

namespace
{

// Fills a as far as the arguments are understood, so that an error can name the command.
void parseInto(const QStringList &arguments, CliArguments &a)
{
    const CommandRule *rule = nullptr;
    bool onlyFiles = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (onlyFiles || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            if (!rule) {
                rule = findCommand(arg);
                if (!rule)
                    throw UsageError(QStringLiteral("commande inconnue : %1").arg(arg));
                a.command = arg;
            } else {
                a.files << arg;
            }
            continue;
        }
        const int equals = arg.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? arg : arg.left(equals);
        const QString inlineValue = equals < 0 ? QString() : arg.mid(equals + 1);
        if (name == QLatin1String("--")) {
            onlyFiles = true;
        } else if ((name == QLatin1String("-h") || name == QLatin1String("--help")) && equals < 0) {
            a.help = true;
            return;
        } else if (name == QLatin1String("--version") && equals < 0) {
            a.version = true;
            return;
        } else if (!rule && name == QLatin1String("--catalogue")) {
            a.catalogue = optionValue(arguments, i, name, inlineValue);
        } else if (!rule && name == QLatin1String("--locale")) {
            a.localeName = optionValue(arguments, i, name, inlineValue);
            checkLocale(a.localeName);
        } else if (!rule && name == QLatin1String("--edition")) {
            a.edition = parseEdition(optionValue(arguments, i, name, inlineValue));
        } else if (rule && (name == QLatin1String("-o") || name == QLatin1String("--output"))) {
            a.output = optionValue(arguments, i, name, inlineValue);
        } else if (rule && name == QLatin1String("--kind")) {
            a.kind = optionValue(arguments, i, name, inlineValue);
        } else if (rule && name == QLatin1String("--analyse") && equals < 0) {
            a.analyse = true;
        } else if (rule && name == QLatin1String("--json") && equals < 0) {
            a.json = true;
        } else if (rule && name == QLatin1String("--sheet")) {
            a.sheet = optionValue(arguments, i, name, inlineValue);
        } else if (rule && name == QLatin1String("--refused")) {
            a.refused = optionValue(arguments, i, name, inlineValue);
        } else if (rule && name == QLatin1String("--empreinte")) {
            a.fingerprint = optionValue(arguments, i, name, inlineValue);
            if (a.fingerprint.isNull())
                a.fingerprint = QLatin1String("");
        } else if (rule && name == QLatin1String("--dry-run") && equals < 0) {
            a.dryRun = true;
        } else if (rule && name == QLatin1String("--force") && equals < 0) {
            a.force = true;
        } else if (rule && name == QLatin1String("--restore")) {
            bool ok = false;
            a.restore = optionValue(arguments, i, name, inlineValue).toInt(&ok);
            if (!ok || a.restore < 1)
                throw UsageError(
                    QStringLiteral("l'option --restore attend le numéro d'une version (1, 2, …)"));
        } else {
            throw UsageError(QStringLiteral("option inconnue ou mal placée : %1").arg(arg));
        }
    }
    if (!rule)
        throw UsageError(QStringLiteral("commande manquante"));
    checkCommand(a, *rule);
}

} // namespace

CliArguments parseArguments(const QStringList &arguments)
{
    // Declared outside the try block so that the handler can still read the command from a partly
    // filled structure. It is empty when the error came before a command was recognised.
    CliArguments a;
    try {
        parseInto(arguments, a);
    } catch (const UsageError &e) {
        throw UsageError(e.message(), a.command);
    }
    return a;
}

} // namespace cli
} // namespace gx
