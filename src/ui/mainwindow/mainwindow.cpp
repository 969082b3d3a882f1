#include "ui/mainwindow/mainwindow.h"

#include "ui/mainwindow/fileview.h"
#include "ui/mainwindow/newprojectpage.h"
#include "ui/mainwindow/recentprojects.h"
#include "ui/mainwindow/recoverykeeper.h"
#include "ui/mainwindow/statuspanels.h"
#include "ui/mainwindow/superuser.h"
#include "ui/mainwindow/svgpicture.h"
#include "ui/ribbon/ribbonbar.h"
#include <QToolButton>

#include "ui/dialogs/ajoutmesure/frmajoutmesure.h"
#include "ui/dialogs/detailappui/frmdetailappui.h"
#include "ui/pages/incentive/incentivepage.h"
#include "ui/pages/measures/measurespage.h"
#include "ui/pages/measures/thresholdbar.h"
#include "ui/pages/sites/sitespage.h"
#include "ui/resources/resources.h"

#include "core/app/gxapptav.h"
#include "core/file/projectlock.h"
#include "core/project/project.h"
#include "core/project/projectfingerprint.h"
#include "document/projectdocument.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{

// Holds the application's display counter while the window copies the project into its controls.
class DisplayingDataGuard
{
public:
    explicit DisplayingDataGuard(TGxAppTav &app) : m_app(app) { m_app.SetDisplayingData(true); }
    ~DisplayingDataGuard() { m_app.SetDisplayingData(false); }
    DisplayingDataGuard(const DisplayingDataGuard &) = delete;
    DisplayingDataGuard &operator=(const DisplayingDataGuard &) = delete;

private:
    TGxAppTav &m_app;
};

// Help topics of the three step pages, by edition.
struct StepTopics {
    int sites, measures, incentive;
};

} // namespace

TfrmTavMain::TfrmTavMain(TGxAppTav &app, QWidget *parent)
    : QMainWindow(parent), m_app(app), m_idleTimer(new QTimer(this))
{
    initMainResources();
    setObjectName(QStringLiteral("frmTavMain"));
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(0);
    connect(m_idleTimer, &QTimer::timeout, this, &TfrmTavMain::onIdle);

    createActions();
    buildPages();
    buildRibbon();

    auto *work = new QWidget(this);
    m_workArea = work;
    auto *workLayout = new QVBoxLayout(work);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->setSpacing(0);
    workLayout->addWidget(m_ribbon);
    workLayout->addWidget(m_pages, 1);

    m_frame = new QStackedWidget(this);
    m_frame->addWidget(work);
    setCentralWidget(m_frame);

    m_status = new StatusPanels(statusBar());
    statusBar()->setObjectName(QStringLiteral("dxRibbonStatusBar1"));
    setUpRecovery();
    setUpFileWatch();

    // FormCreate: the edition's pictures and help topics, the analysis permission, the size.
    loadEditionPictures();
    m_underDebugger = RunsUnderDebugger();
    m_superUser = std::make_unique<SuperUserSwitch>();
    m_recentProjects = std::make_unique<RecentProjects>();
    readAnalysisPermission();
    installEditionShortcuts();
    installStandardShortcuts();
    setAcceptDrops(true);

    m_app.SetUnitMode(TGxMeasuringUnitsMode::gmumMetric);
    fitToScreen();
    // The window sees the keys before its controls (and every input event, to update its commands
    // once the interface is idle again).
    qApp->installEventFilter(this);

    ShowPage(lcFond);
    UpdateCaption();
    UpdateStatusBar(QString());
    updateActions();
}

TfrmTavMain::~TfrmTavMain()
{
    qApp->removeEventFilter(this);
    // The pages let the document go first, and its history no longer reaches the window.
    setDocument(nullptr);
}

