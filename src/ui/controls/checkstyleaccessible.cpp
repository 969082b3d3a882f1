#include "ui/controls/checkstyleaccessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace gx::ui
{

namespace
{

bool hasMenu(const QAbstractButton *button)
{
    if (const auto *push = qobject_cast<const QPushButton *>(button))
        return push->menu() != nullptr;
    if (const auto *tool = qobject_cast<const QToolButton *>(button))
        return tool->menu() != nullptr;
    return false;
}

// One choice among others that exclude it: a radio button to a screen reader.
const char *const ExclusiveChoiceProperty = "gxExclusiveChoice";

bool excludesOthers(const QAbstractButton *button)
{
    if (button->property(ExclusiveChoiceProperty).toBool() || button->autoExclusive() ||
        (button->group() && button->group()->exclusive()))
        return true;
    const auto *tool = qobject_cast<const QToolButton *>(button);
    const QAction *action = tool ? tool->defaultAction() : nullptr;
    return action && action->actionGroup() &&
           action->actionGroup()->exclusionPolicy() == QActionGroup::ExclusionPolicy::Exclusive;
}

// Every button gets this interface: Qt asks for a widget's interface as soon as it is built (its text
// announced), before a form makes it checkable, and keeps the first answer.
class ClickingButtonAccessible : public QAccessibleWidget
{
public:
    explicit ClickingButtonAccessible(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override
    {
        if (qobject_cast<const QCheckBox *>(button()))
            return QAccessible::CheckBox;
        if (qobject_cast<const QRadioButton *>(button()))
            return QAccessible::RadioButton;
        if (hasMenu(button()))
            return QAccessible::ButtonMenu;
        // A two-state command keeps a two-state role, so that a reader says which one is chosen.
        if (button()->isCheckable())
            return excludesOthers(button()) ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        if (const auto *push = qobject_cast<const QPushButton *>(button()))
            state.defaultButton = push->isDefault();
        state.hasPopup = hasMenu(button());
        return state;
    }

    // The texts set for accessibility win; the caption and the tool tip only fill gaps. A caption
    // "&Ouvrir" is announced as "Ouvrir", without its mnemonic mark.
    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = button()->text().remove(QLatin1Char('&')).simplified();
        if (t == QAccessible::Description && text.isEmpty())
            text = button()->toolTip();
        return text;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            // The menu takes precedence: a checkable button that has one offers neither toggle nor
            // press here.
            if (hasMenu(button()))
                names << showMenuAction();
            else if (button()->isCheckable())
                names << toggleAction() << pressAction();
            else
                names << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (!widget()->isEnabled())
            return;
        if (name == showMenuAction()) {
            if (auto *push = qobject_cast<QPushButton *>(button()))
                push->showMenu();
            else if (auto *tool = qobject_cast<QToolButton *>(button()))
                tool->showMenu();
            return;
        }
        if (name != toggleAction() && name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // A click: the checked state changes the way the button's own command wants it (an exclusive
        // group, an action that refuses), and that command runs. From the event loop: a command that
        // opens a modal dialog would otherwise hold the reader's call until the dialog closes.
        QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
    }

private:
    // The cast holds because the constructor accepts only a QAbstractButton.
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(object()); }
};

QAccessibleInterface *clickingButtonFactory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new ClickingButtonAccessible(button);
    // Null leaves other objects to the remaining factories.
    return nullptr;
}

} // namespace

void markExclusiveChoice(QAbstractButton *button)
{
    button->setProperty(ExclusiveChoiceProperty, true);
}

// To be called before the first button is built, as a button that already has an interface keeps
// it. Repeated calls have no effect.
void installCheckStyleAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(clickingButtonFactory);
}

} // namespace gx::ui
