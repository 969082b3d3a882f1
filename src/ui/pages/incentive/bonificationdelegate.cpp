/*
 * Paints a button at the left of a table cell over the ordinary cell, and turns mouse and key
 * events on that cell into one signal. Painting and hit testing both take the button's place from
 * buttonRect, so what is seen is what can be clicked. A click needs a press and then a release on
 * the button of the same cell; the pressed cell is remembered in between.
 */
#include "ui/pages/incentive/bonificationdelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace gx::ui
{

namespace
{
constexpr int ButtonMargin = 1;
constexpr int ButtonWidth = 24;
} // namespace

QRect BonificationButtonDelegate::buttonRect(const QRect &cell)
{
    const int height = cell.height() - 2 * ButtonMargin;
    // In a cell 60 wide and 30 high the button is 24 x 28; in a cell narrower than 24 it takes the
    // cell's width.
    return {cell.left() + ButtonMargin, cell.top() + ButtonMargin, std::min(ButtonWidth, cell.width()),
            height};
}

void BonificationButtonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    // The rate, right-aligned by the model, with the row's selection and focus as any cell.
    QStyledItemDelegate::paint(painter, option, index);
    // Without a widget in the option, the application's style draws the button.
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    QStyleOptionToolButton button;
    button.initFrom(widget);
    button.rect = buttonRect(option.rect);
    button.text = QStringLiteral("…");
    button.toolButtonStyle = Qt::ToolButtonTextOnly;
    button.subControls = QStyle::SC_ToolButton;
    button.font = option.font;
    button.fontMetrics = option.fontMetrics;
    button.palette = option.palette;
    // Of the cell's state only the enabled bit is passed on, so selection and focus do not change
    // the button's look.
    button.state = (option.state & QStyle::State_Enabled) | QStyle::State_Raised;
    painter->save();
    style->drawComplexControl(QStyle::CC_ToolButton, &button, painter, widget);
    painter->restore();
}

bool BonificationButtonDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a fast pair arrives as a double click; treated as a press, it lets both
    // clicks count.
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton ||
            !buttonRect(option.rect).contains(mouse->position().toPoint()))
            break;
        m_pressed = index;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool pressedHere = m_pressed.isValid() && m_pressed == index;
        // Forgotten at any release, so that a press cannot be paired with a later, unrelated
        // release.
        m_pressed = QPersistentModelIndex();
        if (!pressedHere)
            break;
        if (mouse->button() == Qt::LeftButton &&
            buttonRect(option.rect).contains(mouse->position().toPoint()))
            emit buttonActivated(index);
        // A release beside the button cancels the click, but is still consumed because its press
        // belonged to the button.
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            break;
        emit buttonActivated(index);
        return true;
    }
    default:
        break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace gx::ui
