#pragma once

#include <QHeaderView>
#include <QString>

#include <vector>

namespace gx::ui
{

// A column header with bands: captions drawn above the sections they span, in one or two rows, over
// the column captions. A band follows the positions and widths of its sections and spans only those
// that are shown; a band with no shown section is not drawn. A top band without sub-bands fills both
// band rows when another band has some.
class BandHeader : public QHeaderView
{
    Q_OBJECT
public:
    struct Band {
        QString caption;
        int firstSection;
        int lastSection;
        int level; // 0 top row, 1 sub-band
    };

    explicit BandHeader(QWidget *parent = nullptr);

    void setBands(std::vector<Band> bands);
    const std::vector<Band> &bands() const { return m_bands; }
    // The band rows in use: 1, or 2 while a shown sub-band exists.
    int bandRows() const;
    // The rectangle of a band in viewport coordinates; empty when none of its sections is shown.
    QRect bandRect(const Band &band) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    int rowHeight() const;
    bool hasSubBand(const Band &band) const;
    void paintBand(QPainter &painter, const Band &band) const;

    std::vector<Band> m_bands;
};

} // namespace gx::ui
