#pragma once

// The unattended-run switches of the window programs, taken from the moment the main window is first
// painted (on screen, not merely asked to show):
//   GX_QUIT_AFTER_MS=<n>  closes the window n ms after that paint, so that a run checks a complete
//                         start and a clean shutdown (a window never painted closes 2 s later);
//   GX_REPORT_SHOWN=1     writes "shown <µs of CLOCK_MONOTONIC>" to standard error at that paint, the
//                         end point of the start-up timing (scripts/bench-startup.sh).
// Header only: the bare window that the start-up is timed against uses the very same switches.

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace gx::ui
{

class FirstPaintWatch : public QObject
{
public:
    // Watches window when either switch is set; otherwise does nothing.
    static void installFromEnvironment(QWidget &window)
    {
        bool ok = false;
        const int delay = qEnvironmentVariableIntValue("GX_QUIT_AFTER_MS", &ok);
        const bool report = qEnvironmentVariableIsSet("GX_REPORT_SHOWN");
        if ((ok && delay >= 0) || report)
            new FirstPaintWatch(window, ok && delay >= 0 ? delay : -1, report);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window && !m_painted) {
            m_painted = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // The paint pass under way ends first: the timer fires once the window is on screen.
            QTimer::singleShot(0, this, [this] { shown(); });
        }
        return false;
    }

private:
    FirstPaintWatch(QWidget &window, int quitDelay, bool report)
        : QObject(&window), m_window(&window), m_quitDelay(quitDelay), m_report(report)
    {
        QCoreApplication::instance()->installEventFilter(this);
        if (m_quitDelay >= 0)
            QTimer::singleShot(m_quitDelay + 2000, this, [this] { m_window->close(); });
    }

    void shown()
    {
        if (m_report) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::fprintf(stderr, "shown %lld\n",
                         static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
            std::fflush(stderr);
        }
        if (m_quitDelay >= 0)
            QTimer::singleShot(m_quitDelay, m_window, &QWidget::close);
    }

    QPointer<QWidget> m_window;
    int m_quitDelay;
    bool m_report;
    bool m_painted = false;
};

} // namespace gx::ui
