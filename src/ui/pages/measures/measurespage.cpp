#include "ui/pages/measures/measurespage.h"

#include "ui/pages/measures/bandheader.h"
#include "ui/pages/measures/measurecolumns.h"
#include "ui/pages/measures/measuregrid.h"
#include "ui/pages/measures/measuregridmodel.h"
#include "ui/pages/measures/thresholdbar.h"

#include "core/app/gxapptav.h"
#include "core/project/mesureimplantee.h"
#include "core/project/programcolumns.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "document/projectdocument.h"
#include "ui/dialogs/ajoutmesure/frmajoutmesure.h"

#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace gx::ui
{

namespace
{

const QString NoWizard = QStringLiteral("L’assistant d’ajout de mesure n’est pas disponible.");

// Room for a cell's margins around its text, and the widest a column grows for its texts.
constexpr int ContentPadding = 14;
constexpr int MaxContentWidth = 260;

std::vector<BandHeader::Band> headerBands()
{
    std::vector<BandHeader::Band> bands;
    for (const MeasureBand &band : MeasureBands())
        bands.push_back({band.caption, int(band.first), int(band.last), band.level});
    return bands;
}

} // namespace

MeasuresPage::MeasuresPage(QWidget *parent)
    : QWidget(parent), m_model(new MeasureGridModel(this)), m_grid(new MeasureGrid(this)),
      m_threshold(new ThresholdBar(this))
{
    setObjectName(QStringLiteral("lcTechnicalData"));
    m_grid->setModel(m_model);
    m_grid->bandHeader()->setBands(headerBands());
    m_grid->setFooter([this](int section) -> QString {
        const auto column = MeasureColumn(section);
        if (!m_document ||
            (column != MeasureColumn::AnaGainElectrique && column != MeasureColumn::AnaGainCombustible))
            return {};
        return m_document->project().Context().locale.toString(m_model->columnSum(column));
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_grid->footerWidget());
    layout->addSpacing(4);
    layout->addWidget(m_threshold);

    connect(m_model, &MeasureGridModel::columnUsageChanged, this, &MeasuresPage::applyColumnLayout);
    connect(
        m_model, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &parent, int first, int last) { spanGroupRows(parent, first, last, true); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // Expanded first: the view then finds each group row beside the one before it. Spanning
        // rows hidden under collapsed buildings made it search its whole list for each, which
        // grew with the square of the buildings (minutes at 16 000).
        m_grid->expandAll();
        spanGroupRows({}, 0, m_model->rowCount() - 1, false);
        m_contentWidths.assign(MeasureColumnCount, 0);
        m_rowsLeftToMeasure = 500;
        measureContent({}, 0, m_model->rowCount() - 1);
        m_rowsLeftToMeasure = -1;
        applyColumnLayout();
    });
    // Columns take the width of their texts: only the changed rows are measured again, and a column
    // only ever widens while the project is shown.
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (measureContent(parent, first, last))
                    applyColumnLayout();
            });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                if (measureContent(topLeft.parent(), topLeft.row(), bottomRight.row()))
                    applyColumnLayout();
            });
    connect(m_model, &QAbstractItemModel::dataChanged, m_grid, &MeasureGrid::updateFooter);
    connect(m_model, &QAbstractItemModel::rowsRemoved, m_grid, &MeasureGrid::updateFooter);
    connect(m_model, &QAbstractItemModel::rowsInserted, m_grid, &MeasureGrid::updateFooter);
    connect(m_model, &QAbstractItemModel::modelReset, m_grid, &MeasureGrid::updateFooter);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] {
        if (canModifyOrRemove())
            modifyMeasure();
    });
    setMeasureDialog(nullptr);
    applyColumnLayout();
}

MeasuresPage::~MeasuresPage() = default;

void MeasuresPage::setDocument(ProjectDocument *document)
{
    m_document = document;
    m_fillPending = document && m_fillWhenShown && !isVisible();
    if (m_fillPending) {
        // The rows of a project shown before go at once (they point into it).
        if (m_model->document())
            m_model->setDocument(nullptr);
        applyColumnLayout();
        return;
    }
    fillGrid();
}

void MeasuresPage::setFillWhenShown(bool on)
{
    m_fillWhenShown = on;
}

void MeasuresPage::fillGrid()
{
    m_fillPending = false;
    // The columns first: the view takes the height of every row from the first row laid out after the
    // reset, which is 0 while every column is hidden (no project).
    applyColumnLayout();
    m_model->setDocument(m_document);
    applyColumnLayout();
}

void MeasuresPage::showEvent(QShowEvent *event)
{
    if (m_fillPending)
        fillGrid();
    QWidget::showEvent(event);
}

void MeasuresPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_document && contentLimit() != m_appliedLimit)
        applyColumnLayout();
}

int MeasuresPage::contentLimit() const
{
    return std::max(MaxContentWidth, width() / 4);
}

void MeasuresPage::setAnalysisMode(bool on)
{
    m_analysisMode = on;
    applyColumnLayout();
}

