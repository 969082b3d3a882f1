#include "ui/pages/incentive/incentivepage.h"

#include "ui/pages/incentive/bandedheaderview.h"
#include "ui/pages/incentive/bonificationdelegate.h"
#include "ui/pages/incentive/supportsummarymodel.h"
#include "ui/pages/incentive/validationpictures.h"
#include "ui/pages/incentive/validationtreemodel.h"

#include "ui/dialogs/detailappui/frmdetailappui.h"
#include "ui/dialogs/validation/frmvalidation.h"

#include "core/app/gxapptav.h"
#include "core/catalogue/validationinfo.h"
#include "core/format/numberformat.h"
#include "core/project/programcolumns.h"
#include "core/project/project.h"
#include "core/project/refusal.h"
#include "core/validation/validationwithinfo.h"
#include "document/projectdocument.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>

#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include <exception>

namespace gx::ui
{

namespace
{

const char *const DeclarationCaption =
    "Je déclare que toutes les informations fournies relativement à la mise en oeuvre des mesures "
    "d'efficacité énergétique ayant fait l'objet d'une demande d'appui financier dans la cadre de ce "
    "projet sont exactes.";

constexpr int PictureSize = 32;

QLabel *pictureLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(PictureSize, PictureSize);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QToolButton *infoButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(validationPicture(int(ValidationPicture::Information)));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    // A first text only: RefreshSupportSummary sets it again, or puts a refusal's message in its
    // place.
    button->setToolTip(supportHiddenMessage());
    button->setAccessibleName(caption);
    return button;
}

QLabel *totalLabel(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Read as the total it shows; the caption says which total.
    label->setAccessibleDescription(caption);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A totals group: the amount, or in its place the button that tells why it is not shown.
QGroupBox *totalGroup(const QString &name, const QString &title, QLabel *total, QToolButton *info,
                      QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto *layout = new QHBoxLayout(group);
    total->setParent(group);
    info->setParent(group);
    // Only one of the two is visible at a time, and a layout gives a hidden widget no room, so the
    // visible one has the whole group.
    layout->addWidget(total, 1);
    layout->addWidget(info, 1, Qt::AlignCenter);
    return group;
}

// The picture that stands for a hidden amount, in the middle of its cell.
class CentredPictureDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the option from the model first; set before it, these alignments
        // could be overwritten by the model's.
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationAlignment = Qt::AlignCenter;
        option->decorationPosition = QStyleOptionViewItem::Top;
        option->displayAlignment = Qt::AlignCenter;
    }
};

} // namespace

