#pragma once

// What a screen reader finds in a window: its accessibility tree walked from the window, in process.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace gx::test
{

// Roles a person acts on: each needs a name to be found by a screen reader.
inline bool interactiveRole(QAccessible::Role role)
{
    static const QAccessible::Role roles[] = {
        QAccessible::Button,       QAccessible::CheckBox,       QAccessible::RadioButton,
        QAccessible::ButtonMenu,   QAccessible::ButtonDropDown, QAccessible::ButtonDropGrid,
        QAccessible::EditableText, QAccessible::SpinBox,        QAccessible::ComboBox,
        QAccessible::Table,        QAccessible::Tree,           QAccessible::List,
        QAccessible::PageTab,      QAccessible::Slider,         QAccessible::Link};
    return std::find(std::begin(roles), std::end(roles), role) != std::end(roles);
}

inline QString describe(QAccessibleInterface *iface)
{
    QObject *object = iface->object();
    QString where = object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?");
    for (QObject *o = object; o; o = o->parent()) {
        if (!o->objectName().isEmpty()) {
            where += QStringLiteral(" in ") + o->objectName();
            break;
        }
    }
    return QStringLiteral("role %1, %2").arg(int(iface->role())).arg(where);
}

// Every shown interactive element below `root` without a name. The items of a grid or a list are the
// grid's own; a hidden element is not read.
inline void collectUnnamed(QAccessibleInterface *iface, QStringList &out, int depth = 0)
{
    if (!iface || !iface->isValid() || iface->state().invisible || depth > 60)
        return;
    const QAccessible::Role role = iface->role();
    if (interactiveRole(role) && iface->text(QAccessible::Name).trimmed().isEmpty())
        out << describe(iface);
    if (role == QAccessible::Table || role == QAccessible::Tree || role == QAccessible::List)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), out, depth + 1);
}

inline QStringList unnamedElements(QWidget *root)
{
    QStringList out;
    collectUnnamed(QAccessible::queryAccessibleInterface(root), out);
    return out;
}

// Every shown text of a label below `root` that a screen reader is not given: the label's accessible
// name, value or description must hold what it shows (a panel read as a fixed caption hides its value).
inline QStringList unexposedTexts(QWidget *root)
{
    QStringList out;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QString shown =
            (Qt::mightBeRichText(label->text()) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                : label->text())
                .remove(QLatin1Char('&'))
                .simplified();
        if (shown.isEmpty())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        const auto holds = [&](QAccessible::Text kind) {
            return iface && iface->text(kind).remove(QLatin1Char('&')).simplified().contains(shown);
        };
        if (!holds(QAccessible::Name) && !holds(QAccessible::Value) && !holds(QAccessible::Description))
            out << describe(iface) + QStringLiteral(" shows \"") + shown + QStringLiteral("\" but reads \"") +
                       (iface ? iface->text(QAccessible::Name) : QString()) + QLatin1Char('"');
    }
    return out;
}

// The number of interactive elements a screen reader finds below root (that the walk saw something).
inline int interactiveCount(QAccessibleInterface *iface, int depth = 0)
{
    if (!iface || !iface->isValid() || iface->state().invisible || depth > 60)
        return 0;
    int count = interactiveRole(iface->role()) ? 1 : 0;
    if (iface->role() == QAccessible::Table || iface->role() == QAccessible::Tree ||
        iface->role() == QAccessible::List)
        return count;
    for (int i = 0; i < iface->childCount(); ++i)
        count += interactiveCount(iface->child(i), depth + 1);
    return count;
}

// Activates a check-style command as a screen reader does: its toggle action (its press action when it
// offers no toggle). False when it offers neither.
inline bool activateAccessibly(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    for (const QString &name :
         {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
        if (names.contains(name)) {
            actions->doAction(name);
            // The click is queued, as a reader's call returns before the command runs.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            return true;
        }
    }
    return false;
}

} // namespace gx::test