void TfrmTavMain::buildPages()
{
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("lcMain"));

    lcFond = new QWidget(m_pages);
    lcFond->setObjectName(QStringLiteral("lcFond"));
    auto *fondLayout = new QVBoxLayout(lcFond);
    fondLayout->setContentsMargins(40, 30, 40, 20);
    m_startPicture = new SvgPicture(lcFond);
    m_startPicture->setObjectName(QStringLiteral("imgFondEdition"));
    m_startPicture->setAccessibleName(QStringLiteral("Image de l'édition"));
    fondLayout->addWidget(m_startPicture, 1);
    auto *logo = new SvgPicture(lcFond);
    logo->setObjectName(QStringLiteral("imgFondLogo"));
    logo->setAccessibleName(QStringLiteral("Logo"));
    logo->load(mainPicturePath(QStringLiteral("logo")));
    logo->setFixedHeight(72);
    fondLayout->addWidget(logo);

    m_pages->addWidget(lcFond);
}

// The three step pages and their dialogs are not needed for the start page: they are built right
// after it is first painted, or when the first project comes to the window if that is sooner.
void TfrmTavMain::ensureStepPages()
{
    if (lcSites)
        return;
    lcSites = new SitesPage(m_pages);
    lcTechnicalData = new MeasuresPage(m_pages);
    lcIncentive = new IncentivePage(m_pages);
    // Step 2's grid is built when the step is first shown: an opening shows step 1.
    lcTechnicalData->setFillWhenShown(true);
    for (QWidget *page : {static_cast<QWidget *>(lcSites), static_cast<QWidget *>(lcTechnicalData),
                          static_cast<QWidget *>(lcIncentive)})
        m_pages->addWidget(page);

    // The dialogs live as long as the window and are refilled at each call.
    m_measureDialog = new TfrmAjoutMesure(this);
    m_bonificationDialog = new TfrmDetailAppui(this);
    lcTechnicalData->setMeasureDialog(m_measureDialog);
    lcIncentive->setBonificationDialog(m_bonificationDialog);

    connect(lcIncentive, &IncentivePage::fieldRequested, this,
            [this](TGxTavSite *site, const QString &field) { showSiteField(site, field); });
    connect(lcIncentive, &IncentivePage::measuresRequested, this, [this] {
        checkStep(actEtape2);
        ShowPage(lcTechnicalData);
    });
    applyStepHelpTopics();
    ApplyModeAnalyse();
    installGridKeys();
}

// The file view (the "Fichier" button's pages) is built the first time it is shown, or in the idle
// moment after the start page is first painted.
void TfrmTavMain::ensureFileView()
{
    if (m_fileView)
        return;
    m_fileView = new FileView({SaveProjectACT, SaveAsProjectACT, OpenProjectACT, mnuFermer1, mnuQuit}, this);
    m_fileView->setVersion(m_app.VersionsInfo().Application().VersionNoMMRB());
    showAboutFacts();
    const TMorvOptions *config = m_app.ConfigOptions();
    m_fileView->setProgramsAddress(
        config ? config->GetParamValue(QStringLiteral("PROGRAMMES_EE_URL"), QString()) : QString());
    connect(m_fileView, &FileView::backRequested, this, &TfrmTavMain::hideFileView);
    connect(m_fileView, &FileView::logoClicked, this, &TfrmTavMain::LogoClicked);
    connect(m_fileView->newProjectPage(), &NewProjectPage::createRequested, this,
            [this] { runCommand([this] { actNewProjCreateExecute(); }); });
    connect(m_fileView, &FileView::recentProjectRequested, this, [this](const QString &file) {
        runCommand([this, file] {
            if (OpenProjectFile(file))
                hideFileView();
        });
    });
    m_fileView->setEditionPicture(m_editionPicture);
    m_frame->addWidget(m_fileView);
}

void TfrmTavMain::buildDeferredParts()
{
    ensureStepPages();
    ensureFileView();
}

bool TfrmTavMain::hasStepPages() const
{
    return lcSites != nullptr;
}

QWidget *TfrmTavMain::currentPage() const
{
    return m_pages->currentWidget();
}

