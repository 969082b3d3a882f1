#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QTableView;

namespace gx
{
class TGxTavValidationInfoWithInfo;
}

namespace gx::ui
{

class ValidationDetailModel;

// The detail of a failed rule: what was found, and the measures or categories over their limit.
// Created once and reused; each call refills it.
class TfrmValidation : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmValidation(QWidget *parent = nullptr);

    // Shows the result modally; the result must outlive the call.
    void Afficher(const gx::TGxTavValidationInfoWithInfo &xValid);
    // Fills the dialog without showing it (Afficher's first half).
    void fill(const gx::TGxTavValidationInfoWithInfo &xValid);

private:
    ValidationDetailModel *m_model;
    QLabel *m_problem;
    QGroupBox *m_solutionGroup;
    QLabel *m_solution;
    QTableView *m_grid;
};

} // namespace gx::ui
