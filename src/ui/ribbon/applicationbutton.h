#pragma once

#include <QToolButton>

namespace gx::ui
{

// The ribbon's application button ("Fichier"): white bold caption on the dark blue of the file view
// it opens, lighter under the mouse. Painted here rather than through a style sheet, whose engine
// would otherwise be set up for this one button at every start.
class ApplicationButton : public QToolButton
{
public:
    explicit ApplicationButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace gx::ui