IncentivePage::IncentivePage(QWidget *parent)
    : QWidget(parent), m_treeModel(new ValidationTreeModel(this)),
      m_summaryModel(new SupportSummaryModel(this))
{
    setObjectName(QStringLiteral("lcIncentive"));

    m_validationPicture = pictureLabel(QStringLiteral("imgValidation"), this);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("tvValidation"));
    m_tree->setAccessibleName(QStringLiteral("Validation"));
    m_tree->setModel(m_treeModel);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_tree->header()->setSectionsMovable(false);
    connect(m_tree, &QTreeView::doubleClicked, this, &IncentivePage::tvValidationDblClick);

    m_summary = new QTableView(this);
    m_summary->setObjectName(QStringLiteral("tvSommaireAppui"));
    m_summary->setAccessibleName(QStringLiteral("Sommaire de l'appui financier"));
    // Tab goes on to the declaration; the arrows move from row to row.
    m_summary->setTabKeyNavigation(false);
    auto *bands = new BandedHeaderView(SupportSummaryModel::BandRole, m_summary);
    m_summary->setHorizontalHeader(bands);
    m_summary->setModel(m_summaryModel);
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_summary->setSelectionMode(QAbstractItemView::SingleSelection);
    m_summary->setSortingEnabled(false);
    m_summary->verticalHeader()->hide();
    m_summary->setWordWrap(false);
    bands->setSectionsMovable(false);
    bands->setSectionsClickable(false);
    bands->setSectionResizeMode(QHeaderView::Fixed);
    bands->resizeSection(SupportSummaryModel::ColNo, 32);
    // Each column as wide as its caption; the support amount as wide as its band, which it has alone.
    const QFontMetrics metrics = bands->fontMetrics();
    for (int column = SupportSummaryModel::ColElectrique; column < SupportSummaryModel::ColumnCount;
         ++column) {
        const QString caption = m_summaryModel->headerData(column, Qt::Horizontal).toString();
        const QString band =
            m_summaryModel->headerData(column, Qt::Horizontal, SupportSummaryModel::BandRole).toString();
        const bool alone = column >= SupportSummaryModel::ColTotal;
        bands->resizeSection(column, metrics.horizontalAdvance(alone ? band : caption) + 24);
    }
    // The building's name takes what the figures leave, but never less than a readable part of it:
    // on a narrow window the table scrolls sideways rather than squeeze the name to "…".
    m_summary->viewport()->installEventFilter(this);
    m_summary->setItemDelegateForColumn(SupportSummaryModel::ColTotalPicture,
                                        new CentredPictureDelegate(m_summary));
    // Each building's button in its "Bonification ($/kWh)" cell, beside the rate: the grid's own way
    // to the bonification dialog (the ribbon's commands act on the selected row as well).
    auto *bonification = new BonificationButtonDelegate(m_summary);
    m_summary->setItemDelegateForColumn(SupportSummaryModel::ColBonification, bonification);
    connect(bonification, &BonificationButtonDelegate::buttonActivated, this,
            [this](const QModelIndex &index) {
                m_summary->setCurrentIndex(index);
                m_summary->selectRow(index.row());
                if (canAddBonification())
                    addBonification();
                else
                    modifyBonification();
            });

    m_declarationPicture = pictureLabel(QStringLiteral("imgDeclaration"), this);
    m_declaration = new QCheckBox(this);
    m_declaration->setObjectName(QStringLiteral("chkConfirmedByUser"));
    m_declaration->setAccessibleName(QString::fromUtf8(DeclarationCaption));
    m_declarationText = new QLabel(QString::fromUtf8(DeclarationCaption), this);
    m_declarationText->setWordWrap(true);
    m_declarationText->setBuddy(m_declaration);
    m_declarationText->installEventFilter(this);
    connect(m_declaration, &QCheckBox::clicked, this, &IncentivePage::chkConfirmedByUserClick);

    m_appuiTotal =
        totalLabel(QStringLiteral("lblAppuiTotal"), QStringLiteral("Montant de l'appui financier"), this);
    m_appuiInfo =
        infoButton(QStringLiteral("btnAppuiTotalInfo"), QStringLiteral("Montant de l'appui financier"), this);
    m_appuiGroup = totalGroup(QStringLiteral("grpAppuiTotal"), QStringLiteral("Montant de l'appui fiancier"),
                              m_appuiTotal, m_appuiInfo, this);
    m_economiesTotal = totalLabel(QStringLiteral("lblEconomiesTotal"),
                                  QStringLiteral("Économies d'énergie admissibles"), this);
    m_economiesInfo = infoButton(QStringLiteral("btnEconomiesTotalInfo"),
                                 QStringLiteral("Économies d'énergie admissibles"), this);
    m_economiesGroup =
        totalGroup(QStringLiteral("grpEconomiesTotal"), QStringLiteral("Économies d'énergie admissibles"),
                   m_economiesTotal, m_economiesInfo, this);
    connect(m_appuiInfo, &QToolButton::clicked, this, &IncentivePage::ShowMessageValidation);
    connect(m_economiesInfo, &QToolButton::clicked, this, &IncentivePage::ShowMessageValidation);

    auto *treeRow = new QHBoxLayout;
    treeRow->addWidget(m_validationPicture, 0, Qt::AlignTop);
    treeRow->addWidget(m_tree, 1);
    auto *declarationRow = new QHBoxLayout;
    declarationRow->addWidget(m_declarationPicture, 0, Qt::AlignVCenter);
    declarationRow->addWidget(m_declaration, 0, Qt::AlignVCenter);
    declarationRow->addWidget(m_declarationText, 1);
    auto *totalsRow = new QHBoxLayout;
    totalsRow->addWidget(m_appuiGroup, 1);
    totalsRow->addWidget(m_economiesGroup, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(treeRow, 3);
    layout->addWidget(m_summary, 2);
    layout->addLayout(declarationRow);
    layout->addLayout(totalsRow);

    showDeclaration(false);
    RefreshSupportSummary();
}

IncentivePage::~IncentivePage() = default;

