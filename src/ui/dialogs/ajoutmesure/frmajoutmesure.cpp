#include "ui/dialogs/ajoutmesure/frmajoutmesure.h"

#include "core/app/gxapptav.h"
#include "core/catalogue/catalogue.h"
#include "core/project/mesureimplantee.h"
#include "core/project/project.h"
#include "core/project/refusal.h"
#include "core/project/site.h"
#include "document/projectdocument.h"
#include "ui/dialogs/ajoutmesure/autrepage.h"
#include "ui/dialogs/ajoutmesure/buildingpage.h"
#include "ui/dialogs/ajoutmesure/selectionpage.h"
#include "ui/dialogs/ajoutmesure/standardpage.h"
#include "ui/dialogs/ajoutmesure/virampage.h"
#include "ui/dialogs/ajoutmesure/wizardsupport.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace gx::ui
{

namespace
{

Q_LOGGING_CATEGORY(lcWizard, "gx.ui.ajoutmesure", QtInfoMsg)

const QString TitleBuilding = QStringLiteral("Assistant - sélection d’un bâtiment");
const QString TitleSelection = QStringLiteral("Assistant - sélection d’une mesure");
const QString TitleData = QStringLiteral("Assistant - données sur la mesure");
const QString ErrorMessage = QStringLiteral("Error Message");

// Indexed by page number for the log, so the order must be that of the pages added to pcWiz.
const char *const PageCaptions[] = {"Sélection du/des bâtiments", "Sélection de la mesure", "Mesure Standard",
                                    "Mesure Autre", "Mesure Viram"};

QPushButton *navigationButton(const QString &name, const QString &caption, QAction *action, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Without this, Enter in an entry field could press a navigation button, as a dialog's push
    // buttons are auto-default.
    button->setAutoDefault(false);
    button->setMinimumWidth(104);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    return button;
}

} // namespace

TfrmAjoutMesure::TfrmAjoutMesure(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAjoutMesure"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(731, 484);
    setModal(true);
    SetHelpContext(this, CurrentHelpContexts().wizard);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnlHeader"));
    header->setAutoFillBackground(true);
    QPalette headerPalette = header->palette();
    headerPalette.setColor(QPalette::Window, headerPalette.color(QPalette::Base));
    header->setPalette(headerPalette);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(16, 10, 16, 10);
    lblHeader = new QLabel(header);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setTextFormat(Qt::PlainText);
    lblHeader->setWordWrap(true);
    QFont headerFont = lblHeader->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.15);
    lblHeader->setFont(headerFont);
    lblHeader->setMinimumHeight(28);
    headerLayout->addWidget(lblHeader);
    layout->addWidget(header);
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);

    pcWiz = new QStackedWidget(this);
    pcWiz->setObjectName(QStringLiteral("pcWiz"));
    m_buildingPage = new TBuildingPage(pcWiz);
    m_selectionPage = new TMeasureSelectionPage(pcWiz);
    m_dataPages = {new TStandardPage(pcWiz), new TAutrePage(pcWiz), new TViramPage(pcWiz)};
    pcWiz->addWidget(m_buildingPage);
    pcWiz->addWidget(m_selectionPage);
    Q_ASSERT(int(m_dataPages.size()) == PageCount - tsEditMesureStd);
    for (TMeasureDataPage *page : m_dataPages)
        pcWiz->addWidget(page);
    layout->addWidget(pcWiz, 1);

    auto *rule2 = new QFrame(this);
    rule2->setFrameShape(QFrame::HLine);
    rule2->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule2);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 8, 16, 10);
    actComplet = new QAction(QStringLiteral("Terminer"), this);
    actComplet->setObjectName(QStringLiteral("actComplet"));
    actMoveNext = new QAction(QStringLiteral("Suivant"), this);
    actMoveNext->setObjectName(QStringLiteral("actMoveNext"));
    actMovePrevious = new QAction(QStringLiteral("Précédent"), this);
    actMovePrevious->setObjectName(QStringLiteral("actMovePrevious"));
    lblMessageMultiBatiment = new QLabel(this);
    lblMessageMultiBatiment->setObjectName(QStringLiteral("lblMessageMultiBatiment"));
    lblMessageMultiBatiment->setVisible(false);
    btnPrecedent =
        navigationButton(QStringLiteral("btnPrecedent"), QStringLiteral("&Précédent"), actMovePrevious, this);
    btnSuivant =
        navigationButton(QStringLiteral("btnSuivant"), QStringLiteral("&Suivant"), actMoveNext, this);
    btnTerminer =
        navigationButton(QStringLiteral("btnTerminer"), QStringLiteral("&Terminer"), actComplet, this);
    bottom->addWidget(lblMessageMultiBatiment);
    bottom->addStretch(1);
    bottom->addWidget(btnPrecedent);
    bottom->addWidget(btnSuivant);
    bottom->addSpacing(12);
    bottom->addWidget(btnTerminer);
    btnAnnuler = new QPushButton(QStringLiteral("&Annuler"), this);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    btnAnnuler->setAutoDefault(false);
    btnAnnuler->setMinimumWidth(104);
    btnAnnuler->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(btnAnnuler, &QPushButton::clicked, this, &TfrmAjoutMesure::reject);
    bottom->addWidget(btnAnnuler);
    layout->addLayout(bottom);

    connect(actMoveNext, &QAction::triggered, this, &TfrmAjoutMesure::moveNext);
    connect(actMovePrevious, &QAction::triggered, this, &TfrmAjoutMesure::movePrevious);
    connect(actComplet, &QAction::triggered, this, &TfrmAjoutMesure::complete);
    connect(m_buildingPage, &TBuildingPage::choiceChanged, this, &TfrmAjoutMesure::updateActions);
    connect(m_selectionPage, &TMeasureSelectionPage::headerChanged, this, &TfrmAjoutMesure::SetHeader);
    connect(m_selectionPage, &TMeasureSelectionPage::levelChanged, this, &TfrmAjoutMesure::updateActions);
    connect(m_selectionPage, &TMeasureSelectionPage::measureChosen, this, &TfrmAjoutMesure::onMeasureChosen);
    for (TMeasureDataPage *page : m_dataPages)
        connect(page, &TMeasureDataPage::entriesChanged, this, &TfrmAjoutMesure::updateActions);

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &TfrmAjoutMesure::showHelp);
}

