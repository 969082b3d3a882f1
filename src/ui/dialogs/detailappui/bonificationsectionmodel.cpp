/*
 * Feeds one section of the grid to a Qt tree view: groups at the top level, their items one level
 * below, all read from m_groups. An index carries only its row, its column and an internal id that
 * tells which group it belongs to, so index(), parent() and item() have to agree on that coding.
 * data() answers item rows through cellData() and group rows through groupData(). A tick comes in
 * through setData(), is stored in the item and announced with tickChanged(), after which
 * tickedTotal() gives the new sum.
 */
#include "ui/dialogs/detailappui/bonificationsectionmodel.h"

#include "core/catalogue/grilleappui.h"
#include "core/format/numberformat.h"

#include <QColor>
#include <QFont>
#include <QLocale>

namespace gx::ui
{

QString bonificationRateText(double rate)
{
    return formatNumber(rate, QStringLiteral("0.000"), QLocale()) + QStringLiteral(" $/kWh");
}

void BonificationSectionModel::clear()
{
    beginResetModel();
    m_groups.clear();
    endResetModel();
}

void BonificationSectionModel::appendGroup(const TGxTavAppuiGroupe &groupe,
                                           const std::function<bool(int)> &isTicked)
{
    // The new group takes the row after the last one, and the view must be told of it before
    // push_back changes the vector. The items are filled in before the group is added, so they
    // need no insertion notice of their own.
    const int row = static_cast<int>(m_groups.size());
    beginInsertRows(QModelIndex(), row, row);
    Group group{groupe.ID, groupe.No, groupe.Description, {}};
    for (const auto &source : groupe.Items.Items())
        group.items.push_back({source->ID, source->No, source->Description, source->Appui, source->HelpID,
                               isTicked(source->ID)});
    m_groups.push_back(std::move(group));
    endInsertRows();
}

double BonificationSectionModel::tickedTotal() const
{
    double total = 0;
    for (const auto &group : m_groups)
        for (const auto &i : group.items)
            if (i.ticked)
                total += i.appui;
    return total;
}

const BonificationSectionModel::Item *BonificationSectionModel::item(const QModelIndex &index) const
{
    // An index of another model is turned away, since its internal id would mean nothing here. The
    // - 1 below undoes the + 1 of index(): id 2 stands for m_groups[1].
    if (!index.isValid() || index.model() != this || index.internalId() == GroupRow)
        return nullptr;
    const Group &group = m_groups[index.internalId() - 1];
    return index.row() < static_cast<int>(group.items.size()) ? &group.items[index.row()] : nullptr;
}

QModelIndex BonificationSectionModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= ColumnCount || row >= rowCount(parent))
        return QModelIndex();
    if (!parent.isValid())
        return createIndex(row, column, GroupRow);
    // The + 1 keeps the items of the first group apart from the group rows, whose id is 0. The
    // third item of the second group gets row 2 and id 2, and parent() turns that id back into row
    // 1.
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex BonificationSectionModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == GroupRow)
        return QModelIndex();
    return createIndex(int(child.internalId() - 1), 0, GroupRow);
}

int BonificationSectionModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_groups.size());
    // Only column 0 of a group row has children, as Qt's tree views expect. Items have none, which
    // ends the tree at two levels.
    if (parent.column() != 0 || parent.internalId() != GroupRow)
        return 0;
    return static_cast<int>(m_groups[parent.row()].items.size());
}

int BonificationSectionModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant BonificationSectionModel::groupData(const Group &group, int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        if (column == ColNo)
            return group.no;
        return column == ColDesc ? group.description : QVariant();
    case Qt::FontRole: {
        QFont font;
        font.setBold(true);
        return font;
    }
    case Qt::TextAlignmentRole:
        return int(column == ColNo ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return QColor(0xE8, 0xEE, 0xF5);
    // This includes the check state, so a group row shows no box.
    default:
        return QVariant();
    }
}

QVariant BonificationSectionModel::cellData(const Item &i, int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ColNo:
            return i.no;
        case ColDesc:
            return i.description;
        case ColTaux:
            return bonificationRateText(i.appui);
        default:
            return QVariant();
        }
    case Qt::CheckStateRole:
        return column == ColEstActif ? QVariant(i.ticked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        return int(column == ColDesc ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    case Qt::ToolTipRole:
        return column == ColDesc ? QVariant(i.description) : QVariant();
    default:
        return QVariant();
    }
}

QVariant BonificationSectionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (const Item *i = item(index))
        return cellData(*i, index.column(), role);
    if (index.internalId() == GroupRow && index.row() < static_cast<int>(m_groups.size()))
        return groupData(m_groups[index.row()], index.column(), role);
    return QVariant();
}

bool BonificationSectionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the tick column of an item row can change. item() has also checked both positions, so
    // the subscripts below stay in range.
    if (role != Qt::CheckStateRole || index.column() != ColEstActif || !item(index))
        return false;
    Item &i = m_groups[index.internalId() - 1].items[index.row()];
    const bool ticked = value.toInt() == Qt::Checked;
    // Setting the same tick again succeeds without a signal, so the totals are not recomputed for
    // nothing.
    if (i.ticked == ticked)
        return true;
    // The item changes before the signals go out, because a slot on tickChanged() may read
    // tickedTotal() at once.
    i.ticked = ticked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit tickChanged();
    return true;
}

Qt::ItemFlags BonificationSectionModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (item(index) && index.column() == ColEstActif)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

} // namespace gx::ui
