#pragma once

#include "ui/pages/incentive/thresholdstate.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QTableView;
class QToolButton;
class QTreeView;

namespace gx
{
class ProjectDocument;
class TGxTavProject;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

class SupportSummaryModel;
class TfrmDetailAppui;
class TfrmValidation;
class ValidationTreeModel;

// Step 3 (`lcIncentive`): whether the request can be handed in. The validation tree lists every
// missing datum and failed rule (a double-click leads to the field, the step or the rule's detail),
// the summary grid gives each building's savings and support, and the totals appear once the
// project is admissible, valid and declared. For the custom part it also sets each building's
// bonification. Totals follow the document's signals; the tree is rebuilt on entering the step.
class IncentivePage : public QWidget
{
    Q_OBJECT
public:
    explicit IncentivePage(QWidget *parent = nullptr);
    ~IncentivePage() override;

    void setDocument(gx::ProjectDocument *document);
    void setAnalysisMode(bool on);
    void setBonificationDialog(gx::ui::TfrmDetailAppui *dialog);
    // Runs the validation (Shift keeps the correct nodes, Ctrl expands the tree) and refreshes the
    // summary.
    void enterStep(Qt::KeyboardModifiers modifiers);

    void addBonification();
    void modifyBonification();
    void removeBonification();
    bool canAddBonification() const;
    bool canModifyOrRemoveBonification() const;

    static ThresholdState thresholdState(const gx::TGxTavProject &project);

    // Whether the support totals are shown (admissible, valid and declared).
    bool totalsShown() const { return m_totalsShown; }

signals:
    void fieldRequested(gx::TGxTavSite *site, const QString &fieldObjectName);
    void measuresRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The name column's width: what the other columns leave of the table, at least a readable part.
    void fitNameColumn();
    void BuildValidationTree(Qt::KeyboardModifiers modifiers);
    void RefreshSupportSummary();
    void FillSummaryGrid();
    void updateColumns();
    void tvValidationDblClick(const QModelIndex &index);
    void chkConfirmedByUserClick(bool checked);
    void ShowMessageValidation();
    void showDeclaration(bool declared);
    gx::TGxTavSite *selectedSite() const;
    bool bonificationApplies() const;
    void editBonification();
    TfrmValidation &validationDialog();

    gx::ProjectDocument *m_document = nullptr;
    TfrmDetailAppui *m_bonificationDialog = nullptr;
    TfrmValidation *m_validationDialog = nullptr;
    bool m_analysisMode = false;
    bool m_totalsShown = false;

    ValidationTreeModel *m_treeModel;
    SupportSummaryModel *m_summaryModel;
    QTreeView *m_tree;
    QLabel *m_validationPicture;
    QTableView *m_summary;
    QLabel *m_declarationPicture;
    QCheckBox *m_declaration;
    QLabel *m_declarationText;
    QGroupBox *m_appuiGroup;
    QLabel *m_appuiTotal;
    QToolButton *m_appuiInfo;
    QGroupBox *m_economiesGroup;
    QLabel *m_economiesTotal;
    QToolButton *m_economiesInfo;
};

} // namespace gx::ui
