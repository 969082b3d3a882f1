#pragma once

#include <QFrame>

class QAction;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace gx::ui
{

// One group of a ribbon tab: large buttons, picture over caption, in a row above the group's caption.
class RibbonGroup : public QFrame
{
    Q_OBJECT
public:
    RibbonGroup(const QString &caption, QWidget *parent = nullptr);

    QString caption() const;
    // A button that runs the action and follows its text, icon, enabling, check state and tooltip.
    QToolButton *addLargeAction(QAction *action, int iconSize = 32);

private:
    QHBoxLayout *m_buttons;
    QLabel *m_caption;
};

} // namespace gx::ui
