/*
 * Lets the user tick the bonification items of one building in two tree grids, each over its own
 * model, and shows the resulting rate as the ticks change. Edit() drives a whole use: Fill() loads
 * the cap and the rows, exec() waits for the user, and Store() hands the ticks and the
 * bonification to the document. In between, each change of a tick reaches ComputeTotals(), which
 * keeps FTotalAppui current; Store() relies on those totals and computes none itself. Help keys
 * take a second path, through an event filter on the grids and then the dialog's own key handler.
 */
#include "ui/dialogs/detailappui/frmdetailappui.h"

#include "ui/dialogs/detailappui/bonificationsectionmodel.h"
#include "ui/help/helpkeyfilter.h"

#include "core/app/gxapptav.h"
#include "core/catalogue/catalogue.h"
#include "core/format/numberformat.h"
#include "core/project/project.h"
#include "document/projectdocument.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

// The threshold is info, so the debug trace in gridKey() stays silent until the logging rules
// enable this category.
Q_LOGGING_CATEGORY(lcDetailAppui, "gx.detailappui", QtInfoMsg)

namespace gx::ui
{

namespace
{

constexpr int DialogHelpContext = 10455;

// Rows with some air above and below their text, so that the wrapped descriptions stay readable.
class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Only the height grows, by 8 pixels; the width stays as the base class computed it.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 8);
    }
};

QTreeView *sectionGrid(const QString &name, BonificationSectionModel *model, QWidget *parent)
{
    auto *grid = new QTreeView(parent);
    grid->setObjectName(name);
    grid->setAccessibleName(name == QLatin1String("grdLevel1") ? QStringLiteral("Section 1")
                                                               : QStringLiteral("Sections 2 à 5"));
    grid->setModel(model);
    // A view does not take ownership of its delegate, so the grid is made its parent to have it
    // deleted along with the grid.
    grid->setItemDelegate(new RowDelegate(grid));
    grid->setHeaderHidden(true);
    grid->setRootIsDecorated(false);
    // This stops the user from collapsing a group; expand() called from code still works.
    grid->setItemsExpandable(false);
    grid->setExpandsOnDoubleClick(false);
    // Wrapped descriptions give rows of different heights, so the view must measure each row
    // instead of reusing the height of the first.
    grid->setUniformRowHeights(false);
    grid->setWordWrap(true);
    grid->setIndentation(0);
    grid->setAllColumnsShowFocus(true);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // No cell opens an editor. The check boxes still work, because the delegate handles their
    // clicks and calls setData() without an edit trigger.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView *header = grid->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(BonificationSectionModel::ColNo, QHeaderView::Fixed);
    header->setSectionResizeMode(BonificationSectionModel::ColEstActif, QHeaderView::Fixed);
    header->setSectionResizeMode(BonificationSectionModel::ColDesc, QHeaderView::Stretch);
    header->setSectionResizeMode(BonificationSectionModel::ColTaux, QHeaderView::Fixed);
    header->resizeSection(BonificationSectionModel::ColNo, 44);
    header->resizeSection(BonificationSectionModel::ColEstActif, 28);
    header->resizeSection(BonificationSectionModel::ColTaux, 110);
    // Group rows are always open: every row that appears is expanded at once.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, grid,
                     [grid](const QModelIndex &parentIndex, int first, int last) {
                         // An invalid parent means that the new rows are groups, the only rows
                         // that have something to expand.
                         if (!parentIndex.isValid())
                             for (int row = first; row <= last; ++row)
                                 grid->expand(grid->model()->index(row, 0));
                     });
    return grid;
}

} // namespace