// Switches the page to another document, or to none with null. The old connections go first, so
// that a document no longer shown cannot refresh the page.
void IncentivePage::setDocument(ProjectDocument *document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    // The tree's records lead to buildings of the previous project, so they are dropped before
    // anything of the new one is shown.
    m_treeModel->setRoot(nullptr);
    if (m_document) {
        // The rows are updated before the totals; the grid keeps its rows here, unlike after
        // sealing, where it is filled anew.
        connect(m_document, &ProjectDocument::resultsChanged, this, [this] {
            m_summaryModel->refreshAll();
            RefreshSupportSummary();
        });
        // The declaration is one of the conditions for showing amounts, so the totals and columns
        // are worked out again as well.
        connect(m_document, &ProjectDocument::declarationChanged, this, [this](bool declared) {
            showDeclaration(declared);
            RefreshSupportSummary();
        });
        connect(m_document, &ProjectDocument::bonificationChanged, m_summaryModel,
                &SupportSummaryModel::refreshRow);
        connect(m_document, &ProjectDocument::siteChanged, m_summaryModel,
                [this](TGxTavSite *site) { m_summaryModel->refreshRow(site); });
        connect(m_document, &ProjectDocument::sealed, this, [this] {
            FillSummaryGrid();
            RefreshSupportSummary();
        });
        // When the document is destroyed first, the page goes back to its empty state: no rows,
        // box unticked and disabled, totals hidden.
        connect(m_document, &QObject::destroyed, this, [this] { setDocument(nullptr); });
    }
    FillSummaryGrid();
    showDeclaration(m_document && m_document->project().IsConfirmedByUser());
    // The validation tree waits for the step to be entered (enterStep builds it each time): running
    // every rule on every building at each opening would cost as much again as reading a large
    // project. The reports run the validation themselves.
    RefreshSupportSummary();
}

void IncentivePage::setAnalysisMode(bool on)
{
    // The mode changes only which columns show, so neither the rows nor the totals are computed
    // again.
    m_analysisMode = on;
    updateColumns();
}

void IncentivePage::setBonificationDialog(TfrmDetailAppui *dialog)
{
    m_bonificationDialog = dialog;
}

void IncentivePage::enterStep(Qt::KeyboardModifiers modifiers)
{
    if (!m_document)
        return;
    // The order matters: a validation that fails marks the project not valid, and the refresh
    // reads that mark for the picture and the totals.
    BuildValidationTree(modifiers);
    RefreshSupportSummary();
}

// Shift keeps the correct nodes, which are otherwise removed, and Control unfolds the whole tree;
// held together, both apply. The caller must have checked that there is a document.
void IncentivePage::BuildValidationTree(Qt::KeyboardModifiers modifiers)
{
    TGxTavProject &project = m_document->project();
    std::unique_ptr<TGxTavValidationObjectPointer> root;
    try {
        root = buildValidationRecords(BuildValidationProblems(project));
    } catch (const std::exception &e) {
        // A rule the engine cannot run or a program without a known admissibility mode: the project
        // cannot be declared valid, and the user is told why.
        project.SetIsValid(false);
        // The tree of an earlier validation would contradict the failure, so it is emptied before
        // the message is shown.
        m_treeModel->setRoot(nullptr);
        if (auto *app = TavApp())
            app->ShowDialogError(QString::fromUtf8(e.what()));
        return;
    }
    if (!(modifiers & Qt::ShiftModifier))
        removeCorrectNodes(*root);
    // The model takes ownership of the records, so the correct nodes have to be removed before
    // this line.
    m_treeModel->setRoot(std::move(root));
    if (modifiers & Qt::ControlModifier)
        m_tree->expandAll();
}

