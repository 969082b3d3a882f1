#pragma once

#include "core/app/dialogservice.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <memory>

namespace gx
{

// Exit status of a process ended by an exception that nobody handled.
inline constexpr int CrashExitCode = 70;

// Last line of defence for exceptions that no caller handles: the person sees the message in an
// error dialog and a report (message, time, version, call stack) is written into the user's data
// folder, so that nothing ends silently. The window program also routes exceptions escaping event
// handlers here and then goes on; everything else reaches the std::terminate handler, which reports
// and ends the process with CrashExitCode.
class TMorvCrashReporter
{
public:
    // Who tells the person; without one (or off the main thread) the message goes to standard error.
    static void SetDialogs(std::shared_ptr<IDialogService> dialogs);
    // The folder of the reports; empty (the default) means the user's data folder.
    static void SetReportFolder(const QString &folder);
    static QString ReportFolder();

    static void InstallTerminateHandler();

    // Reports error (fatal: the process is about to end) and returns the report's path, empty when
    // it could not be written.
    static QString Report(std::exception_ptr error, bool fatal);

    // The message of an exception, "Exception inconnue" when it carries none.
    static QString Describe(std::exception_ptr error);
    // The current call stack, one frame per line, where the C library offers it.
    static QStringList CaptureStack();
    // Writes a report file into ReportFolder() (created if needed); returns its path or empty.
    static QString WriteReport(const QString &message, const QStringList &stack);
};

} // namespace gx