TfrmAjoutMesure::~TfrmAjoutMesure() = default;

int TfrmAjoutMesure::ActivePageIndex() const
{
    return pcWiz->currentIndex();
}

int TfrmAjoutMesure::NextPageIndex() const
{
    // Hidden pages are stepped over: with the building page at 0, the selection at 1 and page 3
    // the one visible data page, the next page after 1 is 3, and after 3 it is -1.
    for (int i = ActivePageIndex() + 1; i < PageCount; ++i)
        if (FTabVisible[i])
            return i;
    return -1;
}

int TfrmAjoutMesure::PreviousPageIndex() const
{
    for (int i = ActivePageIndex() - 1; i >= 0; --i)
        if (FTabVisible[i])
            return i;
    return -1;
}

TMeasureDataPage *TfrmAjoutMesure::dataPage(int index) const
{
    // The building and selection pages give a negative position and so null, which IsPageComplete
    // and prepareDataPage test for.
    const int at = index - tsEditMesureStd;
    return at >= 0 && at < int(m_dataPages.size()) ? m_dataPages[at] : nullptr;
}

bool TfrmAjoutMesure::IsPageComplete() const
{
    // A page without entries counts as complete, which is why updateActions also asks for a data
    // page before it enables the finish.
    const TMeasureDataPage *page = dataPage(ActivePageIndex());
    return !page || page->IsPageComplete();
}

