#pragma once

// What the window benchmarks (gx-bench-grid, gx-bench-window-open) share: their environment, the
// project they time, a dialog service that writes any message to standard error instead of waiting
// for a person, and their arithmetic.

#include "core/app/deploymentsettings.h"
#include "core/app/dialogservice.h"
#include "core/app/gxapptav.h"
#include "core/project/project.h"
#include "projectgenerator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace gx::bench
{

class StderrDialogs : public IDialogService
{
public:
    DialogReply show(const DialogRequest &request) override
    {
        std::fprintf(stderr, "message : %s\n", qPrintable(request.message));
        return DialogReply{};
    }
};

// Qt's offscreen platform and the given reference database, unless the environment names others.
// To be called before the application object is made.
inline void UseBenchEnvironment(const char *referenceDatabase)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet(DeploymentSettings::EnvReferenceDbPath))
        qputenv(DeploymentSettings::EnvReferenceDbPath, referenceDatabase);
}

// The 5 000-measure project (100 buildings of 50 measures, program 3, sealed) saved in dir; empty
// when it could not be saved.
inline QString SaveLargeProject(const TGxTavProjectContext &context, const QTemporaryDir &dir)
{
    const QString file = dir.filePath(QStringLiteral("projet-5000-mesures.gxorn"));
    TGxTavProject project(context);
    GenerateProject(project, 3, 100, 50, 100);
    return project.SaveToFile(file) ? file : QString();
}

// The start both window benchmarks make: Qt, the application object with its catalogue, and the
// 5 000-measure project saved in a temporary folder.
class LargeProjectBench
{
public:
    LargeProjectBench(int &argc, char **argv, const char *referenceDatabase)
        : m_environment((UseBenchEnvironment(referenceDatabase), true)), m_qtApp(argc, argv),
          m_app(QStringList{}, std::make_shared<StderrDialogs>())
    {
        m_app.Initialize();
        m_file = SaveLargeProject(m_app.ProjectContext(), m_dir);
    }

    TGxAppTav &app() { return m_app; }
    const TGxTavProjectContext &context() const { return m_app.ProjectContext(); }
    // The saved project; empty when it could not be saved.
    const QString &file() const { return m_file; }

private:
    bool m_environment; // set first: the environment must be in place before Qt starts
    QApplication m_qtApp;
    TGxAppTav m_app;
    QTemporaryDir m_dir;
    QString m_file;
};

inline double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace gx::bench
