#pragma once

#include "core/inventory/inventorycheck.h"

#include <QAbstractTableModel>
#include <QLocale>

namespace gx::ui
{

// Every row of an inventory with what became of it: its line, building, measure and savings when
// accepted, the column and the reason when refused.
class TInventoryPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { colLigne, colBatiment, colMesure, colEconomies, colResultat, ColumnCount };

    explicit TInventoryPreviewModel(QObject *parent = nullptr);

    void setCheck(const inventory::TInventoryCheck &check, const QLocale &locale);
    const inventory::TInventoryCheck &check() const { return m_check; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    inventory::TInventoryCheck m_check;
    QLocale m_locale;
};

} // namespace gx::ui
