/*
 * Opens demonstration projects with their validation problems built, and turns widgets into PNG
 * files, each save adding to one of two running totals.
 */
#include "shotcontext.h"

#include "core/app/gxapptav.h"
#include "core/validation/validationproblems.h"
#include "document/projectdocument.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace gx
{
namespace shots
{

QString ShotContext::ExampleName(const QString &path)
{
    // Only the last suffix is dropped: "a.b.gxorn" gives "a.b".
    return QFileInfo(path).completeBaseName();
}

std::unique_ptr<ProjectDocument> ShotContext::Open(const QString &path) const
{
    // A null document skips validation and goes back to the caller as null.
    auto document = ProjectDocument::open(FApp.ProjectContext(), path);
    if (document)
        BuildValidationProblems(document->project());
    return document;
}

bool ShotContext::Save(QWidget &widget, const QString &name)
{
    widget.show();
    // Two rounds: the first lays out, the second paints what the layout moved.
    QApplication::processEvents();
    QApplication::processEvents();
    const QString file = FOut.filePath(name + QStringLiteral(".png"));
    const bool saved = widget.grab().save(file);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "écrit" : "ÉCHEC", qPrintable(file));
    // The conditional yields the counter itself, so exactly one total grows per call.
    ++(saved ? FWritten : FFailed);
    return saved;
}

} // namespace shots
} // namespace gx
