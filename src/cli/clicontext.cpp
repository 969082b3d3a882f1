#include "clicontext.h"

#include "project/project.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace gx
{
namespace cli
{

void CliContext::error(const QString &message) const
{
    projectContext.ShowDialogError(message);
}

std::unique_ptr<TGxTavProject> CliContext::openProjectFile(const QString &path) const
{
    auto project = std::make_unique<TGxTavProject>(projectContext);
    if (!project->LoadFromFile(path))
        return nullptr;
    return project;
}

std::unique_ptr<TGxTavProject> CliContext::readJsonProject(const QString &path, MeasureOrder &order) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error(QStringLiteral("Impossible d'ouvrir le fichier %1 : %2").arg(path, file.errorString()));
        return nullptr;
    }
    auto project = std::make_unique<TGxTavProject>(projectContext);
    try {
        order = ProjectJsonReader(*project).Read(file.readAll());
    } catch (const std::exception &e) {
        error(QStringLiteral("%1 : %2").arg(path, QString::fromUtf8(e.what())));
        return nullptr;
    }
    project->ClearModified();
    return project;
}

bool CliContext::writeOutput(const QByteArray &bytes) const
{
    if (outputPath.isEmpty()) {
        const bool written =
            fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
        return fflush(stdout) == 0 && written;
    }
    // A document is written whole or not at all: a failure leaves any earlier file untouched.
    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error(QStringLiteral("Impossible d'écrire le fichier %1 : %2").arg(outputPath, file.errorString()));
        return false;
    }
    return true;
}

} // namespace cli
} // namespace gx
