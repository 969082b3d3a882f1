#include "ui/help/helpkeyfilter.h"

#include "ui/help/showhelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace gx::ui
{

THelpKeyFilter::THelpKeyFilter(QObject *parent) : QObject(parent) {}

bool THelpKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    QWidget *focus = QApplication::focusWidget();
    const QWidget *target = focus ? focus : static_cast<QWidget *>(watched);
    if (target->window()->property(OwnsHelpKeyProperty).toBool())
        return false;
    // Taken here, once: an unanswered key press would travel up the parents and come back.
    ShowHelp(focus ? focus : static_cast<QWidget *>(watched));
    return true;
}

} // namespace gx::ui
