// gx-orn-screenshots OUTPUT_FOLDER EXAMPLES_FOLDER [STATE...]: writes a PNG of each window state
// (every state, or those named) on the bundled catalogue. Run by scripts/screenshots.sh.

#include "core/app/consoledialogservice.h"
#include "core/app/startup.h"
#include "screenshotstates.h"
#include "shotcontext.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Nordavel"));
    QApplication::setApplicationName(QStringLiteral("Tav"));
    // The windows pictured remember what they open (recent projects): in settings of their own, never
    // in those of the person running the build.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "Utilisation : gx-orn-screenshots DOSSIER_IMAGES DOSSIER_EXEMPLES [ÉTAT...]\n");
        return 2;
    }
    // Start-up moves the current folder beside the program: the folders are made absolute first.
    const QDir out(QDir(arguments.at(1)).absolutePath());
    const QDir examplesDir(QDir(arguments.at(2)).absolutePath());
    const QStringList wanted = arguments.mid(3);
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "Impossible de créer le dossier %s\n", qPrintable(out.path()));
        return 1;
    }
    QStringList examples;
    for (const QString &name : examplesDir.entryList({QStringLiteral("*.gxorn")}, QDir::Files, QDir::Name))
        examples << examplesDir.filePath(name);

    int exitCode = 0;
    auto app = gx::startApplication(QStringList(), std::make_shared<gx::ConsoleDialogService>(), exitCode);
    if (!app)
        return exitCode ? exitCode : 1;

    gx::shots::ShotContext context(*app, out, examples);
    for (const gx::shots::ShotState &state : gx::shots::ShotStates())
        if (wanted.isEmpty() || wanted.contains(QString::fromLatin1(state.name)))
            state.capture(context);
    std::fprintf(stdout, "%d image(s) écrite(s) dans %s\n", context.Written(), qPrintable(out.path()));
    return context.Failed() == 0 && context.Written() > 0 ? 0 : 1;
}