void MeasuresPage::setMeasureDialog(TfrmAjoutMesure *dialog)
{
    if (!dialog) {
        m_editor = {};
        return;
    }
    QPointer<TfrmAjoutMesure> wizard(dialog);
    m_editor.add = [wizard](ProjectDocument &document, bool &multiple) -> TGxTavMesureImplantee * {
        return wizard ? wizard->Afficher(document, multiple) : nullptr;
    };
    m_editor.modify = [wizard](ProjectDocument &document, TGxTavSite &site, TGxTavMesureImplantee &measure) {
        return wizard && wizard->Modifier(document, site, measure);
    };
}

void MeasuresPage::setMeasureEditor(MeasureEditor editor)
{
    m_editor = std::move(editor);
}

QString MeasuresPage::measureCommandToolTip() const
{
    return m_editor.add ? QString() : NoWizard;
}

bool MeasuresPage::canAdd() const
{
    return m_document && m_editor.add && m_document->project().MayAddMeasures();
}

bool MeasuresPage::canModifyOrRemove() const
{
    return m_document && currentMeasure() && m_grid->selectionModel()->hasSelection();
}

bool MeasuresPage::hasRows() const
{
    if (!m_fillPending)
        return m_model->measureCount() > 0;
    // The grid is not built yet: the project says whether it will have rows (the first building
    // with a measure ends the search).
    if (!m_document)
        return false;
    const auto &sites = m_document->project().Sites();
    return std::any_of(sites.begin(), sites.end(),
                       [](const auto &site) { return site->MesureImplantee().Count() > 0; });
}

TGxTavMesureImplantee *MeasuresPage::currentMeasure() const
{
    return m_model->measureAt(m_grid->currentIndex());
}

void MeasuresPage::focusMeasure(const TGxTavMesureImplantee *measure)
{
    const QModelIndex index = m_model->indexOf(measure);
    if (!index.isValid())
        return;
    m_grid->scrollTo(index);
    m_grid->setCurrentIndex(index);
}

// One entry of the person is one undo step: the measure added or modified and the step-3 declaration
// that it clears come back together. Nothing entered (the wizard closed) leaves no step at all.
TGxTavMesureImplantee *MeasuresPage::asOneStep(const QString &text,
                                               const std::function<TGxTavMesureImplantee *()> &entry)
{
    // Without a declaration there is nothing to clear, and the entry is its own single step.
    if (!m_document->project().IsConfirmedByUser())
        return entry();
    QUndoStack *stack = m_document->undoStack();
    m_document->beginMacro(text);
    TGxTavMesureImplantee *entered = entry();
    if (entered)
        m_document->setDeclaration(false);
    m_document->endMacro();
    const QUndoCommand *macro = stack->index() > 0 ? stack->command(stack->index() - 1) : nullptr;
    if (macro && macro->childCount() == 0 && macro->text() == text) {
        // An obsolete command leaves the stack when undone, instead of waiting to be redone.
        const_cast<QUndoCommand *>(macro)->setObsolete(true);
        stack->undo();
    }
    return entered;
}

void MeasuresPage::addMeasure()
{
    if (!canAdd())
        return;
    bool multiple = false;
    TGxTavMesureImplantee *added =
        asOneStep(QStringLiteral("Ajouter une mesure"), [&] { return m_editor.add(*m_document, multiple); });
    if (added)
        focusMeasure(added);
}

void MeasuresPage::modifyMeasure()
{
    TGxTavMesureImplantee *measure = currentMeasure();
    if (!m_document || !measure || !m_editor.modify || !measure->Site())
        return;
    const bool modified = asOneStep(QStringLiteral("Modifier une mesure"), [&] {
        return m_editor.modify(*m_document, *measure->Site(), *measure) ? measure : nullptr;
    });
    if (modified)
        focusMeasure(measure);
}

void MeasuresPage::removeMeasure()
{
    TGxTavMesureImplantee *measure = currentMeasure();
    if (!m_document || !measure)
        return;
    const int answer = TavApp()->ShowDialogQuestion(
        QStringLiteral("Supprimer la mesure ?"), buttonBit(mmbYes) | buttonBit(mmbNo),
        QStringLiteral("Suppression de mesure"), measure->GetDescription());
    if (answer != buttonResult(mmbYes))
        return;
    const QModelIndex current = m_grid->currentIndex();
    const QModelIndex above = m_grid->indexAbove(current);
    if (above.isValid())
        m_grid->setCurrentIndex(above);
    m_document->removeMeasure(*measure);
}

void MeasuresPage::expandAll()
{
    m_grid->expandAll();
}

void MeasuresPage::collapseAll()
{
    m_grid->collapseAll();
}