void TfrmTavMain::loadEditionPictures()
{
    const EditionInfo edition = m_app.Edition();
    QByteArray svg;
    if (!edition.pictureResource.isEmpty()) {
        try {
            m_app.LoadRessource(svg, edition.pictureResource,
                                edition.pictureResource + QStringLiteral(".svg"));
        } catch (const std::exception &) {
            svg.clear(); // the picture stored in the window stands in
        }
    }
    if (svg.isEmpty()) {
        QFile stored(mainPicturePath(QStringLiteral("edition-tav")));
        if (stored.open(QIODevice::ReadOnly))
            svg = stored.readAll();
    }
    m_startPicture->loadData(svg);
    m_editionPicture = svg;
    if (m_fileView)
        m_fileView->setEditionPicture(svg);
}

void TfrmTavMain::applyStepHelpTopics()
{
    const StepTopics topics = m_app.ProgrammeMode() == TGxAppTavProgrammeMode::ORN
                                  ? StepTopics{10605, 10684, 10687}
                                  : StepTopics{10340, 10354, 10377};
    lcSites->setProperty("helpContext", topics.sites);
    lcTechnicalData->setProperty("helpContext", topics.measures);
    lcIncentive->setProperty("helpContext", topics.incentive);
}

void TfrmTavMain::ShowPage(QWidget *page)
{
    m_pages->setCurrentWidget(page);
    const bool measures = page == lcTechnicalData;
    m_ribbon->setGroupVisible(m_grpMesures, measures);
    m_ribbon->setGroupVisible(m_grpAffichage, measures);
    m_ribbon->setGroupVisible(m_grpBonification,
                              page == lcIncentive && m_document && m_document->project().GxProg() == 3);
    if (page == lcSites && m_document && !lcSites->currentSite() && !m_document->project().Sites().empty())
        lcSites->selectSite(m_document->project().Sites().front().get());
    scheduleIdleUpdate();
}

void TfrmTavMain::uncheckSteps()
{
    const auto policy = m_steps->exclusionPolicy();
    m_steps->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction *step : m_steps->actions())
        step->setChecked(false);
    m_steps->setExclusionPolicy(policy);
}

void TfrmTavMain::setDocument(std::unique_ptr<ProjectDocument> document)
{
    // A window with a project always has its step pages (the commands' enabling reads them).
    if (document)
        ensureStepPages();
    detachPages();
    // The history going away with its document must not reach the window any more.
    if (m_document) {
        m_document->undoStack()->disconnect(this);
        m_document->disconnect(this);
    }
    // The copy and the lock of the project let go go with it (a caller that opened a file with its
    // lock hands the lock over afterwards).
    m_recovery->watch(document.get());
    m_projectLock.reset();
    m_document = std::move(document);
    watchProjectFile();
    if (!m_document) {
        updateUndoActions();
        return;
    }
    ProjectDocument *doc = m_document.get();
    connect(doc, &ProjectDocument::modifiedChanged, this, &TfrmTavMain::MarkModified);
    connect(doc, &ProjectDocument::noDossierChanged, this, &TfrmTavMain::UpdateCaption);
    connect(doc, &ProjectDocument::resultsChanged, this, &TfrmTavMain::refreshThreshold);
    connect(doc, &ProjectDocument::sealed, this, &TfrmTavMain::scheduleIdleUpdate);
    QUndoStack *stack = doc->undoStack();
    // Every step done or undone is a change the user sees in the status bar, even when the project
    // was already modified.
    connect(stack, &QUndoStack::indexChanged, this, [this] {
        m_changesDiscarded = false;
        updateUndoActions();
        MarkModified(m_document->isModified());
    });
    connect(stack, &QUndoStack::cleanChanged, this, &TfrmTavMain::updateUndoActions);
    updateUndoActions();
}

void TfrmTavMain::detachPages()
{
    if (!hasStepPages())
        return;
    lcSites->setDocument(nullptr);
    lcTechnicalData->setDocument(nullptr);
    lcIncentive->setDocument(nullptr);
}

void TfrmTavMain::DisplayNewProject()
{
    DisplayingDataGuard displaying(m_app);
    // The pages lay out their program's columns from the document they are given.
    lcSites->setDocument(m_document.get());
    lcTechnicalData->setDocument(m_document.get());
    lcIncentive->setDocument(m_document.get());
    checkStep(actEtape1);
    ShowPage(lcSites);
    UpdateCaption();
    UpdateStatusBar(QString());
    ApplyModeAnalyse();
}

