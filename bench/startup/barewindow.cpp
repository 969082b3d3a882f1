// The yardstick of the start-up timing (scripts/bench-startup.sh): a bare Qt Widgets program that
// shows a main window of the program's minimum size, with the program's own switches for reporting
// its first paint and closing afterwards (app/firstpaintwatch.h), so that both are started, shown
// and ended the same way.

#include "ui/app/firstpaintwatch.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Gx-Orn 1.0")));
    window.resize(1276, 862);
    gx::ui::FirstPaintWatch::installFromEnvironment(window);
    window.show();
    return QApplication::exec();
}
