/*
 * Paints a table header in two halves: the column's caption below, the caption of its band above.
 * The view asks for one section at a time, so each section works out how far its whole band
 * reaches and paints its own slice of it. The slices of neighbouring sections join into one
 * caption centred over the band. Nothing is cached: bands are read from the model at each paint.
 */
#include "ui/pages/incentive/bandedheaderview.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace gx::ui
{

BandedHeaderView::BandedHeaderView(int bandRole, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), m_bandRole(bandRole)
{
    setDefaultAlignment(Qt::AlignCenter);
}

QString BandedHeaderView::band(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), m_bandRole).toString() : QString();
}

QSize BandedHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // Room for two lines of text; sectionSizeFromContents uses the same formula, and the two must
    // stay equal.
    size.setHeight(2 * fontMetrics().height() + 14);
    return size;
}

QSize BandedHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    size.setHeight(2 * fontMetrics().height() + 14);
    return size;
}

void BandedHeaderView::paintCell(QPainter *painter, const QRect &rect, const QString &text,
                                 int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text = text;
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
}

void BandedHeaderView::paintSection(QPainter *painter, const QRect &rect, int section) const
{
    // The lower half takes the odd pixel: a height of 41 gives 20 above and 21 below.
    const int half = rect.height() / 2;
    const QRect lower(rect.left(), rect.top() + half, rect.width(), rect.height() - half);
    painter->save();
    paintCell(painter, lower, model() ? model()->headerData(section, orientation()).toString() : QString(),
              section);
    painter->restore();

    // The band spans from its first to its last visible column around this one.
    const QString caption = band(section);
    // Both ends are visual positions, turned into logical indexes wherever the model or a size is
    // asked for.
    int first = visualIndex(section);
    int last = first;
    while (first > 0) {
        const int previous = logicalIndex(first - 1);
        // A hidden column neither ends the band nor widens it: it is stepped over whatever its
        // caption, and its width is zero if the search stops on it.
        if (isSectionHidden(previous)) {
            --first;
            continue;
        }
        if (band(previous) != caption)
            break;
        --first;
    }
    while (last < count() - 1) {
        const int next = logicalIndex(last + 1);
        if (isSectionHidden(next)) {
            ++last;
            continue;
        }
        if (band(next) != caption)
            break;
        ++last;
    }
    const int left = sectionViewportPosition(logicalIndex(first));
    const int right = sectionViewportPosition(logicalIndex(last)) + sectionSize(logicalIndex(last));
    painter->save();
    // The clip keeps this section to its slice. In a band of three columns of 60 pixels, each
    // paints the same 180-pixel cell but shows only its own 60.
    painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), half));
    paintCell(painter, QRect(left, rect.top(), right - left, half), caption, section);
    painter->restore();
}

} // namespace gx::ui