void TfrmTavMain::MarkModified(bool modified)
{
    if (m_app.DisplayingData())
        return;
    m_status->setState(modified ? QStringLiteral("Données modifiées") : QString());
    markUnsavedInCaption();
    scheduleIdleUpdate();
}

void TfrmTavMain::refreshThreshold()
{
    if (!m_document || !hasStepPages())
        return;
    const ThresholdState state = IncentivePage::thresholdState(m_document->project());
    lcTechnicalData->thresholdBar()->setState(state.percent, state.label, state.alarm);
}

void TfrmTavMain::scheduleIdleUpdate()
{
    if (!m_idleTimer->isActive())
        m_idleTimer->start();
}

void TfrmTavMain::onIdle()
{
    if (m_CtrlToActivate) {
        QWidget *control = m_CtrlToActivate;
        m_CtrlToActivate = nullptr;
        FocusControlDeep(control);
    }
    updateActions();
}

void TfrmTavMain::updateActions()
{
    const bool open = m_document != nullptr;
    const bool sealed = open && m_document->project().IsSealed();
    // Another program has the project open: nothing here may change it, but it may be saved elsewhere.
    const bool writable = open && !m_document->isReadOnly();
    actEtape1->setEnabled(open);
    actEtape2->setEnabled(open);
    actEtape3->setEnabled(sealed);
    ActRappSaisie->setEnabled(sealed);
    ActRappSynthese->setEnabled(sealed);
    SaveProjectACT->setEnabled(writable && m_document->isModified());
    SaveAsProjectACT->setEnabled(open);
    mnuFermer1->setEnabled(open);
    actMesureAjout->setEnabled(writable && lcTechnicalData->canAdd());
    actMesureModifier->setEnabled(writable && lcTechnicalData->canModifyOrRemove());
    actMesureSupprimer->setEnabled(writable && lcTechnicalData->canModifyOrRemove());
    // The import adds measures as the wizard does: wherever "Ajouter" may run, so may it.
    actMesureImporter->setEnabled(writable && lcTechnicalData->canAdd());
    actGrilleExpandAll->setEnabled(open && lcTechnicalData->hasRows());
    actGrilleCollapseAll->setEnabled(open && lcTechnicalData->hasRows());
    actBonificationAjout->setEnabled(writable && lcIncentive->canAddBonification());
    actBonificationModifier->setEnabled(writable && lcIncentive->canModifyOrRemoveBonification());
    actBonificationSupprimer->setEnabled(writable && lcIncentive->canModifyOrRemoveBonification());
    if (open)
        lcSites->applySealedLook();
}

bool TfrmTavMain::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        scheduleIdleUpdate();
        break;
    case QEvent::Paint:
        // Once the start page is on screen, the step pages and the file view are built in the next
        // idle moment, so that the first project or the first click on "Fichier" finds them ready.
        if (watched == lcFond && !m_deferredPartsScheduled) {
            m_deferredPartsScheduled = true;
            QTimer::singleShot(0, this, [this] {
                emit startPageShown();
                buildDeferredParts();
            });
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmTavMain::showFileView()
{
    ensureFileView();
    // The page the user needs: "Info" about the open project, else a new one.
    m_fileView->newProjectPage()->reset(m_app.ProgrammeMode());
    m_fileView->setFingerprint(m_document ? ProjectFingerprint(m_document->project()) : QString());
    if (m_document)
        m_fileView->showInfoPage();
    else
        m_fileView->showNewProjectPage();
    showRecentProjects();
    showProjectVersions();
    updateActions();
    m_frame->setCurrentWidget(m_fileView);
    m_fileView->focusPageButton();
}

void TfrmTavMain::hideFileView()
{
    const bool wasShown = fileViewShown();
    m_frame->setCurrentWidget(m_workArea);
    // Back where the person came from, rather than nowhere.
    if (wasShown && !m_pages->isAncestorOf(QApplication::focusWidget()))
        m_ribbon->applicationButton()->setFocus(Qt::OtherFocusReason);
}

bool TfrmTavMain::fileViewShown() const
{
    return m_fileView && m_frame->currentWidget() == m_fileView;
}

} // namespace gx::ui
