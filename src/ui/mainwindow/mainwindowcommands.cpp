// The tools of the window: reports, help, calculator, the analysis mode and its permission, and the
// edition switches of a development run.
#include "ui/mainwindow/mainwindow.h"

#include "ui/dialogs/reportviewer/frmhtmlreportview.h"
#include "ui/mainwindow/superuser.h"
#include "ui/pages/incentive/incentivepage.h"
#include "ui/pages/measures/measurespage.h"
#include "ui/ribbon/ribbonbar.h"

#include "core/app/gxapptav.h"
#include "core/project/project.h"
#include "core/report/report.h"
#include "core/validation/validationproblems.h"
#include "document/projectdocument.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QShortcut>
#include <QStackedWidget>

namespace gx::ui
{

void TfrmTavMain::showReport(bool saisie)
{
    if (!m_document || !m_document->project().IsSealed())
        return;
    QAction *action = saisie ? ActRappSaisie : ActRappSynthese;
    action->setEnabled(false);
    QStringList lines;
    try {
        // The validity decides whether support amounts are shown: the report sees the project as
        // step 3 would.
        BuildValidationProblems(m_document->project());
        lines = BuildReport(m_document->project(), saisie ? ReportKind::Saisie : ReportKind::Synthese,
                            FModeAnalyse);
    } catch (const std::exception &e) {
        m_app.ShowDialogError(QString::fromUtf8(e.what()));
        action->setEnabled(true);
        return;
    }
    if (!m_reportView)
        m_reportView = new TfrmHTMLReportView(this);
    const QString file = m_document->fileName();
    m_reportView->SetStartFolder(file.isEmpty() ? QString() : QFileInfo(file).absolutePath());
    m_reportView->ShowReport(
        saisie ? QStringLiteral("Rapport de saisie") : QStringLiteral("Rapport synthèse"), lines);
    action->setEnabled(true);
}

// The topic of the focused control or of its nearest parent that has one (the step pages have
// theirs); on the start page, the guide's first page.
void TfrmTavMain::showHelp()
{
    int topic = 0;
    for (QWidget *w = QApplication::focusWidget(); w && topic == 0; w = w->parentWidget())
        topic = w->property("helpContext").toInt();
    if (topic == 0 && m_pages->currentWidget() != lcFond)
        topic = m_pages->currentWidget()->property("helpContext").toInt();
    const bool shown = topic != 0 ? m_app.ShowHelp(topic) : m_app.ShowHelp(QString());
    // A help service that could not show the guide has told why (once): one message, not two.
    if (!shown && !m_app.HelpService())
        m_app.ShowDialogInformation(
            QStringLiteral("Le guide méthodologique n'est pas installé sur cet ordinateur."));
}

// The calculator setting, started detached; the application tells the user when there is none.
void TfrmTavMain::showCalculator()
{
    m_app.StartCalculator();
}

void TfrmTavMain::ApplyModeAnalyse()
{
    FModeAnalyse = FModeAnalyseAllowed && actModeAnalyse->isChecked();
    m_ribbon->setGroupVisible(m_grpValidation, FModeAnalyseAllowed);
    if (!hasStepPages())
        return;
    lcTechnicalData->setAnalysisMode(FModeAnalyse);
    lcIncentive->setAnalysisMode(FModeAnalyse);
}

// Under a debugger the analysis mode is on from the start; a permission kept in the user's settings
// decides otherwise.
void TfrmTavMain::readAnalysisPermission()
{
    FModeAnalyseAllowed = m_underDebugger;
    actModeAnalyse->setChecked(m_underDebugger);
    if (m_superUser->hasValue())
        FModeAnalyseAllowed = m_superUser->permits();
    ApplyModeAnalyse();
}

void TfrmTavMain::setSuperUserSwitch(std::unique_ptr<SuperUserSwitch> store)
{
    m_superUser = std::move(store);
    readAnalysisPermission();
}

void TfrmTavMain::LogoClicked(Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier)) !=
        (Qt::ControlModifier | Qt::ShiftModifier))
        return;
    FModeAnalyseAllowed = m_superUser->toggle();
    ApplyModeAnalyse();
}

void TfrmTavMain::installEditionShortcuts()
{
    // A development run only: the three editions from one build.
    if (!m_underDebugger)
        return;
    const struct {
        Qt::Key key;
        TGxAppTavProgrammeMode mode;
    } switches[] = {{Qt::Key_A, TGxAppTavProgrammeMode::TAV},
                    {Qt::Key_B, TGxAppTavProgrammeMode::MEL},
                    {Qt::Key_I, TGxAppTavProgrammeMode::ORN}};
    for (const auto &s : switches) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | s.key), this);
        const int mode = static_cast<int>(s.mode);
        connect(shortcut, &QShortcut::activated, this, [this, mode] { switchEdition(mode); });
    }
}

void TfrmTavMain::switchEdition(int mode)
{
    m_app.SetProgrammeMode(static_cast<TGxAppTavProgrammeMode>(mode));
    loadEditionPictures();
    if (hasStepPages())
        applyStepHelpTopics();
    UpdateCaption();
}

} // namespace gx::ui
