#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace gx::ui
{

// The "Bonification ($/kWh)" cell of every building of the support summary: its rate, and at its
// left a "…" button that opens the building's bonification. The button is painted, not a widget: a
// widget per row was laid out and repainted on its own and kept a project of thousands of buildings
// from opening in time. A click on the button, or Space on the cell (the key of a button), asks for
// the row's command; the model names the cell for a screen reader (`Qt::AccessibleTextRole`).
class BonificationButtonDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the button lies in a cell.
    static QRect buttonRect(const QRect &cell);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

signals:
    // The button of the row of index was clicked, or Space pressed on its cell.
    void buttonActivated(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    // The cell whose button was pressed: a click is a press and a release on the same button.
    QPersistentModelIndex m_pressed;
};

} // namespace gx::ui
