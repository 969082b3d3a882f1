#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

namespace gx::ui
{

// The building list's entries: the picture, the building's number, and its name beside the number.
// A long name wraps within its own column instead of running back under the number, and the names
// of buildings 1 to 99 start at the same place. The entry's caption stays the building's label
// ("12 - name"), which is what screen readers read; only its layout is drawn here.
class BuildingListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The picture of every entry (one for the whole list: the program's kind of building), drawn
    // here rather than held by each of thousands of entries.
    void setPicture(const QIcon &picture) { m_picture = picture; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    struct Parts {
        QRect number;
        QRect name;
    };
    // Where the number and the name go for an entry whose text may use the width from left.
    static Parts layOut(const QStyleOptionViewItem &option, int left, int right, int top);
    int textLeft(const QStyleOptionViewItem &option) const;

    // Where the text starts from the entry's left edge is the same for every entry of a list (one
    // style, one picture size): asked of the style once, not for each of 100 000 buildings.
    QIcon m_picture;
    mutable QSize m_offsetFor;
    mutable int m_textOffset = -1;
};

} // namespace gx::ui
