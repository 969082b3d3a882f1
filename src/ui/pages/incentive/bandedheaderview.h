#pragma once

#include <QHeaderView>

namespace gx::ui
{

// A horizontal header of two lines: above the column captions, each band's caption spans the
// visible columns that share it (the model gives a column's band through `bandRole`).
class BandedHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    BandedHeaderView(int bandRole, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    QString band(int logicalIndex) const;
    void paintCell(QPainter *painter, const QRect &rect, const QString &text, int logicalIndex) const;

    int m_bandRole;
};

} // namespace gx::ui
