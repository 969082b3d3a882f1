#include "ui/dialogs/importinventaire/inventorypreviewmodel.h"

#include "core/project/site.h"

#include <QBrush>
#include <QColor>

namespace gx::ui
{

TInventoryPreviewModel::TInventoryPreviewModel(QObject *parent) : QAbstractTableModel(parent) {}

void TInventoryPreviewModel::setCheck(const inventory::TInventoryCheck &check, const QLocale &locale)
{
    // The row count comes from m_check, so both assignments must stay between the two reset calls;
    // otherwise a view could use indexes of the former result.
    beginResetModel();
    m_check = check;
    m_locale = locale;
    endResetModel();
}

int TInventoryPreviewModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(m_check.rows.size());
}

int TInventoryPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TInventoryPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const inventory::TInventoryRowResult &row = m_check.rows[size_t(index.row())];
    if (role == Qt::BackgroundRole && !row.accepted)
        return QBrush(QColor(0xFD, 0xEC, 0xEA));
    if (role == Qt::TextAlignmentRole && (index.column() == colLigne || index.column() == colEconomies))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case colLigne:
        return row.line;
    case colBatiment:
        return row.site ? QStringLiteral("%1 - %2").arg(row.site->No).arg(row.site->Name) : QString();
    case colMesure:
        return row.mesure;
    case colEconomies:
        return row.accepted ? m_locale.toString(row.savingsAdmissible) : QString();
    case colResultat: {
        // What the reading changed (a value rounded, a hidden row) is told with the verdict.
        const QString told = row.notes.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" (%1)").arg(row.notes.join(QStringLiteral(" ; ")));
        if (row.accepted)
            return QStringLiteral("Acceptée") + told;
        return (row.column.isEmpty()
                    ? QStringLiteral("Refusée : %1").arg(row.reason)
                    : QStringLiteral("Refusée, colonne « %1 » : %2").arg(row.column, row.reason)) +
               told;
    }
    default:
        return {};
    }
}

QVariant TInventoryPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headings come from the base class, which numbers rows from 1; the "Ligne" column
    // shows the row's own line number instead.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case colLigne:
        return QStringLiteral("Ligne");
    case colBatiment:
        return QStringLiteral("Bâtiment");
    case colMesure:
        return QStringLiteral("Mesure");
    case colEconomies:
        return QStringLiteral("Économies admissibles (kWh)");
    case colResultat:
        return QStringLiteral("Résultat");
    default:
        return {};
    }
}

} // namespace gx::ui
