#pragma once

#include <QMainWindow>

namespace gx {
class TGxAppTav;
}

namespace gx::ui {

// The main window. It carries the edition's title; its pages come with the workflow.
class TfrmTavMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmTavMain(TGxAppTav &app, QWidget *parent = nullptr);

private:
    TGxAppTav &m_app;
};

} // namespace gx::ui
