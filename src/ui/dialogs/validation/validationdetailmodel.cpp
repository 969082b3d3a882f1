/*
 * Presents the items of one validation result as a read-only table of three columns. It copies
 * nothing: every call reads through the pointer given to setResult(), and a null pointer counts as
 * zero rows.
 */
#include "ui/dialogs/validation/validationdetailmodel.h"

#include "core/catalogue/categoriemesureinfo.h"
#include "core/catalogue/mesureinfo.h"
#include "core/format/numberformat.h"
#include "core/validation/validationwithinfo.h"

#include <QLocale>

namespace gx::ui
{

// The reset makes attached views drop their indexes and read rows and headings afresh, so the
// pointer must change between the two calls.
void ValidationDetailModel::setResult(const TGxTavValidationInfoWithInfo *result)
{
    beginResetModel();
    m_result = result;
    endResetModel();
}

// A valid parent means a cell, and cells of a flat table have no children.
int ValidationDetailModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_result ? 0 : m_result->ListItem().Count();
}

int ValidationDetailModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ValidationDetailModel::data(const QModelIndex &index, int role) const
{
    // This also covers a null result: rowCount() is then 0, so row 0 is already refused before
    // m_result is used.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const TGxTavValidationInfoDetail &item = m_result->ListItem().At(index.row());
    if (role == Qt::TextAlignmentRole)
        return int(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    switch (index.column()) {
    case 0:
        // DetailType decides which of the two pointers is read; a null one gives an empty cell.
        if (item.DetailType == TGxTavValidationInfoDetailType::tavvidetCategorie)
            return item.xCat ? item.xCat->GetCategorieFullDesc() : QString();
        return item.xMes ? item.xMes->Nom : QString();
    case 1:
        return formatNumber(item.Total, QStringLiteral("#,##0.##"), QLocale());
    default:
        return formatNumber(item.Max, QStringLiteral("#,##0.##"), QLocale());
    }
}

QVariant ValidationDetailModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        // Must come before At(0), which needs a result with an item. The first item's type then
        // names the whole list.
        if (rowCount() == 0)
            return QStringLiteral("Liste des catégories/mesures problématiques");
        return m_result->ListItem().At(0).DetailType == TGxTavValidationInfoDetailType::tavvidetCategorie
                   ? QStringLiteral("Liste des catégories problématiques")
                   : QStringLiteral("Liste des mesures problématiques");
    case 1:
        return QStringLiteral("Valeur cumulative");
    default:
        return QStringLiteral("Valeur limite");
    }
}

} // namespace gx::ui
