#include "ui/controls/contextmenukey.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace gx::ui
{

namespace
{

bool isContextMenuKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// Where the menu opens: beside the current item of a grid or list, else in the middle of the control.
QPoint menuPoint(QWidget *widget)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        const QRect item = view->visualRect(view->currentIndex());
        if (item.isValid() && view->viewport()->rect().intersects(item))
            return view->viewport()->mapTo(view, item.center());
    }
    return widget->rect().center();
}

class ContextMenuKeys final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
            !watched->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!isContextMenuKey(key))
            return false;
        // The release is taken too: the platform would otherwise open the menu a second time from it.
        if (event->type() == QEvent::KeyRelease || key->isAutoRepeat())
            return true;
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus ? focus : static_cast<QWidget *>(watched);
        const QPoint local = menuPoint(target);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, local, target->mapToGlobal(local),
                               key->modifiers());
        QApplication::sendEvent(target, &menu);
        return true;
    }
};

} // namespace

void installContextMenuKeys()
{
    static ContextMenuKeys *filter = nullptr;
    if (filter)
        return;
    filter = new ContextMenuKeys(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace gx::ui
