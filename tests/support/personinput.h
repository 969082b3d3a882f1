#pragma once

// What a person can do with a window, and nothing more: click a control that is on screen and
// enabled, press a key in the widget that has the focus. A window test that reaches a command
// through these helpers proves that a person can reach it; triggering the action from code proves
// only that it works.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QRegion>
#include <QScrollArea>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace gx::test
{

// Why a person could not click the widget, or empty when they could: it and its window are shown,
// it is enabled, and some of it is inside the window's visible part (not scrolled or cut away).
inline QString whyNotClickable(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("no widget");
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    if (!widget->window()->isVisible())
        return name + QStringLiteral(": its window is not shown");
    if (!widget->isVisible())
        return name + QStringLiteral(": hidden");
    if (!widget->isEnabled())
        return name + QStringLiteral(": disabled");
    if (widget->visibleRegion().isEmpty())
        return name + QStringLiteral(": entirely covered or outside its window");
    return {};
}

// Clicks the widget in the middle of its visible part, after checking a person could.
inline ::testing::AssertionResult clickAsPerson(QWidget *widget, Qt::MouseButton button = Qt::LeftButton,
                                                Qt::KeyboardModifiers modifiers = {})
{
    const QString why = whyNotClickable(widget);
    if (!why.isEmpty())
        return ::testing::AssertionFailure() << "a person cannot click " << why.toStdString();
    QTest::mouseClick(widget, button, modifiers, widget->visibleRegion().boundingRect().center());
    return ::testing::AssertionSuccess();
}

// The button on screen that triggers the action (a tool button or push button bound to it),
// or null when none is visible and enabled.
inline QAbstractButton *buttonFor(const QWidget *window, const QAction *action)
{
    for (QObject *object : action->associatedObjects()) {
        auto *button = qobject_cast<QAbstractButton *>(object);
        if (button && button->window() == window && whyNotClickable(button).isEmpty())
            return button;
    }
    return nullptr;
}

// Clicks the visible, enabled button bound to the action.
inline ::testing::AssertionResult clickActionAsPerson(const QWidget *window, const QAction *action)
{
    if (!action)
        return ::testing::AssertionFailure() << "no action";
    if (!action->isEnabled())
        return ::testing::AssertionFailure()
               << "a person cannot use " << action->objectName().toStdString() << ": disabled";
    QAbstractButton *button = buttonFor(window, action);
    if (!button)
        return ::testing::AssertionFailure()
               << "no visible, enabled button shows " << action->objectName().toStdString();
    return clickAsPerson(button);
}

// Presses a key where the keyboard's input goes: the focus widget of the active window.
inline ::testing::AssertionResult keyAsPerson(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        return ::testing::AssertionFailure() << "no window has the keyboard";
    QTest::keyClick(target, key, modifiers);
    return ::testing::AssertionSuccess();
}

// The name a screen reader says for the widget; its object name when it has none (so that a walk
// shows which control it was).
inline QString spokenName(QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    // A list box's reader name is its current value on Linux (its caption comes by relation): the
    // name given to the widget stays the same whatever is chosen.
    QString name = widget->accessibleName();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (name.isEmpty() && iface)
        name = iface->text(QAccessible::Name);
    name = name.remove(QLatin1Char('&')).simplified();
    if (name.isEmpty())
        name = QLatin1Char('#') + widget->objectName();
    return name;
}

// The Alt letters that two shown buttons or captions of one window share ("&Oui" and "&Ouvrir"),
// each told once; a letter Alt would give to one of them only.
inline QStringList mnemonicClashes(QWidget *window)
{
    QMap<QChar, QStringList> owners;
    const auto note = [&owners](const QString &text, const QString &who) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size() && text.at(at + 1) != QLatin1Char('&'))
            owners[text.at(at + 1).toLower()] << who;
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisible())
            note(button->text(), button->text());
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible() && label->buddy())
            note(label->text(), label->text());
    QStringList clashes;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            clashes << QString(it.key()) + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return clashes;
}

// What Tab (Shift+Tab with `modifiers`) does from the focus widget: the controls it visits by name,
// the first included, while the focus stays below `scope`. `cameOut` tells that Tab then went on out
// of it, or round to where it started (a dialog's order goes round). A walk that does neither within
// `limit` presses, or a control that keeps the focus on Tab, is a trap.
struct TabWalk {
    QStringList names;
    bool cameOut = false;
};

inline TabWalk tabWalk(QWidget *scope, Qt::KeyboardModifiers modifiers = {}, int limit = 60)
{
    TabWalk walk;
    QWidget *start = QApplication::focusWidget();
    if (!start)
        return walk;
    walk.names << spokenName(start);
    QWidget *previous = start;
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(previous, Qt::Key_Tab, modifiers);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == start || (now != scope && !scope->isAncestorOf(now))) {
            walk.cameOut = true;
            break;
        }
        if (now == previous)
            break;
        walk.names << spokenName(now);
        previous = now;
    }
    return walk;
}

// The shown controls below `root` (those that take the focus, and captions) that a person cannot
// see whole, even after their scroll area has scrolled to them: cut by the window's edge or hidden
// under other parts of it.
inline QStringList outOfReach(QWidget *root)
{
    QStringList out;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow() || widget->size().isEmpty())
            continue;
        const bool control =
            (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton *>(widget);
        if (!control)
            continue;
        // Inside a scroll area, the area shows the control when asked; an item view's own parts and the
        // scroll bars are the view's.
        bool ownPart = false;
        for (QWidget *up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
            auto *area = qobject_cast<QAbstractScrollArea *>(up);
            if (!area)
                continue;
            if (auto *scroll = qobject_cast<QScrollArea *>(area);
                scroll && scroll->widget() && scroll->widget()->isAncestorOf(widget)) {
                // The whole control, where Qt's own ensureWidgetVisible shows a field's text cursor only.
                const QPoint at = widget->mapTo(scroll->widget(), widget->rect().center());
                scroll->ensureVisible(at.x(), at.y(), widget->width() / 2 + 1, widget->height() / 2 + 1);
                continue;
            }
            ownPart = true;
            break;
        }
        if (ownPart)
            continue;
        // What the window's edge and each parent's edge leave of it (a parent's own children, painted
        // over it, do not count: a scroll area is covered by its viewport).
        QRect seen = widget->rect();
        for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
            seen.translate(w->pos());
            seen &= w->parentWidget()->rect();
        }
        // A control needs its whole height in view; the width of a wide one may scroll on its own.
        const QRect whole = widget->rect();
        if (seen.isEmpty() || seen.height() < whole.height() || seen.width() < std::min(whole.width(), 40))
            out << spokenName(widget) + QStringLiteral(" (") +
                       QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(")");
    }
    return out;
}

} // namespace gx::test
