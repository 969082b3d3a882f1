#include "mainwindow/mainwindow.h"

#include "app/gxapptav.h"

#include <QLabel>

namespace gx::ui {

TfrmTavMain::TfrmTavMain(TGxAppTav &app, QWidget *parent) : QMainWindow(parent), m_app(app)
{
    setWindowTitle(m_app.Edition().windowTitle);
    auto *label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    label->setText(QStringLiteral("%1 %2").arg(m_app.ProgExeName(), m_app.ProgVersion()));
    setCentralWidget(label);
    resize(1024, 700);
}

} // namespace gx::ui
