/*
 * Draws bands of captions above the column captions of a horizontal header. setBands stores the
 * bands, sizeHint adds the height of their rows, paintSection moves a column caption below them,
 * and paintEvent then paints the bands over the sections. No geometry is stored: bandRect works it
 * out from the sections whenever it is asked. It and bandRows call each other, and bandRows does
 * so for sub-bands only, which ends the recursion.
 */
#include "ui/pages/measures/bandheader.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

namespace gx::ui
{

BandHeader::BandHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    // Sections that the user cannot drag keep the logical order equal to the visual one, which
    // bandRect needs when it walks from firstSection to lastSection.
    setSectionsMovable(false);
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
    setTextElideMode(Qt::ElideRight);
    // The bands move with their sections: repaint them whole, not only the part that changed.
    connect(this, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
}

void BandHeader::setBands(std::vector<Band> bands)
{
    m_bands = std::move(bands);
    updateGeometry();
    viewport()->update();
}

int BandHeader::rowHeight() const
{
    return fontMetrics().height() + 8;
}

bool BandHeader::hasSubBand(const Band &band) const
{
    return std::any_of(m_bands.begin(), m_bands.end(), [&](const Band &b) {
        return b.level == 1 && b.firstSection >= band.firstSection && b.lastSection <= band.lastSection;
    });
}

int BandHeader::bandRows() const
{
    for (const Band &band : m_bands) {
        // The level is tested before bandRect is called: bandRect asks for bandRows at level 0, so
        // swapping the two tests would make a shown top band recurse without end.
        if (band.level == 1 && !bandRect(band).isEmpty())
            return 2;
    }
    return 1;
}

QRect BandHeader::bandRect(const Band &band) const
{
    int left = -1;
    int right = -1;
    for (int section = band.firstSection; section <= band.lastSection && section < count(); ++section) {
        if (isSectionHidden(section) || sectionSize(section) == 0)
            continue;
        const int x = sectionViewportPosition(section);
        if (left < 0)
            left = x;
        right = x + sectionSize(section);
    }
    if (left < 0)
        return {};
    const int h = rowHeight();
    const int top = band.level * h;
    // With a row height of 20 and two rows in use, a top band without sub-bands gets top 0 and
    // height 40, one with sub-bands height 20, and a sub-band top 20 and height 20.
    const int height = band.level == 0 && bandRows() == 2 && !hasSubBand(band) ? 2 * h : h;
    return QRect(left, top, right - left, height);
}

QSize BandHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(size.height() + bandRows() * rowHeight());
    return size;
}

void BandHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The column caption takes the part of the section below the bands.
    QRect caption = rect;
    caption.setTop(rect.top() + bandRows() * rowHeight());
    QHeaderView::paintSection(painter, caption, logicalIndex);
}

void BandHeader::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    for (const Band &band : m_bands)
        paintBand(painter, band);
}

void BandHeader::paintBand(QPainter &painter, const Band &band) const
{
    const QRect rect = bandRect(band);
    if (rect.isEmpty())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = band.firstSection;
    option.position = QStyleOptionHeader::Middle;
    option.state |= QStyle::State_Enabled | QStyle::State_Raised;
    style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
    // The caption stays in the visible part of a band wider than the view.
    const QRect visible = rect.intersected(viewport()->rect()).adjusted(3, 0, -3, 0);
    option.rect = visible;
    option.textAlignment = Qt::AlignCenter;
    option.text = fontMetrics().elidedText(band.caption, Qt::ElideRight, visible.width());
    style()->drawControl(QStyle::CE_HeaderLabel, &option, &painter, this);
}

} // namespace gx::ui
