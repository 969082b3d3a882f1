#pragma once

#include <QAbstractTableModel>

namespace gx
{
class TGxTavValidationInfoWithInfo;
}

namespace gx::ui
{

// The over-limit items of one failed rule: what exceeds, its cumulative value and its limit.
class ValidationDetailModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The result is read while the dialog shows it; null empties the grid.
    void setResult(const TGxTavValidationInfoWithInfo *result);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TGxTavValidationInfoWithInfo *m_result = nullptr;
};

} // namespace gx::ui
