#pragma once

#include <QWidget>

class QGridLayout;

namespace gx::ui
{

// Every entry control in every option and state, side by side: the developer's gallery program
// shows it and the tests take its picture.
class TGxControlsGallery : public QWidget
{
    Q_OBJECT
public:
    explicit TGxControlsGallery(QWidget *parent = nullptr);

private:
    QWidget *buildOptionsPage();
    QWidget *buildStatesPage();
    QWidget *buildEditorsPage();
};

} // namespace gx::ui
