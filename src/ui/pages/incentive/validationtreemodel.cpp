/*
 * Shows the tree of validation records to a Qt view as a single column. The model owns the tree,
 * and each index carries a pointer to its record, so lookups need no search except for a parent's
 * row. The root is not displayed: an invalid index stands for it, and its children are the
 * top-level rows.
 */
#include "ui/pages/incentive/validationtreemodel.h"

#include "ui/pages/incentive/validationpictures.h"

namespace gx::ui
{

void ValidationTreeModel::setRoot(std::unique_ptr<TGxTavValidationObjectPointer> root)
{
    beginResetModel();
    // This frees the former records, so it must happen inside the reset, which makes views drop
    // the indexes that point to them.
    m_root = std::move(root);
    endResetModel();
}

TGxTavValidationObjectPointer *ValidationTreeModel::record(const QModelIndex &index) const
{
    // An index from another model, such as a proxy, holds a pointer of unknown type, so it is
    // refused before the cast.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<TGxTavValidationObjectPointer *>(index.internalPointer());
}

const TGxTavValidationObjectPointer *ValidationTreeModel::node(const QModelIndex &index) const
{
    return index.isValid() ? record(index) : m_root.get();
}

QModelIndex ValidationTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    const TGxTavValidationObjectPointer *owner = node(parent);
    if (!owner || column != 0 || row < 0 || row >= static_cast<int>(owner->Children.size()))
        return QModelIndex();
    return createIndex(row, column, owner->Children[row].get());
}

QModelIndex ValidationTreeModel::parent(const QModelIndex &child) const
{
    const TGxTavValidationObjectPointer *item = record(child);
    // A top-level record answers with an invalid index, which keeps the root out of view.
    if (!item || !item->Parent || item->Parent == m_root.get())
        return QModelIndex();
    return createIndex(item->Parent->row(), 0, item->Parent);
}

int ValidationTreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children; the invalid index has column -1 and passes on to the root.
    if (parent.column() > 0)
        return 0;
    const TGxTavValidationObjectPointer *owner = node(parent);
    return owner ? static_cast<int>(owner->Children.size()) : 0;
}

int ValidationTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ValidationTreeModel::data(const QModelIndex &index, int role) const
{
    const TGxTavValidationObjectPointer *item = record(index);
    if (!item)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return item->Caption;
    case Qt::DecorationRole:
        return validationPicture(item->Picture());
    default:
        return QVariant();
    }
}

QVariant ValidationTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QStringLiteral("Validation");
    return QVariant();
}

} // namespace gx::ui
