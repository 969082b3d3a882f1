// The yardstick of the start-up timing (scripts/bench-startup.sh): a bare Qt Widgets program that
// shows a main window of the program's minimum size and closes it the way the program does under
// GX_QUIT_AFTER_MS, so that both are started, shown and ended the same way.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Gx-Orn 1.0")));
    window.resize(1276, 862);
    window.show();
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue("GX_QUIT_AFTER_MS", &ok);
    if (ok && delay >= 0)
        QTimer::singleShot(delay, &window, &QWidget::close);
    return QApplication::exec();
}
