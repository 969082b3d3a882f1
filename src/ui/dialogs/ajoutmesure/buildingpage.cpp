#include "ui/dialogs/ajoutmesure/buildingpage.h"

#include "core/app/gxapptav.h"
#include "core/catalogue/catalogue.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "ui/controls/systemcolors.h"
#include "ui/dialogs/ajoutmesure/buildinggroupmodel.h"
#include "ui/dialogs/ajoutmesure/wizardsupport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gx::ui
{

TBuildingPage::TBuildingPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsSelBatiment"));
    SetHelpContext(this, 10359);

    rbBatimentUnique = new QRadioButton(QStringLiteral("Bâtiment unique"), this);
    rbBatimentUnique->setObjectName(QStringLiteral("rbBatimentUnique"));
    cboBatiment = new QComboBox(this);
    cboBatiment->setObjectName(QStringLiteral("cboBatiment"));
    cboBatiment->setAccessibleName(QStringLiteral("Bâtiment unique"));
    cboBatiment->setMinimumWidth(320);
    rbBatimentGroupe =
        new QRadioButton(QStringLiteral("Groupe de bâtiments ayant les mêmes caractéristiques"), this);
    rbBatimentGroupe->setObjectName(QStringLiteral("rbBatimentGroupe"));
    lblGroupe =
        new QLabel(QStringLiteral("Veuillez sélectionner un des groupes de bâtiments disponibles"), this);
    lblGroupe->setObjectName(QStringLiteral("lblGroupe"));

    m_groups = new TBuildingGroupModel(this);
    tvGroupe = new TEmptyTextTableView(QStringLiteral("Aucun groupe"), this);
    tvGroupe->setObjectName(QStringLiteral("tvGroupe"));
    tvGroupe->setAccessibleName(QStringLiteral("Groupes de bâtiments"));
    tvGroupe->setModel(m_groups);
    tvGroupe->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvGroupe->setSelectionMode(QAbstractItemView::SingleSelection);
    tvGroupe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvGroupe->verticalHeader()->hide();
    tvGroupe->setWordWrap(false);
    tvGroupe->setTextElideMode(Qt::ElideRight);
    // Every column as wide as its texts but the vocation, which takes what is left: the count of
    // buildings, last, stays within view. A vocation cut short ends in "…" and the row's tooltip holds
    // the group's whole description.
    tvGroupe->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvGroupe->horizontalHeader()->setSectionResizeMode(TBuildingGroupModel::tvcGroupVocation,
                                                       QHeaderView::Stretch);
    tvGroupe->horizontalHeader()->setStretchLastSection(false);

    m_buildings = new TGroupBuildingsModel(this);
    tvBatiment = new TEmptyTextTableView(QStringLiteral("Aucun groupe de bâtiments sélectionné"), this);
    tvBatiment->setObjectName(QStringLiteral("tvBatiment"));
    tvBatiment->setAccessibleName(QStringLiteral("Bâtiments inclus dans le groupe"));
    tvBatiment->setModel(m_buildings);
    tvBatiment->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvBatiment->setSelectionMode(QAbstractItemView::NoSelection);
    tvBatiment->setSortingEnabled(false);
    tvBatiment->verticalHeader()->hide();
    tvBatiment->horizontalHeader()->setStretchLastSection(true);
    tvBatiment->setFixedWidth(200);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setVerticalSpacing(8);
    layout->addWidget(rbBatimentUnique, 0, 0, 1, 2);
    auto *single = new QHBoxLayout;
    single->setContentsMargins(22, 0, 0, 0);
    single->addWidget(cboBatiment);
    single->addStretch();
    layout->addLayout(single, 1, 0, 1, 2);
    layout->addItem(new QSpacerItem(0, 10), 2, 0);
    layout->addWidget(rbBatimentGroupe, 3, 0, 1, 2);
    auto *groupLabel = new QHBoxLayout;
    groupLabel->setContentsMargins(22, 0, 0, 0);
    groupLabel->addWidget(lblGroupe);
    layout->addLayout(groupLabel, 4, 0, 1, 2);
    auto *grids = new QHBoxLayout;
    grids->setContentsMargins(0, 0, 0, 0);
    grids->addWidget(tvGroupe, 1);
    grids->addWidget(tvBatiment);
    layout->addLayout(grids, 5, 0, 1, 2);
    layout->setRowStretch(5, 1);

    connect(rbBatimentUnique, &QRadioButton::clicked, this, &TBuildingPage::modeClicked);
    connect(rbBatimentGroupe, &QRadioButton::clicked, this, &TBuildingPage::modeClicked);
    connect(cboBatiment, &QComboBox::currentIndexChanged, this, &TBuildingPage::choiceChanged);
    connect(m_groups, &TBuildingGroupModel::tickChanged, this, [this] {
        focusedRowChanged();
        updateGroupLabel();
        emit choiceChanged();
    });
    connect(tvGroupe->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TBuildingPage::focusedRowChanged);
    connect(m_groups, &QAbstractItemModel::modelReset, this, &TBuildingPage::focusedRowChanged);
}

TBuildingPage::~TBuildingPage() = default;