// Decides whether the amounts are shown: the project must be admissible, valid and declared. The
// picture needs only the first two, so a valid project not yet declared has the correct picture
// but still shows the information buttons. Without a document all conditions stay false: error
// picture, no amounts.
void IncentivePage::RefreshSupportSummary()
{
    bool admissible = false;
    bool ready = false;
    bool declared = false;
    if (m_document) {
        const TGxTavProject &project = m_document->project();
        // This failure is caught apart from that of the sums below, so the totals are still
        // computed for a project of unknown admissibility, though they stay hidden.
        try {
            admissible = project.GetIsAdmissible();
        } catch (const std::exception &) {
            // An unknown admissibility mode was reported by the validation; the project is not
            // admissible until the catalogue is corrected.
            admissible = false;
        }
        declared = project.IsConfirmedByUser();
        const QLocale locale;
        try {
            m_appuiTotal->setText(formatNumber(project.GetAppuiTotal(), QStringLiteral("#,##0"), locale) +
                                  QStringLiteral(" $"));
            m_economiesTotal->setText(
                formatNumber(project.EconomiesAdmissiblesTotal(), QStringLiteral("#,##0"), locale) +
                QStringLiteral(" kWh"));
            // Puts the usual text back, since an earlier refresh may have left a refusal's message
            // on the buttons.
            m_appuiInfo->setToolTip(supportHiddenMessage());
            m_economiesInfo->setToolTip(supportHiddenMessage());
        } catch (const TGxRefusal &refusal) {
            // Totals beyond what the project's sums hold (a hundred thousand buildings): not shown,
            // and the refusal is the information button's text; the page, and the window, stay up.
            admissible = false;
            // Both are cleared, because the first amount may already be set when the second sum is
            // refused.
            m_appuiTotal->clear();
            m_economiesTotal->clear();
            m_appuiInfo->setToolTip(refusal.message());
            m_economiesInfo->setToolTip(refusal.message());
        }
        // Read after the sums: a refusal has by then set admissible to false, which hides the
        // totals and gives the error picture.
        ready = admissible && project.IsValid();
    }
    m_totalsShown = ready && declared;
    // Amount and button are switched as opposites, so each group always has exactly one of them to
    // show.
    m_appuiTotal->setVisible(m_totalsShown);
    m_economiesTotal->setVisible(m_totalsShown);
    m_appuiInfo->setVisible(!m_totalsShown);
    m_economiesInfo->setVisible(!m_totalsShown);
    m_validationPicture->setPixmap(
        validationPicture(int(ready ? ValidationPicture::Correct : ValidationPicture::Error))
            .pixmap(PictureSize));
    m_validationPicture->setToolTip(ready ? QStringLiteral("Le projet est valide")
                                          : QStringLiteral("Le projet n’est pas valide"));
    // Comes last because the grid's two support columns follow the m_totalsShown just set.
    updateColumns();
}

void IncentivePage::FillSummaryGrid()
{
    // A null project is passed when there is no document; the columns are then set for the new
    // content.
    m_summaryModel->fill(m_document ? &m_document->project() : nullptr);
    updateColumns();
}

// Applies the program, the analysis mode and m_totalsShown to the grid. It is called after a
// change of any of them and only hides or shows, so calling it again does no harm.
void IncentivePage::updateColumns()
{
    const TGxTavProgramColumns columns =
        m_document ? TGxTavProgramColumns::For(m_document->project()) : TGxTavProgramColumns{};
    // The analysis mode opens these three columns even for a program without savings. The rate
    // columns below follow the program alone, so in that case the mode shows the energy but no
    // rates.
    const bool savings = columns.savings || m_analysisMode;
    for (int column : {SupportSummaryModel::ColElectrique, SupportSummaryModel::ColCombustible,
                       SupportSummaryModel::ColAdmissible})
        m_summary->setColumnHidden(column, !savings);
    for (int column : {SupportSummaryModel::ColBase, SupportSummaryModel::ColBonification,
                       SupportSummaryModel::ColUnitTotal})
        m_summary->setColumnHidden(column, !columns.savings);
    // The amount and the picture that stands for it are two columns, of which exactly one is
    // visible.
    m_summary->setColumnHidden(SupportSummaryModel::ColTotal, !m_totalsShown);
    m_summary->setColumnHidden(SupportSummaryModel::ColTotalPicture, m_totalsShown);
    m_economiesGroup->setVisible(columns.savings);
}

// Takes the user from a node of the tree to where the problem can be corrected: a field, the
// measures, or the validation dialog. Nodes of another kind, and an index without a record, do
// nothing.
void IncentivePage::tvValidationDblClick(const QModelIndex &index)
{
    const TGxTavValidationObjectPointer *record = m_treeModel->record(index);
    if (!record)
        return;
    switch (record->Display()) {
    // The node's control name is compared with the measures page's own; any other name is passed
    // on with its building for the receiver to find the field.
    case TGxTavValidationObjectPointerType::voptControl:
        // The threshold node leads to the measures of step 2, every other one to a field of step 1.
        if (record->Ctrl == validationTargetObjectName(ValidationTarget::MeasuresPage))
            emit measuresRequested();
        else
            emit fieldRequested(record->xSite, record->Ctrl);
        break;
    case TGxTavValidationObjectPointerType::voptPreValidation: {
        if (!record->xPrevalItem)
            break;
        const int code = record->xPrevalItem->ValidationInfo().FCode;
        // A building without measures, or without its simulation: the answer is on step 2.
        if (code == 6 || code == 7)
            emit measuresRequested();
        else
            validationDialog().Afficher(*record->xPrevalItem);
        break;
    }
    default:
        break;
    }
}

TfrmValidation &IncentivePage::validationDialog()
{
    // Made at the first use and kept for the next ones; as a child of the page it is deleted with
    // it.
    if (!m_validationDialog)
        m_validationDialog = new TfrmValidation(this);
    return *m_validationDialog;
}

