/*
 * Measures and draws a list entry as a picture, a right-aligned number and a name wrapped in its
 * own column. Both sizeHint and paint complete a copy of the option through initStyleOption, then
 * get the two text boxes from layOut, starting at the offset that textLeft caches. Measuring takes
 * the right edge from the viewport, painting from the entry's own rectangle.
 */
#include "ui/pages/sites/buildinglistdelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

namespace gx::ui
{

namespace
{

// A building's label is its number on two characters, " - ", then its name.
constexpr int NumberPartLength = 5;
constexpr int Margin = 3;
// Shared by layOut and paint, so that the name is measured with the wrapping it is drawn with.
constexpr int NameFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The label is cut by position: "12 - Gym" gives "12 -" here and "Gym" in namePart.
QString numberPart(const QString &label)
{
    return label.left(NumberPartLength).trimmed();
}

QString namePart(const QString &label)
{
    return label.mid(NumberPartLength);
}

QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// The width the list gives its entries: the view's, not the entry's current one, so that an entry
// measured before it is laid out gets the height it will need.
int entryRight(const QStyleOptionViewItem &option)
{
    // The cast also gives null when the option has no widget; the entry's own rectangle then
    // serves.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        return view->viewport()->width() - 2 * Margin - 1;
    return option.rect.right();
}

} // namespace

void BuildingListDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // An index that supplies its own decoration keeps it. The feature flag is needed along with
    // the icon, as the style reserves room for a picture only when it is set.
    if (!m_picture.isNull() && !(option->features & QStyleOptionViewItem::HasDecoration)) {
        option->icon = m_picture;
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
}

int BuildingListDelegate::textLeft(const QStyleOptionViewItem &option) const
{
    // The offset is relative to the entry's left edge, so it serves an entry at any position: with
    // the left at 2 and a picture ending at 36 it is 34, and the text starts at 2 + 34 + 6 = 42.
    // Without a valid picture rectangle it is 0.
    if (m_textOffset < 0 || m_offsetFor != option.decorationSize) {
        const QRect picture =
            styleOf(option)->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, option.widget);
        m_textOffset = (picture.isValid() ? picture.right() : option.rect.left()) - option.rect.left();
        m_offsetFor = option.decorationSize;
    }
    return option.rect.left() + m_textOffset + 2 * Margin;
}

BuildingListDelegate::Parts BuildingListDelegate::layOut(const QStyleOptionViewItem &option, int left,
                                                         int right, int top)
{
    const QFontMetrics metrics(option.font);
    // Room for the widest two-digit number.
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("00 -")) + Margin;
    const int nameLeft = left + numberWidth + Margin;
    // The width stays at 1 or more even if a narrow list puts the right edge before the name; the
    // large height only gives the wrapping room.
    const QRect nameBox(nameLeft, top, qMax(1, right - nameLeft), 10000);
    const QString text = namePart(option.text);
    // Most names fit on one line: measured as one, without laying out a wrapped paragraph.
    const int nameHeight =
        metrics.horizontalAdvance(text) < nameBox.width() && !text.contains(QLatin1Char('\n'))
            ? metrics.height()
            : metrics.boundingRect(nameBox, NameFlags, text).height();
    return {QRect(left, top, numberWidth, metrics.height()),
            QRect(nameLeft, top, nameBox.width(), nameHeight)};
}

QSize BuildingListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem entry = option;
    initStyleOption(&entry, index);
    const Parts parts = layOut(entry, textLeft(entry), entryRight(entry), 0);
    const int pictureHeight = entry.decorationSize.height();
    const int height = qMax(pictureHeight, qMax(parts.number.height(), parts.name.height())) + 4;
    return QSize(parts.name.right() - entry.rect.left() + Margin, height);
}

void BuildingListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem entry = option;
    initStyleOption(&entry, index);
    const QString label = entry.text;
    // The style draws the background, the selection, the picture and the focus; the text comes after.
    QStyleOptionViewItem frame = entry;
    // Cleared in this copy only, so that the style does not draw the label under the two parts
    // drawn below.
    frame.text.clear();
    styleOf(entry)->drawControl(QStyle::CE_ItemViewItem, &frame, painter, entry.widget);

    // Laid out at 0 and then moved, since centring needs the height first: a 20-pixel block in a
    // 40-pixel entry at 100 starts at 110. Both parts share that top, so the number stays beside
    // the name's first line.
    Parts parts = layOut(entry, textLeft(entry), entry.rect.right() - Margin, 0);
    const int blockHeight = qMax(parts.number.height(), parts.name.height());
    const int top = entry.rect.top() + (entry.rect.height() - blockHeight) / 2;
    parts.number.moveTop(top);
    parts.name.moveTop(top);

    const QPalette::ColorGroup group = !(entry.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (entry.state & QStyle::State_Active) ? QPalette::Active
                                                                              : QPalette::Inactive;
    const bool selected = entry.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(entry.font);
    painter->setPen(entry.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(parts.number, Qt::AlignRight | Qt::AlignTop, numberPart(label));
    painter->drawText(parts.name, NameFlags, namePart(label));
    painter->restore();
}

} // namespace gx::ui