TfrmDetailAppui::TfrmDetailAppui(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetailAppui"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setProperty("helpContext", DialogHelpContext);
    setMinimumSize(800, 650);
    resize(810, 660);
    // F1 is the dialog's own (an item's topic): the application-wide F1 lets it through.
    setProperty(OwnsHelpKeyProperty, true);

    for (int section = 0; section < 2; ++section) {
        m_models[section] = new BonificationSectionModel(this);
        m_grids[section] =
            sectionGrid(QStringLiteral("grdLevel%1").arg(section + 1), m_models[section], this);
        // The grid gets its key presses before the dialog does, so F1 and F3 on an item have to be
        // caught by a filter.
        m_grids[section]->installEventFilter(this);
        connect(m_models[section], &BonificationSectionModel::tickChanged, this,
                &TfrmDetailAppui::ComputeTotals);
    }

    // Footer of section 2: its cap under the descriptions, its capped total under the rates.
    m_footerMax = new QLabel(this);
    m_footerMax->setObjectName(QStringLiteral("lblLevel2Maximum"));
    m_footerTotal = new QLabel(this);
    m_footerTotal->setObjectName(QStringLiteral("lblLevel2Total"));
    m_footerTotal->setAlignment(Qt::AlignCenter);
    m_footerTotal->setMinimumWidth(110);
    auto *footer = new QHBoxLayout;
    // The left margin of 72 is the width of the number and tick columns, 44 + 28, which puts the
    // cap under the descriptions. The total's minimum width of 110 likewise matches the rate
    // column.
    footer->setContentsMargins(72, 2, 0, 2);
    footer->addWidget(m_footerMax, 1);
    footer->addWidget(m_footerTotal);
    for (QLabel *label : {m_footerMax, m_footerTotal}) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }

    m_bonification = new QLabel(this);
    m_bonification->setObjectName(QStringLiteral("lcilvlBonificationFinale"));
    m_bonification->setAlignment(Qt::AlignCenter);
    QFont big = m_bonification->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    m_bonification->setFont(big);

    m_done = new QPushButton(QStringLiteral("Terminer"), this);
    m_done->setObjectName(QStringLiteral("cxButton1"));
    m_done->setDefault(true);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_done);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grids[0]);
    layout->addWidget(m_grids[1], 1);
    layout->addLayout(footer);
    layout->addWidget(m_bonification);
    layout->addLayout(buttons);
}

bool TfrmDetailAppui::Edit(ProjectDocument &document, TGxTavSite &site)
{
    // Tested before the title or the rows are touched, so a refused call leaves the dialog as it
    // was.
    if (document.project().GxProg() != 3)
        return false;
    setWindowTitle(
        QStringLiteral("Grille de bonification du montant unitaire de l’appui financier de base : ") +
        site.Name);
    try {
        Fill(site);
    } catch (const std::out_of_range &) {
        // Only a new or an existing building has a grid.
        if (auto *app = TavApp())
            app->ShowDialogError(QStringLiteral("La nature du bâtiment n’est pas définie : aucune grille de "
                                                "bonification ne s’applique."));
        return false;
    }
    m_grids[0]->setFocus();
    exec();
    // No cancellation: the close box stores the ticks exactly as "Terminer" does.
    Store(document, site);
    return true;
}

void TfrmDetailAppui::Fill(const TGxTavSite &site)
{
    // The lookup comes before any change: if it throws, the caps and rows of the previous use are
    // still whole when Edit() gives up.
    const TGxTavGrilleAppui &grille = site.Project().Catalogue().GetGrilleAppui(site.Nature);
    // Section 1 has no cap. Its 0 only fills the slot, and ComputeTotals() does not compare
    // anything with it.
    FMaxAppui = {0, grille.AppuiMax};
    for (auto *model : m_models)
        model->clear();
    // The lambda holds a reference to the building, which is enough because appendGroup() calls it
    // at once and does not keep it.
    const auto isTicked = [&site](int itemId) { return site.GetAppuiSelectionner(itemId); };
    // The section number less one picks the model: type 1 goes to the upper grid, type 2 to the
    // lower one.
    for (const auto &groupe : grille.Groupes.Groups()) {
        // A group of another section than 1 or 2 has no place in this dialog.
        if (groupe->TypeAppui == 1 || groupe->TypeAppui == 2)
            m_models[groupe->TypeAppui - 1]->appendGroup(*groupe, isTicked);
    }
    for (auto *grid : m_grids) {
        grid->expandAll();
        grid->setCurrentIndex(QModelIndex());
    }
    m_footerMax->setText(QStringLiteral("Maximum cumulatif des sections 2 à 5 : ") +
                         bonificationRateText(FMaxAppui[1]));
    // This comes last because it needs both the new cap and the rows of both models. Filling emits
    // no tickChanged(), so without this call the totals of the previous building would remain.
    ComputeTotals();
}

