#pragma once

#include "ui/pages/incentive/validationobjectpointer.h"

#include <QAbstractItemModel>

#include <memory>

namespace gx::ui
{

// The step-3 validation tree: one column "Validation", each node with its caption and picture.
class ValidationTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    // Takes the new tree (null: an empty tree).
    void setRoot(std::unique_ptr<TGxTavValidationObjectPointer> root);
    TGxTavValidationObjectPointer *record(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TGxTavValidationObjectPointer *node(const QModelIndex &index) const;

    std::unique_ptr<TGxTavValidationObjectPointer> m_root;
};

} // namespace gx::ui