void IncentivePage::chkConfirmedByUserClick(bool checked)
{
    // The box has already changed when this runs. If there is no document or it refuses the
    // change, the stored declaration is shown again; if it accepts, the handler of
    // declarationChanged brings the page up to date.
    if (!m_document || !m_document->setDeclaration(checked))
        showDeclaration(m_document && m_document->project().IsConfirmedByUser());
}

void IncentivePage::showDeclaration(bool declared)
{
    // Keeps this change of the box from being signalled as if it came from the user.
    const QSignalBlocker blocker(m_declaration);
    m_declaration->setChecked(declared);
    // The box can be used only with a document that is not read-only; eventFilter checks the same
    // state before a click on the text counts.
    m_declaration->setEnabled(m_document != nullptr && !m_document->isReadOnly());
    m_declarationPicture->setPixmap(declarationPicture(declared).pixmap(PictureSize));
}

void IncentivePage::ShowMessageValidation()
{
    // Without an application object there is nothing to show the message, and the click has no
    // effect.
    if (auto *app = TavApp())
        app->ShowDialogInformation(supportHiddenMessage());
}

bool IncentivePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_summary->viewport() && event->type() == QEvent::Resize)
        fitNameColumn();
    // The declaration's long text wraps in a label of its own; a click on it ticks the box.
    if (watched == m_declarationText && event->type() == QEvent::MouseButtonRelease &&
        m_declaration->isEnabled() && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_declaration->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void IncentivePage::fitNameColumn()
{
    QHeaderView *header = m_summary->horizontalHeader();
    int others = 0;
    for (int column = 0; column < SupportSummaryModel::ColumnCount; ++column)
        if (column != SupportSummaryModel::ColName && !header->isSectionHidden(column))
            others += header->sectionSize(column);
    const int readable = header->fontMetrics().horizontalAdvance(QStringLiteral("Identification")) * 2;
    header->resizeSection(SupportSummaryModel::ColName,
                          std::max(readable, m_summary->viewport()->width() - others));
}

TGxTavSite *IncentivePage::selectedSite() const
{
    const QModelIndexList rows = m_summary->selectionModel()->selectedRows();
    // The grid allows one selected row at most, so the other case is an empty selection, answered
    // with null.
    return rows.size() == 1 ? m_summaryModel->site(rows.first().row()) : nullptr;
}

bool IncentivePage::bonificationApplies() const
{
    // True only with a document, a program with savings and a selected building. The two tests
    // below rely on this order: they use selectedSite without a null check because this came
    // first.
    return m_document && TGxTavProgramColumns::For(m_document->project()).savings && selectedSite();
}

bool IncentivePage::canAddBonification() const
{
    // A rate of exactly 0 means no bonification yet, and one above 0 an existing one, so adding is
    // never offered together with modifying or removing.
    return bonificationApplies() && selectedSite()->AppuiKWhBonis() == 0;
}

bool IncentivePage::canModifyOrRemoveBonification() const
{
    return bonificationApplies() && selectedSite()->AppuiKWhBonis() > 0;
}

void IncentivePage::editBonification()
{
    // Uses the document unchecked: callers must have passed canAddBonification or
    // canModifyOrRemoveBonification. The dialog is the one given to setBonificationDialog; until
    // then, nothing opens.
    if (TGxTavSite *site = selectedSite(); site && m_bonificationDialog)
        m_bonificationDialog->Edit(*m_document, *site);
}

void IncentivePage::addBonification()
{
    // Checked again here, as a caller may ask without having looked at the condition first.
    if (canAddBonification())
        editBonification();
}

void IncentivePage::modifyBonification()
{
    if (canModifyOrRemoveBonification())
        editBonification();
}

void IncentivePage::removeBonification()
{
    if (!canModifyOrRemoveBonification())
        return;
    auto *app = TavApp();
    // The question cannot be asked without the application object, and nothing is removed without
    // an answer.
    if (!app)
        return;
    const int answer =
        app->ShowDialogQuestion(QStringLiteral("Supprimer la bonification de l’appui pour le site  ?"),
                                buttonBit(mmbYes) | buttonBit(mmbNo));
    // Only an explicit yes removes; any other answer leaves the building as it is. Removing means
    // storing a default state through the document, not changing the building directly.
    if (answer == mrYes)
        m_document->setBonification(*selectedSite(), BonificationState{});
}

ThresholdState IncentivePage::thresholdState(const TGxTavProject &project)
{
    return computeThresholdState(project);
}

} // namespace gx::ui