void TfrmDetailAppui::showEvent(QShowEvent *event)
{
    // The height is measured here and not in Fill(), because it depends on how the descriptions
    // wrap at the width the grid really has.
    QDialog::showEvent(event);
    // Section 1 is a few rows: it takes their height and leaves the rest of the window to section 2.
    QTreeView *grid = m_grids[0];
    const QAbstractItemModel *model = grid->model();
    int height = 0;
    if (const int groups = model->rowCount(); groups > 0) {
        const QModelIndex lastGroup = model->index(groups - 1, 0);
        const int items = model->rowCount(lastGroup);
        // The lowest row is the last item of the last group, or the group row itself when that
        // group is empty.
        const QModelIndex last = items > 0 ? model->index(items - 1, 0, lastGroup) : lastGroup;
        height = grid->visualRect(last).bottom() + 1 + grid->verticalScrollBar()->value();
    }
    // The floor of 40 pixels keeps an empty section visible. With a frame of 1 pixel, a content
    // height of 200 gives a maximum of 204, and an empty grid gets 44.
    grid->setMaximumHeight(std::max(height, 40) + 2 * grid->frameWidth() + 2);
}

void TfrmDetailAppui::ComputeTotals()
{
    FTotalAppui[0] = m_models[0]->tickedTotal();
    const double section2 = m_models[1]->tickedTotal();
    // Only section 2 is held to its cap. With a cap of 0.050, ticks worth 0.070 count as 0.050; if
    // section 1 adds 0.020, the bonification is 0.070.
    FTotalAppui[1] = section2 >= FMaxAppui[1] ? FMaxAppui[1] : section2;
    m_bonification->setText(QStringLiteral("Bonification admissible : ") +
                            bonificationRateText(FTotalAppui[0] + FTotalAppui[1]));
    m_footerTotal->setText(bonificationRateText(FTotalAppui[1]));
}

void TfrmDetailAppui::Store(ProjectDocument &document, TGxTavSite &site) const
{
    // Items of the other nature's grid keep what the building holds for them.
    BonificationState state{site.AppuiSelection(), FTotalAppui[0] + FTotalAppui[1]};
    // Every item shown is written, ticked or not, so that a tick the user removed is stored as
    // false instead of keeping its earlier value.
    for (const auto *model : m_models)
        for (const auto &group : model->groups())
            for (const auto &item : group.items)
                state.selection[item.id] = item.ticked;
    document.setBonification(site, state);
}

bool TfrmDetailAppui::gridKey(QTreeView *grid, int key)
{
    const QModelIndex current = grid->currentIndex();
    // The cast holds because sectionGrid() gives each grid a BonificationSectionModel; a proxy
    // model put in between would break it.
    const auto *model = static_cast<const BonificationSectionModel *>(grid->model());
    const auto *item = model->item(current);
    if (!item)
        return false; // a group row or no row: the help of the grid itself
    const QModelIndexList rows = grid->selectionModel()->selectedRows();
    // True when the selection is exactly the current row. selectedRows() gives indexes of column 0
    // while the current index may be in another column, so the items are compared and not the
    // indexes.
    const bool single = rows.size() == 1 && model->item(rows.first()) == item;
    if (key == Qt::Key_F1) {
        if (single)
            if (auto *app = TavApp())
                app->ShowHelp(item->helpId);
        // F1 on an item row is consumed even when no topic could be shown, so the dialog's general
        // topic does not open in its place.
        return true;
    }
    if (key == Qt::Key_F3 && single && grid == m_grids[1])
        qCDebug(lcDetailAppui, "desc  : %s", qPrintable(QString::number(item->helpId)));
    // F3 on an item row is consumed in both grids, though only the lower one writes the trace.
    return key == Qt::Key_F3;
}

void TfrmDetailAppui::showHelpOf(QWidget *widget) const
{
    // The walk goes up from the widget to the first positive topic. From a control of this dialog
    // it ends at the dialog at the latest, which carries DialogHelpContext.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant context = w->property("helpContext");
        if (context.isValid() && context.toInt() > 0) {
            if (auto *app = TavApp())
                app->ShowHelp(context.toInt());
            return;
        }
    }
}

bool TfrmDetailAppui::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true keeps the key from the grid. When gridKey() declines, as on a group row,
        // the event takes its normal course.
        for (QTreeView *grid : m_grids)
            if (watched == grid && (key == Qt::Key_F1 || key == Qt::Key_F3) && gridKey(grid, key))
                return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDetailAppui::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        // Without a focused control the search for a topic starts at the dialog itself.
        showHelpOf(focusWidget() ? focusWidget() : this);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace gx::ui