void TfrmAjoutMesure::SetHeader(const QString &text)
{
    // A label takes no keyboard accelerator here, so an "&" of a catalogue name shows as it is.
    lblHeader->setText(text);
}

void TfrmAjoutMesure::updateActions()
{
    const int page = ActivePageIndex();
    bool next = false;
    if (page == tsSelBatiment)
        next = m_buildingPage->HasChoice();
    else if (page != tsSelMesure)
        next = NextPageIndex() >= 0 && IsPageComplete();
    actMoveNext->setEnabled(next);
    btnSuivant->setEnabled(next);

    const bool climb =
        page == tsSelMesure && m_selectionPage->HasCurrentCategory() && !m_selectionPage->IsAtRootCategory();
    const bool previous = PreviousPageIndex() >= 0 || climb;
    actMovePrevious->setEnabled(previous);
    btnPrecedent->setEnabled(previous);

    const bool finish = NextPageIndex() == -1 && IsPageComplete() && page >= tsEditMesureStd;
    actComplet->setEnabled(finish);
    btnTerminer->setEnabled(finish);
    // Enter in a field goes on: "Terminer" once the measure is complete, "Suivant" before.
    btnTerminer->setDefault(finish);
    btnSuivant->setDefault(!finish && next);
}

void TfrmAjoutMesure::activatePage(int index)
{
    const int from = ActivePageIndex();
    // NextPageIndex and PreviousPageIndex give -1 when there is nowhere to go, which ends here
    // without effect.
    if (index < 0 || index == from)
        return;
    // Comes before the switch of pages, so the new page is filled when it appears.
    if (!FInInit && !FModeModifier)
        pcWizPageChanging(from, index);
    pcWiz->setCurrentIndex(index);
    // Entering the selection page builds its buttons, which may already lead to a data page.
    if (index == tsSelMesure && !FInInit && !FModeModifier && ActivePageIndex() == tsSelMesure)
        m_selectionPage->BuildMeasureButtons(from == tsSelBatiment);
    // If the buttons led on to a data page, activatePage has run again inside this call;
    // updateActions reads the active page anew, so the result fits that page.
    updateActions();
}

void TfrmAjoutMesure::pcWizPageChanging(int from, int to)
{
    // Read before the switch below, whose selection case needs the buildings for the offer and the
    // count.
    if (from == tsSelBatiment)
        m_measure.sites = m_buildingPage->ChosenSites();
    qCDebug(lcWizard).noquote() << QStringLiteral("Changement de %1 vers %2")
                                       .arg(from >= 0 ? QString::fromUtf8(PageCaptions[from]) : QString(),
                                            QString::fromUtf8(PageCaptions[to]));
    switch (to) {
    case tsSelBatiment:
        setWindowTitle(TitleBuilding);
        SetHeader(QStringLiteral("Sélection du bâtiment ou du groupe de bâtiment"));
        lblMessageMultiBatiment->setVisible(false);
        break;
    case tsSelMesure: {
        setWindowTitle(TitleSelection);
        // The choice is started again when coming from the building page, as the buildings may
        // differ; a return from a data page skips this. The first building is handed over with the
        // size of the group.
        if (from == tsSelBatiment && !m_measure.sites.empty())
            m_selectionPage->InitMeasureChoice(*FProj, *m_measure.sites.front(), int(m_measure.sites.size()));
        const int count = int(m_measure.sites.size());
        lblMessageMultiBatiment->setText(
            QStringLiteral("La mesure sera ajoutée aux %1 bâtiments sélectionnés").arg(count));
        lblMessageMultiBatiment->setVisible(count > 1);
        break;
    }
    default:
        setWindowTitle(TitleData);
        prepareDataPage(to);
        break;
    }
}

