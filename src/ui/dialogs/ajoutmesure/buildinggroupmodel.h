#pragma once

#include "ui/dialogs/ajoutmesure/batimentgroupinfo.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QTableView>

#include <functional>
#include <vector>

namespace gx::ui
{

// The rows of the group grid: one per group of two buildings or more, with the tick that chooses the
// group. At most one row is ticked: ticking a row unticks the others.
class TBuildingGroupModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        tvcGroupSel,
        tvcGroupNo,
        tvcGroupVocation,
        tvcGroupNature,
        tvcGroupSource,
        tvcGroupNbBatiment
    };

    explicit TBuildingGroupModel(QObject *parent = nullptr);

    void setGroups(std::vector<const TBatimentGroupInfo *> groups);
    const TBatimentGroupInfo *group(int row) const;
    // The ticked group (the last ticked row), or null.
    const TBatimentGroupInfo *tickedGroup() const;
    void untickAll();
    // Rows are drawn in italics and grey while the group choice is not selected.
    void setActive(bool active);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void tickChanged();

private:
    std::vector<const TBatimentGroupInfo *> m_groups;
    std::vector<bool> m_ticked;
    bool m_active = false;
};

// The buildings of one group, by their number and name.
class TGroupBuildingsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TGroupBuildingsModel(QObject *parent = nullptr);
    void setGroup(const TBatimentGroupInfo *group);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TBatimentGroupInfo *m_group = nullptr;
};

// A grid that says so in its empty area when it has no rows.
class TEmptyTextTableView : public QTableView
{
public:
    explicit TEmptyTextTableView(const QString &emptyText, QWidget *parent = nullptr)
        : QTableView(parent), m_emptyText(emptyText)
    {
        // Tab leaves the grid for the next control; the arrows move within it.
        setTabKeyNavigation(false);
    }
    const QString &emptyText() const { return m_emptyText; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_emptyText;
};

} // namespace gx::ui
