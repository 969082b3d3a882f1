#pragma once

#include "document/projectdocument.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace gx
{
class TGxTavMesureImplantee;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

class MeasureGrid;
class MeasureGridModel;
class TfrmAjoutMesure;
class ThresholdBar;

// Step 2 ("lcTechnicalData"): every measure of every building in one grouped, banded grid, the
// commands that add, modify and delete measures, and the threshold bar. The grid follows the
// document's signals; the page only runs the commands and lays the columns out.
class MeasuresPage : public QWidget
{
    Q_OBJECT
public:
    // What "Ajouter" and "Modifier" run: the wizard's Afficher and Modifier unless replaced.
    struct MeasureEditor {
        std::function<TGxTavMesureImplantee *(ProjectDocument &, bool &multiple)> add;
        std::function<bool(ProjectDocument &, TGxTavSite &, TGxTavMesureImplantee &)> modify;
    };

    explicit MeasuresPage(QWidget *parent = nullptr);
    ~MeasuresPage() override;

    void setDocument(ProjectDocument *document);
    // The main window's page fills its grid when it is first shown with a project, not when the
    // project is given: a project of thousands of buildings opens on step 1 without building a grid
    // nobody looks at yet. Once filled, the grid follows the document's signals at once; until then
    // it is built from the project as it is when shown. Off by default (the page fills at once).
    void setFillWhenShown(bool on);
    void setAnalysisMode(bool on);
    // Null: "Ajouter" and "Modifier" cannot run.
    void setMeasureDialog(TfrmAjoutMesure *dialog);
    void setMeasureEditor(MeasureEditor editor);

    void addMeasure();
    void modifyMeasure();
    void removeMeasure();
    void expandAll();
    void collapseAll();

    bool canAdd() const;
    bool canModifyOrRemove() const;
    bool hasRows() const;
    // The tooltip of "Ajouter" and "Modifier": empty, or why they cannot run.
    QString measureCommandToolTip() const;

    ThresholdBar *thresholdBar() const { return m_threshold; }
    MeasureGrid *grid() const { return m_grid; }
    MeasureGridModel *gridModel() const { return m_model; }
    // The measure of the focused row; null on a group row or without a row.
    TGxTavMesureImplantee *currentMeasure() const;

protected:
    void showEvent(QShowEvent *event) override;
    // A wider page lets long texts (a power choice ends with its figure) show whole.
    void resizeEvent(QResizeEvent *event) override;

private:
    // Gives the grid's model the page's document (its rows built, its columns laid out).
    void fillGrid();
    // Shows the columns of the program, the analysis mode and the rows, and sizes the bands.
    void applyColumnLayout();
    // How wide a column may grow to show its widest text: a quarter of the grid, at least a fixed
    // width; a longer text is cut with "…" and shown whole in its tooltip.
    int contentLimit() const;
    // The widest text of each column among the measure rows from first to last under parent (all of
    // them below a group row); true when a column got wider.
    bool measureContent(const QModelIndex &parent, int first, int last);
    // Measure rows read for the widths after a reset: reading every cell of a large project would
    // double the grid's fill; a longer text further down widens its column when its row changes, and
    // its tooltip holds it whole. -1: no limit (rows inserted or changed).
    int m_rowsLeftToMeasure = -1;
    // A band is at least as wide as its caption (the information band has its own rule).
    void widenToBandCaptions();
    void spanGroupRows(const QModelIndex &parent, int first, int last, bool expand);
    void focusMeasure(const TGxTavMesureImplantee *measure);
    // After an addition or a modification the step-3 declaration no longer holds.
    TGxTavMesureImplantee *asOneStep(const QString &text,
                                     const std::function<TGxTavMesureImplantee *()> &entry);

    QPointer<ProjectDocument> m_document;
    MeasureGridModel *m_model;
    MeasureGrid *m_grid;
    ThresholdBar *m_threshold;
    MeasureEditor m_editor;
    bool m_analysisMode = false;
    bool m_fillWhenShown = false;
    // The document was given while the page was hidden and the grid waits to be shown.
    bool m_fillPending = false;
    std::vector<int> m_contentWidths;
    int m_appliedLimit = 0;           // the content limit the columns were laid out with
    QHash<QString, int> m_textWidths; // each distinct text is measured once
};

} // namespace gx::ui