void TfrmAjoutMesure::prepareDataPage(int index)
{
    TMeasureDataPage *page = dataPage(index);
    if (!page)
        return;
    // A failed load is told to the person and the page stays open with what it holds; the caller
    // is not informed.
    try {
        SetHeader(m_selectionPage->GetCategoryPath());
        page->LoadEntries(m_inputs, m_measure);
    } catch (const std::exception &e) {
        if (TavApp())
            TavApp()->ShowDialogError(PersonMessageFor(e));
    }
}

int TfrmAjoutMesure::dataPageFor(TGxTavTypeSaisieMesure type) const
{
    // The first page that takes the type wins: a match at position 1 gives tsEditMesureStd + 1.
    // Callers must be ready for -1, when no page takes it.
    for (std::size_t i = 0; i < m_dataPages.size(); ++i) {
        if (m_dataPages[i]->Takes(type))
            return tsEditMesureStd + int(i);
    }
    return -1;
}

void TfrmAjoutMesure::ResetEntries()
{
    for (TMeasureDataPage *page : m_dataPages)
        page->ResetEntries();
}

bool TfrmAjoutMesure::NewImplantedMeasure()
{
    // A measure of our own, built as the document will build it, gives the catalogue hours of the first
    // building and the inputs a new measure starts from; nothing else of it is kept.
    TGxTavMeasureInputs start;
    start.MesureID = m_measure.mesure->ID;
    try {
        const auto scratch = BuildImplementedMeasure(*FProj, *m_measure.sites.front(), start);
        // Once more with the inputs in place: an hours override left at 0 starts from the catalogue
        // hours, as a new measure's does.
        scratch->InitValeur(*FProj, *m_measure.sites.front());
        // Replaces what was entered for a measure chosen before, so each choice starts from that
        // measure's own values.
        m_inputs = ReadMeasureInputs(*scratch);
        m_measure.horaire = scratch->Horaire;
    } catch (const std::exception &e) {
        if (TavApp())
            TavApp()->ShowDialogError(PersonMessageFor(e));
        return false;
    }
    // A provisional state: onMeasureChosen sets the visible data page again from the measure's
    // type.
    for (int i = tsEditMesureStd; i < PageCount; ++i)
        FTabVisible[i] = i == tsEditMesureStd;
    return true;
}

void TfrmAjoutMesure::onMeasureChosen(const TGxTavMesureInfo *measure)
{
    // Checked before anything is stored, so a type without a page leaves the earlier choice
    // intact.
    const int page = dataPageFor(measure->SaisiInfo.TypeSaisie());
    if (page < 0) {
        if (TavApp())
            TavApp()->ShowDialogError(ErrorMessage);
        return;
    }
    // NewImplantedMeasure takes the first building of the list, so the list must not be empty.
    if (m_measure.sites.empty())
        return;
    m_measure.mesure = measure;
    if (!NewImplantedMeasure())
        return;
    for (int i = tsEditMesureStd; i < PageCount; ++i)
        FTabVisible[i] = i == page;
    // The pages are cleared before prepareDataPage loads the new inputs; the other way round would
    // wipe them from the page.
    ResetEntries();
    if (FInInit) {
        // The only offer of a one-building project, chosen before the dialog shows.
        pcWiz->setCurrentIndex(page);
        // activatePage does no preparation while FInInit is set, so the title, the entries and the
        // buttons are done here.
        setWindowTitle(TitleData);
        prepareDataPage(page);
        updateActions();
        return;
    }
    activatePage(page);
}

void TfrmAjoutMesure::moveNext()
{
    activatePage(NextPageIndex());
}

void TfrmAjoutMesure::movePrevious()
{
    if (ActivePageIndex() == tsSelMesure && m_selectionPage->HasCurrentCategory() &&
        !m_selectionPage->IsAtRootCategory()) {
        m_selectionPage->ClimbOneLevel();
        updateActions();
        return;
    }
    activatePage(PreviousPageIndex());
}

