#pragma once

// What the window benchmarks share: a step shown as a person sees it, laid out and painted.
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QCoreApplication>

namespace gx::bench
{

inline void showStep(ui::TfrmTavMain &window, const char *step)
{
    window.findChild<QAction *>(QLatin1String(step))->trigger();
    QCoreApplication::processEvents();
    window.repaint();
}

} // namespace gx::bench
