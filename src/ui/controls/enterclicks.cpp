#include "ui/controls/enterclicks.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace gx::ui
{

namespace
{

class EnterClicks final : public QObject
{
public:
    using QObject::QObject;

    static EnterClicks *instance()
    {
        // One for the program, gone with the application object.
        static EnterClicks *filter = new EnterClicks(QCoreApplication::instance());
        return filter;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        return true;
    }
};

} // namespace

void clickOnEnter(QAbstractButton *button)
{
    if (button)
        button->installEventFilter(EnterClicks::instance());
}

void clickOnEnterBelow(QWidget *root)
{
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
        clickOnEnter(button);
}

} // namespace gx::ui
