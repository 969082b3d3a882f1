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
#include <ctime>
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
    const TGxTavProjectContext &context() { return m_app.ProjectContext(); }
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

// The processor time of this thread, in milliseconds. The window's work (offscreen painting
// included) and the core's load both run on it; unlike the clock, it does not count the time a
// shared machine gives to other programs, and on a quiet machine the two agree.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One timing on both clocks.
struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

class Stopwatch
{
public:
    Stopwatch() { restart(); }
    void restart()
    {
        m_cpuStart = threadCpuMs();
        m_wall.start();
    }
    Timing elapsed() const { return {elapsedMs(m_wall), threadCpuMs() - m_cpuStart}; }

private:
    QElapsedTimer m_wall;
    double m_cpuStart = 0;
};

} // namespace gx::bench
