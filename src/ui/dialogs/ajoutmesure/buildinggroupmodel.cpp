/*
 * Feeds the two grids of the building page: the groups with their tick, and the buildings inside
 * one of them. The first model keeps its ticks in a vector parallel to the groups, and the page
 * hears of a new choice through tickChanged, then asks tickedGroup for it. Both models hold bare
 * pointers to groups owned elsewhere, so they must be given new ones, or none, before those groups
 * are destroyed. The table view at the end paints a text when its model has no rows.
 */
#include "ui/dialogs/ajoutmesure/buildinggroupmodel.h"

#include "core/catalogue/vocationinfo.h"
#include "core/project/site.h"
#include "ui/dialogs/ajoutmesure/wizardsupport.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>

namespace gx::ui
{

TBuildingGroupModel::TBuildingGroupModel(QObject *parent) : QAbstractTableModel(parent) {}

// Takes a new set of rows, possibly empty, and drops every tick: m_ticked must keep the length of
// m_groups, since both are read with the same row number. tickChanged comes after endResetModel,
// so a listener that calls tickedGroup sees the new rows.
void TBuildingGroupModel::setGroups(std::vector<const TBatimentGroupInfo *> groups)
{
    beginResetModel();
    m_groups = std::move(groups);
    m_ticked.assign(m_groups.size(), false);
    endResetModel();
    emit tickChanged();
}

const TBatimentGroupInfo *TBuildingGroupModel::group(int row) const
{
    return row >= 0 && row < int(m_groups.size()) ? m_groups[row] : nullptr;
}

const TBatimentGroupInfo *TBuildingGroupModel::tickedGroup() const
{
    for (int row = int(m_groups.size()) - 1; row >= 0; --row)
        if (m_ticked[row])
            return m_groups[row];
    return nullptr;
}

void TBuildingGroupModel::untickAll()
{
    DisplayingDataScope filling;
    for (int row = 0; row < int(m_ticked.size()); ++row) {
        // Rows without a tick are passed over, so the views hear of changed cells only;
        // tickChanged below is emitted even if there were none.
        if (!m_ticked[row])
            continue;
        m_ticked[row] = false;
        const QModelIndex cell = index(row, tvcGroupSel);
        emit dataChanged(cell, cell, {Qt::CheckStateRole});
    }
    emit tickChanged();
}

void TBuildingGroupModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // With no rows the bottom right index would be built from row -1 and be invalid, so the signal
    // is skipped.
    if (!m_groups.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::FontRole, Qt::ForegroundRole});
}

int TBuildingGroupModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_groups.size());
}

int TBuildingGroupModel::columnCount(const QModelIndex &parent) const
{
    // Counts from the last enumerator: tvcGroupSel is 0 and tvcGroupNbBatiment is 5, which gives 6
    // columns. A column added after the last one must replace it here.
    return parent.isValid() ? 0 : tvcGroupNbBatiment + 1;
}

QVariant TBuildingGroupModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_groups.size()))
        return {};
    const TBatimentGroupInfo &g = *m_groups[index.row()];
    switch (role) {
    case Qt::CheckStateRole:
        // Other columns return an empty variant rather than Unchecked, which would draw a checkbox
        // in them.
        if (index.column() == tvcGroupSel)
            return m_ticked[index.row()] ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DisplayRole:
        switch (index.column()) {
        case tvcGroupNo:
            return index.row() + 1;
        case tvcGroupVocation:
            return g.FxVocation->Nom;
        case tvcGroupNature:
            return natureText(g.FNature);
        case tvcGroupSource:
            return sourceText(g.FSource);
        case tvcGroupNbBatiment:
            return int(g.FLstSite.size());
        default:
            return {};
        }
    case Qt::ToolTipRole:
        return g.GetDesc();
    case Qt::FontRole:
        if (!m_active) {
            QFont f = QApplication::font();
            f.setItalic(true);
            return f;
        }
        return {};
    case Qt::ForegroundRole:
        if (!m_active)
            return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == tvcGroupNo || index.column() == tvcGroupNbBatiment)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

bool TBuildingGroupModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != tvcGroupSel || role != Qt::CheckStateRole)
        return false;
    // A tick that arrives while IsDisplayingData holds is refused, and tickChanged is not emitted
    // for it.
    if (IsDisplayingData())
        return false;
    // Anything but Checked, a partial check included, counts as removing the tick; that may leave
    // no group ticked.
    const bool tick = value.toInt() == Qt::Checked;
    if (tick) {
        // One group at most: the others are unticked first.
        DisplayingDataScope unticking;
        for (int row = 0; row < int(m_ticked.size()); ++row) {
            if (row == index.row() || !m_ticked[row])
                continue;
            m_ticked[row] = false;
            const QModelIndex cell = this->index(row, tvcGroupSel);
            emit dataChanged(cell, cell, {Qt::CheckStateRole});
        }
    }
    // Set once the other rows are cleared: when row 2 is ticked after row 0, the views hear of row
    // 0 first, and tickChanged goes out once, with row 2 alone ticked.
    m_ticked[index.row()] = tick;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit tickChanged();
    return true;
}

QVariant TBuildingGroupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case tvcGroupNo:
        return QStringLiteral("Groupe nº");
    case tvcGroupVocation:
        return QStringLiteral("Vocation");
    case tvcGroupNature:
        return QStringLiteral("Nature");
    case tvcGroupSource:
        return QStringLiteral("Source");
    case tvcGroupNbBatiment:
        return QStringLiteral("Nbre bâtiment");
    default:
        return QString();
    }
}

Qt::ItemFlags TBuildingGroupModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == tvcGroupSel)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

TGroupBuildingsModel::TGroupBuildingsModel(QObject *parent) : QAbstractListModel(parent) {}

void TGroupBuildingsModel::setGroup(const TBatimentGroupInfo *group)
{
    beginResetModel();
    // The pointer is kept, not the list: a group that is altered or destroyed needs another call
    // of setGroup, with null to empty the list.
    m_group = group;
    endResetModel();
}

int TGroupBuildingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_group ? 0 : int(m_group->FLstSite.size());
}

QVariant TGroupBuildingsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !m_group || !index.isValid() || index.row() >= rowCount())
        return {};
    return m_group->FLstSite[index.row()]->GetNoEtNom();
}

QVariant TGroupBuildingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
        return QStringLiteral("Bâtiments inclus dans le groupe");
    return {};
}

void TEmptyTextTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // A view without a model counts as empty too. The text goes on the viewport, over what the
    // base class has painted there.
    if (model() && model()->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(viewport()->rect().adjusted(6, 6, -6, -6),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyText);
}

} // namespace gx::ui
