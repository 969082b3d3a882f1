#pragma once

#include <QAbstractItemModel>

#include <functional>
#include <vector>

namespace gx
{
struct TGxTavAppuiGroupe;
}

namespace gx::ui
{

// One section of the bonification grid: its groups (bold rows), each with its items under it, the
// tick of every item held here until the dialog stores them in the building.
class BonificationSectionModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Column { ColNo, ColEstActif, ColDesc, ColTaux, ColumnCount };

    struct Item {
        int id = 0;
        QString no;
        QString description;
        double appui = 0;
        int helpId = 0;
        bool ticked = false;
    };
    struct Group {
        int id = 0;
        QString no;
        QString description;
        std::vector<Item> items;
    };

    using QAbstractItemModel::QAbstractItemModel;

    void clear();
    // Appends a group with its items, each ticked as `isTicked(item ID)` says.
    void appendGroup(const TGxTavAppuiGroupe &groupe, const std::function<bool(int)> &isTicked);
    const std::vector<Group> &groups() const { return m_groups; }
    // Sum of the rates of the ticked items.
    double tickedTotal() const;
    // The item of an index, null for a group row.
    const Item *item(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // An item was ticked or unticked by the user.
    void tickChanged();

private:
    // Group rows carry no internal id; item rows carry their group's position + 1.
    static constexpr quintptr GroupRow = 0;

    QVariant groupData(const Group &group, int column, int role) const;
    QVariant cellData(const Item &item, int column, int role) const;

    std::vector<Group> m_groups;
};

// The rate of an item or a total as the dialog writes it: three decimals and " $/kWh".
QString bonificationRateText(double rate);

} // namespace gx::ui