QString TBuildingPage::HeaderText()
{
    return QStringLiteral("Sélection du bâtiment ou du groupe de bâtiments");
}

void TBuildingPage::FillBuildingPage(const TGxTavProject &project)
{
    rbBatimentUnique->setChecked(true);
    cboBatiment->clear();
    // The grid is emptied before FGrpList: the reset also sets the building list's group to null,
    // so neither model holds a pointer to a group when the groups are destroyed.
    m_groups->setGroups({});
    FGrpList.clear();

    const TGxTavVocationList &vocations = project.Catalogue().Vocations();
    QStringList unknown;
    for (const auto &site : project.Sites()) {
        // The building travels as void *, and ChosenSites must read it back as that same type.
        cboBatiment->addItem(site->GetNoEtNom(), QVariant::fromValue(static_cast<void *>(site.get())));
        const TGxTavVocationInfo *vocation = vocations.Find(site->VocationID());
        if (!vocation) {
            // Program 1 has no vocation; elsewhere a building the catalogue cannot place is told, not
            // silently left out of the groups.
            if (project.GxProg() != 1)
                unknown << site->GetNoEtNom().trimmed();
            continue;
        }
        const QString key = TBatimentGroupInfo::GetKey(*vocation, site->Source, site->Nature);
        // operator[] adds an empty entry for a new key, and group is a reference to it, so the
        // first building of a key creates the group in place and later ones join it.
        auto &group = FGrpList[key];
        if (!group)
            group = std::make_unique<TBatimentGroupInfo>(*vocation, site->Source, site->Nature);
        group->FLstSite.push_back(site.get());
    }

    std::vector<const TBatimentGroupInfo *> rows;
    // The map runs in the text order of the keys, which also sets the group numbers: use 10 comes
    // before use 9. With keys A, A, B, C, C, the rows are A and C; B stays in FGrpList but is not
    // offered, as its building can be chosen alone.
    for (const auto &entry : FGrpList)
        if (entry.second->FLstSite.size() >= 2)
            rows.push_back(entry.second.get());
    m_groups->setGroups(rows);
    rbBatimentGroupe->setEnabled(!rows.empty());
    if (!unknown.isEmpty())
        if (auto *app = TavApp())
            app->ShowDialogError(
                QStringLiteral("La vocation de ces bâtiments est inconnue du catalogue : ils ne font partie "
                               "d’aucun groupe de bâtiments.\n\n") +
                unknown.join(QLatin1Char('\n')));
    // The first addItem on an empty list made that building current; going back to -1 leaves the
    // choice to the person.
    cboBatiment->setCurrentIndex(-1);
    tvGroupe->setCurrentIndex(QModelIndex());
    modeClicked();
}

void TBuildingPage::modeClicked()
{
    const bool single = rbBatimentUnique->isChecked();
    cboBatiment->setEnabled(single);
    tvGroupe->setEnabled(!single);
    tvBatiment->setEnabled(!single);
    m_groups->setActive(!single);
    // Returning to the single mode drops the tick, while the list keeps its building when the
    // group mode is chosen.
    if (single) {
        m_groups->untickAll();
        tvGroupe->setCurrentIndex(QModelIndex());
        tvGroupe->clearSelection();
    }
    tvGroupe->viewport()->update();
    tvBatiment->viewport()->update();
    updateGroupLabel();
    emit choiceChanged();
}

// The right panel lists the buildings of the ticked group, the one the measure goes to; before a
// group is ticked, those of the row the person is on.
void TBuildingPage::focusedRowChanged()
{
    const TBatimentGroupInfo *ticked = m_groups->tickedGroup();
    m_buildings->setGroup(ticked ? ticked : m_groups->group(tvGroupe->currentIndex().row()));
}

void TBuildingPage::updateGroupLabel()
{
    QColor colour = palette().color(QPalette::WindowText);
    // In group mode the label is red until a group is ticked, then greyed, as the instruction has
    // been followed.
    if (!rbBatimentUnique->isChecked())
        colour = m_groups->tickedGroup() ? palette().color(QPalette::Disabled, QPalette::WindowText)
                                         : GxColorRed();
    QPalette p = lblGroupe->palette();
    p.setColor(QPalette::WindowText, colour);
    lblGroupe->setPalette(p);
}

bool TBuildingPage::HasChoice() const
{
    // The chosen mode alone counts: a building still current in the list does not satisfy the
    // group mode.
    if (rbBatimentUnique->isChecked())
        return cboBatiment->currentIndex() >= 0;
    return rbBatimentGroupe->isChecked() && m_groups->tickedGroup();
}

std::vector<TGxTavSite *> TBuildingPage::ChosenSites() const
{
    // Gives an empty list when nothing is chosen. For a group, the vector is a copy, so it stays
    // usable after the groups are made again, as long as the project keeps its buildings.
    if (rbBatimentUnique->isChecked()) {
        if (cboBatiment->currentIndex() < 0)
            return {};
        return {static_cast<TGxTavSite *>(cboBatiment->currentData().value<void *>())};
    }
    if (const TBatimentGroupInfo *group = m_groups->tickedGroup())
        return group->FLstSite;
    return {};
}

} // namespace gx::ui
