#pragma once

#include <QPointer>
#include <QTreeView>

#include <functional>

namespace gx::ui
{

class BandHeader;

// The grouped, banded measure grid: a tree view with a band header, a footer row of sums under the
// columns that have one, and "Aucune mesure" over an empty grid.
class MeasureGrid : public QTreeView
{
    Q_OBJECT
public:
    // The footer's text under a section; empty for a section without a sum.
    using FooterText = std::function<QString(int section)>;

    explicit MeasureGrid(QWidget *parent = nullptr);
    ~MeasureGrid() override;

    BandHeader *bandHeader() const { return m_header; }
    void setFooter(FooterText text);
    // The row of sums, to be laid out right under the grid (hidden until setFooterVisible).
    QWidget *footerWidget() const;
    void setFooterVisible(bool visible);
    bool isFooterVisible() const { return m_footerVisible; }
    // What the footer shows under a section (empty when it has no sum or is hidden).
    QString footerText(int section) const;
    void updateFooter();
    // The band rows may have changed: the header takes its new height.
    void relayoutHeader();
    // The first column takes the width the others leave, but never less than its minimum (the
    // grid scrolls then).
    void fitFirstColumn();

protected:
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Footer;

    BandHeader *m_header;
    QPointer<Footer> m_footer;
    FooterText m_footerText;
    bool m_footerVisible = false;
};

} // namespace gx::ui
