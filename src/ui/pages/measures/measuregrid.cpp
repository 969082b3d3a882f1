/*
 * Puts a tree view, its band header and a separate footer widget together. The footer keeps no
 * text or positions: when it paints, it asks the grid for the text of each section and the header
 * for its place. Whatever moves or resizes a section must therefore repaint the footer too, as the
 * scrolling, the sectionResized signal and fitFirstColumn do.
 */
#include "ui/pages/measures/measuregrid.h"

#include "ui/pages/measures/bandheader.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

namespace gx::ui
{

// Paints the sums under their columns. It is created without a parent, because the page lays it
// out beside the grid and not inside it; the raw back pointer means that it must not paint once
// the grid is gone.
class MeasureGrid::Footer : public QWidget
{
public:
    explicit Footer(MeasureGrid *grid) : m_grid(grid)
    {
        setObjectName(QStringLiteral("grdMesureFooter"));
        setFixedHeight(fontMetrics().height() + 10);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        painter.setPen(palette().mid().color());
        painter.drawLine(rect().topLeft(), rect().topRight());
        painter.setPen(palette().windowText().color());
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        const QHeaderView *header = m_grid->header();
        for (int section = 0; section < header->count(); ++section) {
            const QString text = m_grid->footerText(section);
            if (text.isEmpty() || header->isSectionHidden(section))
                continue;
            // The footer lies under the grid's frame, the header inside it.
            const int x = m_grid->frameWidth() + header->sectionViewportPosition(section);
            const QRect cell(x, 0, header->sectionSize(section), height());
            painter.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }

private:
    MeasureGrid *m_grid;
};

MeasureGrid::MeasureGrid(QWidget *parent)
    : QTreeView(parent), m_header(new BandHeader(this)), m_footer(new Footer(this))
{
    setObjectName(QStringLiteral("grdMesure"));
    setAccessibleName(QStringLiteral("Mesures"));
    setHeader(m_header);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(true);
    // One text line per row: with rows of one height the view lays thousands of rows out without
    // asking each for its size; a text too long for its column is elided and shown whole in its
    // tooltip.
    setWordWrap(false);
    setUniformRowHeights(true);
    setDragEnabled(false);
    // Matches the initial m_footerVisible of false: setFooterVisible returns early when the flag
    // does not change, so flag and widget have to start alike.
    m_footer->hide();
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_header->viewport(),
            qOverload<>(&QWidget::update));
    connect(m_header, &QHeaderView::sectionResized, m_footer, qOverload<>(&QWidget::update));
}

// A footer that has a parent is deleted by that parent, and the QPointer reads null if that has
// already happened.
MeasureGrid::~MeasureGrid()
{
    // Until a page lays the footer out, the grid keeps it.
    if (m_footer && !m_footer->parent())
        delete m_footer.data();
}

void MeasureGrid::setFooter(FooterText text)
{
    m_footerText = std::move(text);
    updateFooter();
}

void MeasureGrid::setFooterVisible(bool visible)
{
    if (visible == m_footerVisible)
        return;
    m_footerVisible = visible;
    // The footer should be in a layout by now: Qt shows a widget without a parent as a window of
    // its own.
    m_footer->setVisible(visible);
}

QWidget *MeasureGrid::footerWidget() const
{
    return m_footer;
}

QString MeasureGrid::footerText(int section) const
{
    // The second test covers a grid on which setFooter was not called: calling an empty
    // std::function throws.
    return m_footerVisible && m_footerText ? m_footerText(section) : QString();
}

void MeasureGrid::updateFooter()
{
    m_footer->update();
}

void MeasureGrid::relayoutHeader()
{
    // The view reads the header's size hint again here, and with it the number of band rows.
    updateGeometries();
    m_header->viewport()->update();
}

void MeasureGrid::fitFirstColumn()
{
    constexpr int Minimum = 320;
    int others = 0;
    for (int section = 1; section < m_header->count(); ++section) {
        if (!m_header->isSectionHidden(section))
            others += m_header->sectionSize(section);
    }
    // With a viewport of 900 and 500 taken by the other columns, 400 is left and the first column
    // stretches. With 700 taken only 200 is left, so it is fixed at 320 and the row of 1020
    // scrolls.
    if (viewport()->width() - others >= Minimum) {
        m_header->setSectionResizeMode(0, QHeaderView::Stretch);
    } else {
        m_header->setSectionResizeMode(0, QHeaderView::Fixed);
        m_header->resizeSection(0, Minimum);
    }
    m_header->viewport()->update();
    m_footer->update();
}

void MeasureGrid::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    fitFirstColumn();
}

void MeasureGrid::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    if (dx != 0)
        m_footer->update();
}

void MeasureGrid::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    if (model() && model()->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().placeholderText().color());
    painter.drawText(viewport()->rect(), Qt::AlignCenter, QStringLiteral("Aucune mesure"));
}

} // namespace gx::ui
