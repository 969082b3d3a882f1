#pragma once

#include <QString>
#include <QWidget>

namespace gx
{
class ProjectDocument;
class TGxTavProject;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

class TfrmDetailAppui;

// Position and label of the step-2 threshold bar.
struct ThresholdState {
    int percent = 0;
    QString label;
    bool alarm = false;
};

// Step 3: the validation tree, the support summary and the declaration.
class IncentivePage : public QWidget
{
    Q_OBJECT
public:
    explicit IncentivePage(QWidget *parent = nullptr);

    void setDocument(gx::ProjectDocument *document);
    void setAnalysisMode(bool on);
    void setBonificationDialog(gx::ui::TfrmDetailAppui *dialog);
    // Runs the validation, fills the tree and the summary.
    void enterStep(Qt::KeyboardModifiers modifiers);
    void addBonification();
    void modifyBonification();
    void removeBonification();
    bool canAddBonification() const;
    bool canModifyOrRemoveBonification() const;
    static ThresholdState thresholdState(const gx::TGxTavProject &project);

signals:
    void fieldRequested(gx::TGxTavSite *site, const QString &fieldObjectName);
    void measuresRequested();

private:
    gx::ProjectDocument *m_document = nullptr;
};

} // namespace gx::ui
