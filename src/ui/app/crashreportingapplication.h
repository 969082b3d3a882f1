#pragma once

#include <QApplication>

namespace gx::ui
{

// The window program's Qt application. An exception that escapes an event handler must not cross
// Qt's event loop: it is caught here, reported by the crash reporter (error dialog and report file),
// and the program goes on with the next event.
class CrashReportingApplication : public QApplication
{
    Q_OBJECT
public:
    CrashReportingApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace gx::ui