void MeasuresPage::spanGroupRows(const QModelIndex &parent, int first, int last, bool expand)
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        if (m_model->rowKind(index) == MeasureGridModel::RowKind::Measure)
            return; // a category holds measure rows only
        m_grid->setFirstColumnSpanned(row, parent, true);
        // A new group shows its rows; after a reset the whole tree is expanded at once instead.
        if (expand)
            m_grid->expand(index);
        spanGroupRows(index, 0, m_model->rowCount(index) - 1, expand);
    }
}

bool MeasuresPage::measureContent(const QModelIndex &parent, int first, int last)
{
    if (m_contentWidths.size() != size_t(MeasureColumnCount))
        m_contentWidths.assign(MeasureColumnCount, 0);
    const QFontMetrics metrics = m_grid->fontMetrics();
    bool wider = false;
    for (int row = first; row <= last && m_rowsLeftToMeasure != 0; ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        if (m_model->rowKind(index) != MeasureGridModel::RowKind::Measure) {
            wider = measureContent(index, 0, m_model->rowCount(index) - 1) || wider;
            continue;
        }
        if (m_rowsLeftToMeasure > 0)
            --m_rowsLeftToMeasure;
        for (int column = int(MeasureColumn::Nom) + 1; column < MeasureColumnCount; ++column) {
            const QString text = m_model->index(row, column, parent).data().toString();
            auto found = m_textWidths.find(text);
            if (found == m_textWidths.end())
                found = m_textWidths.insert(text, metrics.horizontalAdvance(text) + ContentPadding);
            if (found.value() > m_contentWidths[size_t(column)]) {
                m_contentWidths[size_t(column)] = found.value();
                wider = true;
            }
        }
    }
    return wider;
}

void MeasuresPage::widenToBandCaptions()
{
    QHeaderView *header = m_grid->header();
    for (const MeasureBand &band : MeasureBands()) {
        if (band.first == MeasureColumn::Nom || band.first == MeasureColumn::Puissance)
            continue;
        int width = 0;
        int lastShown = -1;
        for (int section = int(band.first); section <= int(band.last); ++section) {
            if (!m_grid->isColumnHidden(section)) {
                width += header->sectionSize(section);
                lastShown = section;
            }
        }
        const int needed = header->fontMetrics().horizontalAdvance(band.caption) + 20;
        if (lastShown >= 0 && width < needed)
            header->resizeSection(lastShown, header->sectionSize(lastShown) + needed - width);
    }
}

void MeasuresPage::applyColumnLayout()
{
    TGxTavProgramColumns program;
    if (m_document)
        program = TGxTavProgramColumns::For(m_document->project());
    QHeaderView *header = m_grid->header();
    header->setStretchLastSection(false);
    int informationWidth = 0;
    for (int section = 0; section < MeasureColumnCount; ++section) {
        const auto column = MeasureColumn(section);
        bool shown = m_document && MeasureColumnShownFor(column, program, m_analysisMode);
        if (IsInformationColumn(column))
            shown = shown && m_model->isColumnUsed(column);
        m_grid->setColumnHidden(section, !shown);
        if (column == MeasureColumn::Nom)
            continue;
        header->setSectionResizeMode(section, QHeaderView::Fixed);
        // Outside the information band (whose widths are given), a column is at least as wide as its
        // caption.
        const int captionWidth = header->fontMetrics().horizontalAdvance(MeasureColumnCaption(column)) + 16;
        header->resizeSection(section, IsInformationColumn(column)
                                           ? MeasureColumnWidth(column)
                                           : std::max(MeasureColumnWidth(column), captionWidth));
        if (shown && IsInformationColumn(column))
            informationWidth += MeasureColumnWidth(column);
    }
    // The information band is the sum of its shown columns, but never narrower than its minimum:
    // the columns share what is missing.
    if (informationWidth > 0 && informationWidth < InformationBandMinWidth) {
        int extra = InformationBandMinWidth - informationWidth;
        int lastShown = -1;
        for (MeasureColumn column : InformationColumns) {
            if (m_grid->isColumnHidden(int(column)))
                continue;
            const int share =
                (InformationBandMinWidth - informationWidth) * MeasureColumnWidth(column) / informationWidth;
            header->resizeSection(int(column), MeasureColumnWidth(column) + share);
            extra -= share;
            lastShown = int(column);
        }
        header->resizeSection(lastShown, header->sectionSize(lastShown) + extra);
    }
    // A column is as wide as its widest text, within a limit (the tooltip shows a longer one whole);
    // the name column takes what is left.
    m_appliedLimit = contentLimit();
    for (int section = int(MeasureColumn::Nom) + 1; section < MeasureColumnCount; ++section) {
        const int content = std::min(
            section < int(m_contentWidths.size()) ? m_contentWidths[size_t(section)] : 0, m_appliedLimit);
        if (!m_grid->isColumnHidden(section) && content > header->sectionSize(section))
            header->resizeSection(section, content);
    }
    widenToBandCaptions();
    m_grid->setFooterVisible(m_document && m_analysisMode);
    m_grid->fitFirstColumn();
    m_grid->relayoutHeader();
}

} // namespace gx::ui
