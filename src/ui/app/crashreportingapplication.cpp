/*
 * Wraps Qt's event delivery in a catch-all: an exception of whatever type is reported as it stands
 * and the event counts as not handled.
 */
#include "ui/app/crashreportingapplication.h"

#include "core/app/crashreporter.h"

namespace gx::ui
{

CrashReportingApplication::CrashReportingApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool CrashReportingApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        TMorvCrashReporter::Report(std::current_exception(), false);
        return false;
    }
}

} // namespace gx::ui
