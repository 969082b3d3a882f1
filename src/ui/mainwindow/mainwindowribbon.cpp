// The window's commands and the ribbon that shows them.
#include "ui/mainwindow/mainwindow.h"

#include "ui/app/gatheringdialogservice.h"
#include "ui/pages/incentive/incentivepage.h"
#include "ui/pages/measures/measurespage.h"
#include "ui/resources/resources.h"
#include "ui/ribbon/ribbonbar.h"
#include "ui/ribbon/ribbongroup.h"

#include "core/app/gxapptav.h"
#include "document/projectdocument.h"

#include <QAction>
#include <QActionGroup>
#include <QToolButton>
#include <QUndoStack>

namespace gx::ui
{

// Builds the window's commands as QActions and lays out most of them in a ribbon of groups. Each
// action made here runs its handler through runCommand, which wraps it in a message-gathering
// scope and then clears the flag that stops a second save question. The handlers capture only the
// window and look up pages and the document when triggered, so both may change after the actions
// exist. The actions must be created before the ribbon, which takes their pointers. Undo and redo
// follow the history of the open document, and a window without one leaves them disabled.
QAction *TfrmTavMain::makeAction(const QString &name, const QString &text, const QString &icon,
                                 const std::function<void()> &handler)
{
    auto *action = new QAction(text, this);
    // The object name can differ from the member's name: actUndo is registered as "actAnnuler" and
    // actRedo as "actRetablir", so a lookup by name must use these strings.
    action->setObjectName(name);
    // Buttons show the whole caption, "Ouvrir..." included (Qt drops a trailing ellipsis otherwise).
    action->setIconText(text);
    if (!icon.isEmpty())
        action->setIcon(mainIcon(icon));
    // Calling an empty std::function would throw, so an action made without a handler is left
    // unconnected. The lambda keeps its own copy of the handler, because the reference passed in
    // ends with this call.
    if (handler)
        connect(action, &QAction::triggered, this, [this, handler] { runCommand(handler); });
    // Shortcuts work wherever the focus is in the window, the file view included.
    action->setShortcutContext(Qt::WindowShortcut);
    // Qt serves an action's shortcut only once the action belongs to a widget. Adding it to the
    // window keeps Ctrl+S alive although buildRibbon places no save button.
    addAction(action);
    return action;
}

// One command: the messages it raises reach the user once at its end, and the commands' enabling
// is looked at again afterwards.
void TfrmTavMain::runCommand(const std::function<void()> &handler)
{
    {
        // The inner braces end this scope before the lines below run. OpenProjectFile and
        // closeEvent open a scope of their own because they can also be reached without passing
        // here, from the command line or the window's close button.
        GatheringDialogService::Scope gathering(m_app.MorvDlg().get());
        handler();
    }
    // Answering No in AskSaveChanges sets this flag so that one command asks once:
    // OpenProjectACTExecute asks, then OpenProjectFile asks again and gets true at once. Left set,
    // it would let the next command drop later changes without a question.
    m_changesDiscarded = false;
    scheduleIdleUpdate();
}

void TfrmTavMain::createActions()
{
    actEtape1 = makeAction(QStringLiteral("actEtape1"), QStringLiteral("Étape 1"), QStringLiteral("step1"),
                           [this] { actEtape1Execute(); });
    actEtape2 = makeAction(QStringLiteral("actEtape2"), QStringLiteral("Étape 2"), QStringLiteral("step2"),
                           [this] { actEtape2Execute(); });
    actEtape3 = makeAction(QStringLiteral("actEtape3"), QStringLiteral("Étape 3"), QStringLiteral("step3"),
                           [this] { actEtape3Execute(); });
    actEtape1->setToolTip(QStringLiteral("Étape 1 : le projet et ses bâtiments"));
    actEtape2->setToolTip(QStringLiteral("Étape 2 : les mesures de chaque bâtiment"));
    actEtape3->setToolTip(QStringLiteral("Étape 3 : la validation et le sommaire de l’appui"));
    m_steps = new QActionGroup(this);
    for (QAction *step : {actEtape1, actEtape2, actEtape3}) {
        step->setCheckable(true);
        m_steps->addAction(step);
    }

    actMesureAjout = makeAction(QStringLiteral("actMesureAjout"), QStringLiteral("Ajouter"),
                                QStringLiteral("add"), [this] { lcTechnicalData->addMeasure(); });
    actMesureSupprimer = makeAction(QStringLiteral("actMesureSupprimer"), QStringLiteral("Supprimer"),
                                    QStringLiteral("remove"), [this] { lcTechnicalData->removeMeasure(); });
    actMesureModifier = makeAction(QStringLiteral("actMesureModifier"), QStringLiteral("Modifier"),
                                   QStringLiteral("modify"), [this] { lcTechnicalData->modifyMeasure(); });
    actMesureImporter =
        makeAction(QStringLiteral("actMesureImporter"), QStringLiteral("Importer un inventaire"),
                   QStringLiteral("open"), [this] { importInventory(); });
    // The ribbon's button says "Importer" beside "Ajouter", so that the group fits the smallest window.
    actMesureImporter->setIconText(QStringLiteral("Importer"));
    actMesureImporter->setToolTip(
        QStringLiteral("Ajouter les mesures d’un inventaire (CSV, classeur .xlsx ou .ods)"));
    actBonificationAjout = makeAction(QStringLiteral("actBonificationAjout"), QStringLiteral("Ajouter"),
                                      QStringLiteral("add"), [this] { lcIncentive->addBonification(); });
    actBonificationSupprimer =
        makeAction(QStringLiteral("actBonificationSupprimer"), QStringLiteral("Supprimer"),
                   QStringLiteral("remove"), [this] { lcIncentive->removeBonification(); });
    actBonificationModifier =
        makeAction(QStringLiteral("actBonificationModifier"), QStringLiteral("Modifier"),
                   QStringLiteral("modify"), [this] { lcIncentive->modifyBonification(); });

    ActRappSaisie = makeAction(QStringLiteral("ActRappSaisie"), QStringLiteral("Rapport de saisie"),
                               QStringLiteral("report-input"), [this] { showReport(true); });
    ActRappSynthese = makeAction(QStringLiteral("ActRappSynthese"), QStringLiteral("Rapport synthèse"),
                                 QStringLiteral("report-summary"), [this] { showReport(false); });
    mnuAide1 = makeAction(QStringLiteral("mnuAide1"), QStringLiteral("Guide méthodologique"),
                          QStringLiteral("help"), [this] { showHelp(); });
    mnuAide1->setShortcut(Qt::Key_F1);
    actShowCalculator = makeAction(QStringLiteral("actShowCalculator"), QStringLiteral("Calculatrice"),
                                   QStringLiteral("calculator"), [this] { showCalculator(); });
    actShowCalculator->setShortcut(Qt::Key_F8);

    actGrilleExpandAll = makeAction(QStringLiteral("actGrilleExpandAll"), QStringLiteral("Tout développer"),
                                    QStringLiteral("expand"), [this] { lcTechnicalData->expandAll(); });
    actGrilleCollapseAll = makeAction(QStringLiteral("actGrilleCollapseAll"), QStringLiteral("Tout réduire"),
                                      QStringLiteral("collapse"), [this] { lcTechnicalData->collapseAll(); });
    actModeAnalyse = makeAction(QStringLiteral("actModeAnalyse"), QStringLiteral("Mode Analyse"),
                                QStringLiteral("analysis"), [this] { ApplyModeAnalyse(); });
    actModeAnalyse->setCheckable(true);

    SaveProjectACT = makeAction(QStringLiteral("SaveProjectACT"), QStringLiteral("Enregistrer"),
                                QStringLiteral("save"), [this] {
                                    SaveProject(false);
                                    hideFileView();
                                });
    SaveProjectACT->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveProjectACT->setToolTip(QStringLiteral("Enregistrer le projet courant"));
    SaveAsProjectACT = makeAction(QStringLiteral("SaveAsProjectACT"), QStringLiteral("Enregistrer sous..."),
                                  QStringLiteral("saveas"), [this] {
                                      SaveProject(true);
                                      hideFileView();
                                  });
    SaveAsProjectACT->setShortcut(Qt::Key_F12);
    SaveAsProjectACT->setToolTip(QStringLiteral("Enregistrer le projet courant sous un autre nom"));
    OpenProjectACT = makeAction(QStringLiteral("OpenProjectACT"), QStringLiteral("Ouvrir..."),
                                QStringLiteral("open"), [this] { OpenProjectACTExecute(); });
    OpenProjectACT->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // The product's own tooltip, spelling included.
    OpenProjectACT->setToolTip(QStringLiteral("Ouvrir un porjet"));
    mnuFermer1 =
        makeAction(QStringLiteral("mnuFermer1"), QStringLiteral("Fermer"), QStringLiteral("close"), [this] {
            CloseFile(true, false);
            UpdateStatusBar(QString());
            UpdateCaption();
            if (!m_document)
                hideFileView();
        });
    mnuQuit = makeAction(QStringLiteral("mnuQuit"), QStringLiteral("Quitter"), QStringLiteral("quit"),
                         [this] { close(); });

    actUndo =
        makeAction(QStringLiteral("actAnnuler"), QStringLiteral("Annuler"), QStringLiteral("undo"), [this] {
            if (m_document)
                m_document->undoStack()->undo();
        });
    actUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actRedo =
        makeAction(QStringLiteral("actRetablir"), QStringLiteral("Rétablir"), QStringLiteral("redo"), [this] {
            if (m_document)
                m_document->undoStack()->redo();
        });
    actRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    updateUndoActions();
}

// The groups are kept in members because their visibility can change later: ApplyModeAnalyse needs
// m_grpValidation and m_ribbon to exist.
void TfrmTavMain::buildRibbon()
{
    m_ribbon = new RibbonBar(this);
    m_ribbon->setApplicationButtonText(QStringLiteral("Fichier"));
    m_ribbon->applicationButton()->setToolTip(QStringLiteral("Nouveau projet, ouvrir, enregistrer, fermer"));
    connect(m_ribbon, &RibbonBar::applicationButtonClicked, this, &TfrmTavMain::showFileView);
    m_ribbon->addQuickAccessAction(actUndo);
    m_ribbon->addQuickAccessAction(actRedo);
    m_ribbon->addTab(QStringLiteral("Projet"));

    m_grpEtape = m_ribbon->addGroup(QStringLiteral("grpEtape"), QStringLiteral("Étape"));
    for (QAction *step : {actEtape1, actEtape2, actEtape3})
        m_grpEtape->addLargeAction(step, 48);
    m_grpMesures = m_ribbon->addGroup(QStringLiteral("grpMesures"), QStringLiteral("Mesures"));
    for (QAction *a : {actMesureAjout, actMesureSupprimer, actMesureModifier, actMesureImporter})
        m_grpMesures->addLargeAction(a);
    m_grpBonification = m_ribbon->addGroup(QStringLiteral("grpBonification"),
                                           QStringLiteral("Bonification du montant unitaire"));
    for (QAction *a : {actBonificationAjout, actBonificationSupprimer, actBonificationModifier})
        m_grpBonification->addLargeAction(a);
    m_grpOutils = m_ribbon->addGroup(QStringLiteral("grpOutils"), QStringLiteral("Outils"));
    for (QAction *a : {ActRappSaisie, ActRappSynthese, mnuAide1, actShowCalculator})
        m_grpOutils->addLargeAction(a);
    m_grpAffichage =
        m_ribbon->addGroup(QStringLiteral("grpAffichageMesures"), QStringLiteral("Affichage des mesures"));
    for (QAction *a : {actGrilleExpandAll, actGrilleCollapseAll})
        m_grpAffichage->addLargeAction(a);
    // This group shows only while the analysis mode is permitted. The permission and the button's
    // check are separate: with permission but no check, the group is visible and the mode is off.
    m_grpValidation = m_ribbon->addGroup(QStringLiteral("grpValidation"), QStringLiteral("Validation"));
    m_grpValidation->addLargeAction(actModeAnalyse);
}

// The quick-access buttons follow the document's history and name the step they would undo or redo.
void TfrmTavMain::updateUndoActions()
{
    // The stack is null without a document. Both flags are then false, and the && in the tooltips
    // below keeps the null pointer from being used.
    QUndoStack *stack = m_document ? m_document->undoStack() : nullptr;
    const bool canUndo = stack && stack->canUndo();
    const bool canRedo = stack && stack->canRedo();
    actUndo->setEnabled(canUndo);
    actRedo->setEnabled(canRedo);
    // A step's own text follows the colon: a step named "X" gives "Annuler : X". A step without
    // text, or no step at all, gives plain "Annuler".
    actUndo->setToolTip(canUndo && !stack->undoText().isEmpty()
                            ? QStringLiteral("Annuler : %1").arg(stack->undoText())
                            : QStringLiteral("Annuler"));
    actRedo->setToolTip(canRedo && !stack->redoText().isEmpty()
                            ? QStringLiteral("Rétablir : %1").arg(stack->redoText())
                            : QStringLiteral("Rétablir"));
}

} // namespace gx::ui