void TfrmAjoutMesure::complete()
{
    if (!actComplet->isEnabled())
        return;
    // Nothing is stored here: accept ends exec, and Afficher or Modifier then reads the page.
    m_finishing = true;
    accept();
}

// The close box, Escape and "Annuler" all end here: once figures of a measure may have been entered,
// the person confirms before they are dropped; choosing a building or a category loses nothing.
void TfrmAjoutMesure::reject()
{
    if (!TavApp() || ActivePageIndex() < tsEditMesureStd) {
        QDialog::reject();
        return;
    }
    setEnabled(false);
    const int answer = TavApp()->ShowDialogQuestion(QStringLiteral("Annuler l'ajout de la mesure ?"),
                                                    buttonBit(mmbYes) | buttonBit(mmbNo));
    setEnabled(true);
    if (answer == mrYes)
        QDialog::reject();
}

void TfrmAjoutMesure::StoreEntries()
{
    // The page comes from the measure's type, not from the active index. The exception reaches the
    // caller's catch, which shows it, and nothing is written to the document.
    TMeasureDataPage *page = dataPage(dataPageFor(m_measure.mesure->SaisiInfo.TypeSaisie()));
    if (!page)
        throw std::invalid_argument(ErrorMessage.toStdString());
    page->StoreEntries(m_inputs, m_measure);
}

std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> TfrmAjoutMesure::inputsPerSite() const
{
    const TGxTavMesureSaisieInfo &saisie = m_measure.mesure->SaisiInfo;
    // A limit of 0 means none; another value below 1, such as -1, means the building's area. With
    // 500 entered and areas of 300 and 800, a limit of -1 gives 300 and 500, and a limit of 200
    // gives 200 for both.
    const bool capped = saisie.FSaisieMax != 0 && saisie.TypeSaisie() == TGxTavTypeSaisieMesure::Superficie;
    std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> out;
    for (TGxTavSite *site : m_measure.sites) {
        // A fresh copy for each building, so a cap for one does not lower the next.
        TGxTavMeasureInputs inputs = m_inputs;
        if (capped) {
            const double limit = saisie.FSaisieMax < 1 ? site->Area : double(saisie.FSaisieMax);
            inputs.SaisiValeur = std::min(inputs.SaisiValeur, limit);
        }
        out.emplace_back(site, inputs);
    }
    return out;
}

void TfrmAjoutMesure::finishCall()
{
    // Must run after the document has been written, which still needs m_measure and m_inputs.
    // FTabVisible is left as it is, since Afficher and Modifier set it themselves.
    m_selectionPage->Reset(nullptr);
    m_measure = TWizardMeasure{};
    m_inputs = TGxTavMeasureInputs{};
    FProj = nullptr;
    FDocument = nullptr;
    FModeModifier = false;
    m_finishing = false;
}

TGxTavMesureImplantee *TfrmAjoutMesure::Afficher(ProjectDocument &document, bool &Multiple)
{
    Multiple = false;
    TGxTavProject &project = document.project();
    if (!project.MayAddMeasures())
        return nullptr;

    FInInit = true;
    FDocument = &document;
    FProj = &project;
    FModeModifier = false;
    m_finishing = false;
    m_measure = TWizardMeasure{};
    m_measure.project = &project;
    m_inputs = TGxTavMeasureInputs{};
    ResetEntries();
    FTabVisible.fill(true);
    m_selectionPage->Reset(&project.Catalogue());
    lblMessageMultiBatiment->setVisible(false);

    if (project.Sites().size() < 2) {
        FTabVisible[tsSelBatiment] = false;
        pcWiz->setCurrentIndex(tsSelMesure);
        m_measure.sites = {project.Sites().front().get()};
        setWindowTitle(TitleSelection);
    } else {
        pcWiz->setCurrentIndex(tsSelBatiment);
        m_buildingPage->FillBuildingPage(project);
        SetHeader(TBuildingPage::HeaderText());
        setWindowTitle(TitleBuilding);
    }
    if (ActivePageIndex() == tsSelMesure) {
        m_selectionPage->InitMeasureChoice(project, *m_measure.sites.front(), 1);
        m_selectionPage->BuildMeasureButtons(true);
    }
    FInInit = false;
    updateActions();

    TGxTavMesureImplantee *result = nullptr;
    if (exec() == QDialog::Accepted && m_measure.mesure) {
        try {
            StoreEntries();
            const auto added = document.addMeasures(inputsPerSite());
            if (!added.empty()) {
                result = added.front();
                Multiple = added.size() > 1;
            }
        } catch (const std::exception &e) {
            if (TavApp())
                TavApp()->ShowDialogError(PersonMessageFor(e));
        }
    }
    finishCall();
    return result;
}

