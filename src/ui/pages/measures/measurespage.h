#pragma once

#include <QWidget>

namespace gx
{
class ProjectDocument;
}

namespace gx::ui
{

class TfrmAjoutMesure;
class ThresholdBar;

// Step 2: the measure grid of every building and the threshold bar.
class MeasuresPage : public QWidget
{
    Q_OBJECT
public:
    explicit MeasuresPage(QWidget *parent = nullptr);

    void setDocument(gx::ProjectDocument *document);
    void setAnalysisMode(bool on);
    // Null: "Ajouter" and "Modifier" cannot run.
    void setMeasureDialog(gx::ui::TfrmAjoutMesure *dialog);
    void addMeasure();
    void modifyMeasure();
    void removeMeasure();
    void expandAll();
    void collapseAll();
    bool canAdd() const;
    bool canModifyOrRemove() const;
    bool hasRows() const;
    ThresholdBar *thresholdBar() const;

private:
    gx::ProjectDocument *m_document = nullptr;
    ThresholdBar *m_thresholdBar;
};

} // namespace gx::ui
