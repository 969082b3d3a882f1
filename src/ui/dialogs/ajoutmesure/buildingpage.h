#pragma once

#include "ui/dialogs/ajoutmesure/batimentgroupinfo.h"

#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QRadioButton;

namespace gx
{
class TGxTavProject;
}

namespace gx::ui
{

class TBuildingGroupModel;
class TEmptyTextTableView;
class TGroupBuildingsModel;

// First page of the wizard ("tsSelBatiment"): one building from the list, or a group of buildings
// that share their use, energy source and nature.
class TBuildingPage : public QWidget
{
    Q_OBJECT

public:
    explicit TBuildingPage(QWidget *parent = nullptr);
    ~TBuildingPage() override;

    // Lists the project's buildings and makes the groups; nothing chosen. A building whose use the
    // catalogue does not hold is only offered alone.
    void FillBuildingPage(const TGxTavProject &project);
    // A building is chosen, or a group is ticked, as the chosen mode asks.
    bool HasChoice() const;
    // The buildings that the choice names, in project order.
    std::vector<TGxTavSite *> ChosenSites() const;

    static QString HeaderText();

signals:
    void choiceChanged();

private:
    void modeClicked();
    void focusedRowChanged();
    void updateGroupLabel();

    QRadioButton *rbBatimentUnique;
    QComboBox *cboBatiment;
    QRadioButton *rbBatimentGroupe;
    QLabel *lblGroupe;
    TEmptyTextTableView *tvGroupe;
    TEmptyTextTableView *tvBatiment;
    TBuildingGroupModel *m_groups;
    TGroupBuildingsModel *m_buildings;
    std::map<QString, std::unique_ptr<TBatimentGroupInfo>> FGrpList;
};

} // namespace gx::ui