bool TfrmAjoutMesure::Modifier(ProjectDocument &document, TGxTavSite &site, TGxTavMesureImplantee &measure)
{
    // The result is true when the dialog is accepted and the inputs are equal or the document
    // takes the change; it is false without a catalogue measure or a page for it, after a cancel
    // or on a failure.
    if (!measure.MesureInfo)
        return false;
    const int page = dataPageFor(measure.MesureInfo->SaisiInfo.TypeSaisie());
    if (page < 0) {
        if (TavApp())
            TavApp()->ShowDialogError(ErrorMessage);
        return false;
    }

    FModeModifier = false;
    FInInit = true;
    FDocument = &document;
    FProj = &document.project();
    m_finishing = false;
    m_measure = TWizardMeasure{};
    m_measure.project = FProj;
    m_measure.mesure = measure.MesureInfo;
    m_measure.sites = {&site};
    m_measure.horaire = measure.Horaire;
    m_inputs = ReadMeasureInputs(measure);
    ResetEntries();

    FCatMesure = measure.MesureInfo->CategorieID();
    m_selectionPage->Reset(&FProj->Catalogue());
    // Set before prepareDataPage, which asks the selection page for the category path to show in
    // the header.
    m_selectionPage->SetCurrentCategory(&measure.MesureInfo->Categorie());
    setWindowTitle(TitleData);
    FTabVisible.fill(false);
    // With one visible page there is no next or previous, so finishing is the one move left, as
    // soon as the page is complete.
    FTabVisible[page] = true;
    lblMessageMultiBatiment->setVisible(false);
    pcWiz->setCurrentIndex(page);
    prepareDataPage(page);
    FModeModifier = true;
    FInInit = false;
    updateActions();

    const TGxTavMeasureInputs before = ReadMeasureInputs(measure);
    bool changed = false;
    if (exec() == QDialog::Accepted) {
        try {
            StoreEntries();
            // Unchanged inputs count as success without a call to modifyMeasure. The comparison
            // needs the copy in before, as StoreEntries has written the page's entries to
            // m_inputs.
            changed = m_inputs == before || document.modifyMeasure(measure, m_inputs);
        } catch (const std::exception &e) {
            if (TavApp())
                TavApp()->ShowDialogError(PersonMessageFor(e));
        }
    }
    finishCall();
    return changed;
}

void TfrmAjoutMesure::showHelp()
{
    if (!TavApp())
        return;
    const QWidget *from = QApplication::focusWidget();
    // Focus outside this dialog does not count; the search then starts at the selection page, if
    // it is active, or at the dialog.
    if (!from || from->window() != this)
        from = ActivePageIndex() == tsSelMesure ? static_cast<QWidget *>(m_selectionPage) : this;
    // Climbs from the control to its parents until one has a topic above 0, so a control can have
    // its own help or inherit that of its page or the dialog. If none has, no help opens.
    for (const QWidget *w = from; w; w = w->parentWidget()) {
        const int topic = HelpContextOf(w);
        if (topic > 0) {
            TavApp()->ShowHelp(topic);
            return;
        }
    }
}

} // namespace gx::ui
