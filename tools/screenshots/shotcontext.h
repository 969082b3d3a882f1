#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace gx
{

class ProjectDocument;
class TGxAppTav;

namespace shots
{

// What every state function gets: the running application object (catalogue loaded), the
// demonstration projects and the folder the pictures go to.
class ShotContext
{
public:
    ShotContext(TGxAppTav &app, const QDir &out, const QStringList &examples)
        : FApp(app), FOut(out), FExamples(examples)
    {
    }

    TGxAppTav &App() const { return FApp; }
    // Absolute paths of the demonstration projects, in file-name order.
    const QStringList &Examples() const { return FExamples; }
    // "programme1-systemes-industriels" for ".../programme1-systemes-industriels.gxorn".
    static QString ExampleName(const QString &path);

    // Opens a demonstration project as the window does (recomputed), with its validation run as
    // entering step 3 runs it; null when it cannot be opened (the reason is on standard error).
    std::unique_ptr<ProjectDocument> Open(const QString &path) const;

    // Shows the widget at its current size, lets it lay out and paint, and writes <name>.png.
    // Returns false when the picture could not be written.
    bool Save(QWidget &widget, const QString &name);

    int Written() const { return FWritten; }
    int Failed() const { return FFailed; }

private:
    TGxAppTav &FApp;
    QDir FOut;
    QStringList FExamples;
    int FWritten = 0;
    int FFailed = 0;
};

} // namespace shots
} // namespace gx
