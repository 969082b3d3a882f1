#pragma once

// What a person can do with a window, and nothing more: click a control that is on screen and
// enabled, press a key in the widget that has the focus. A window test that reaches a command
// through these helpers proves that a person can reach it; triggering the action from code proves
// only that it works.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QRegion>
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

} // namespace gx::test
