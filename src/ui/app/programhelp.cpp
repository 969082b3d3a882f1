/*
 * Scans the raw argument array for a help or version switch and prints the answer as UTF-8,
 * without needing a Qt application object. The first switch recognised decides, and what print
 * returns becomes the exit status. An empty optional lets the start go on.
 */
#include "ui/app/programhelp.h"

#include "core/app/morvversion.h"
#include "core/file/filechecks.h"

#include <QString>

#include <cerrno>
#include <cstdio>

namespace gx::ui
{

namespace
{

const char *const HelpText =
    "Utilisation : gx-orn [OPTION]... [FICHIER.gxorn]\n"
    "Prépare une demande d'appui financier pour des mesures d'efficacité énergétique :\n"
    "ouvre la fenêtre de Gx-Orn et, s'il est donné, le fichier projet FICHIER.gxorn.\n"
    "\n"
    "  -h, --help     affiche cette aide et quitte\n"
    "      --version  affiche la version et quitte\n"
    "\n"
    "Variables d'environnement :\n"
    "  GX_TAVDATA_PATH   catalogue de référence à lire au lieu de TavData.sdb à côté du\n"
    "                    programme\n"
    "  GX_DIALOGS=console  écrit les messages sur la sortie d'erreur au lieu de les montrer\n"
    "\n"
    "Sans fenêtre : gx-orn-cli --help. Page de manuel : man gx-orn\n";

int print(const QString &text)
{
    fputs(text.toUtf8().constData(), stdout);
    // Cleared so that an older value is not taken for the cause. If writing had already failed and
    // the flush itself succeeds, errno stays 0 and EIO is reported.
    errno = 0;
    if (fflush(stdout) == 0 && !ferror(stdout))
        return 0;
    const QString reason = FrenchSystemReason(errno != 0 ? errno : EIO);
    fputs(QStringLiteral("gx-orn : Impossible d'écrire sur la sortie standard : %1\n")
              .arg(reason)
              .toUtf8()
              .constData(),
          stderr);
    return 1;
}

} // namespace

std::optional<int> answerHelpOrVersion(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // What follows "--" is not read as a switch: "gx-orn -- --help" starts the window.
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return print(QString::fromUtf8(HelpText));
        if (argument == QLatin1String("--version")) {
            TMorvVersion version;
            version.SetFromBuild();
            return print(QStringLiteral("gx-orn (Gx-Orn) %1\n").arg(version.VersionNoMMRB()));
        }
    }
    return std::nullopt;
}

} // namespace gx::ui
