#include "ui/pages/sites/sitespage.h"

#include "ui/pages/sites/buildinglistdelegate.h"
#include "ui/pages/sites/siteconsumptiongroup.h"

#include "core/app/gxapptav.h"
#include "core/catalogue/catalogue.h"
#include "core/catalogue/vocationinfo.h"
#include "core/project/programcolumns.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "document/projectdocument.h"
#include "ui/controls/checkstyleaccessible.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/controls/gxdxlabel.h"
#include "ui/controls/gxlabel.h"
#include "ui/controls/numericfieldconfigs.h"
#include "ui/help/showhelp.h"
#include "ui/resources/resources.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

// The pictures of the building list live in this library's resources, which a static library
// must register itself.
static void initSitesPictures()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside
    // gx::ui.
    Q_INIT_RESOURCE(sitespictures);
}

namespace gx::ui
{

namespace
{

// Raises the application's display counter while the page writes into its own fields.
class DisplayingScope
{
public:
    DisplayingScope()
    {
        if (TGxAppTav *app = TavApp())
            app->SetDisplayingData(true);
    }
    // Lowering the counter in the destructor ends the display state on every way out of the block,
    // an exception included.
    ~DisplayingScope()
    {
        if (TGxAppTav *app = TavApp())
            app->SetDisplayingData(false);
    }
    // A copy would lower the counter twice for a single raise.
    DisplayingScope(const DisplayingScope &) = delete;
    DisplayingScope &operator=(const DisplayingScope &) = delete;
};

// A masked value with nothing typed in it (only its literals) is stored empty.
QString maskedValue(const TGxdxEdit *edit)
{
    const QString value = edit->EditValue();
    for (const QChar c : value) {
        if (c.isLetterOrNumber())
            return value;
    }
    return QString();
}

// The comparison uses maskedValue, so a field showing only its literals already equals an empty
// stored value and is left alone, as is a field that the change came from.
void setMaskedText(TGxdxEdit *edit, const QString &value)
{
    if (maskedValue(edit) != value)
        edit->AssignText(value);
}

void setPlainText(TGxdxEdit *edit, const QString &value)
{
    if (edit->text() != value)
        edit->AssignText(value);
}

// A maxLength of 0 sets no limit here, which is what the two masked fields pass. Upper case comes
// with the mask: a field without one keeps the case as typed.
TGxdxEdit *textField(QWidget *parent, const char *name, int maxLength, const QString &mask = QString())
{
    auto *edit = new TGxdxEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (!mask.isEmpty()) {
        edit->SetEditMask(mask);
        edit->SetCharCase(TGxCharCase::ecUpperCase);
    }
    edit->Loaded();
    return edit;
}

TGxLabel *caption(const QString &text, QWidget *field, QWidget *parent)
{
    auto *label = new TGxLabel(text, parent);
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

// Areas are compared and stored in whole square metres: 1234.5 counts as 1235.
double roundedArea(TGxdxEditNumber *edit)
{
    return double(std::lround(edit->Value()));
}

} // namespace

// The order matters: bindFields copies the control pointers into its functions, so buildPage must
// have created the controls first. The page stays disabled until setDocument gives it a document.
SitesPage::SitesPage(QWidget *parent) : QWidget(parent)
{
    initSitesPictures();
    setObjectName(QStringLiteral("lcSites"));
    buildPage();
    bindFields();
    setEditable(false);
}

SitesPage::~SitesPage() = default;

void SitesPage::buildPage()
{
    nbSites = new QListWidget(this);
    nbSites->setObjectName(QStringLiteral("nbSites"));
    nbSites->setAccessibleName(QStringLiteral("Bâtiments"));
    // A plant may have thousands of buildings: the entries are laid out a hundred at a time, those
    // in view first, and the window answers while the rest follow.
    nbSites->setLayoutMode(QListView::Batched);
    nbSites->setBatchSize(100);
    nbSites->setIconSize(QSize(32, 32));
    nbSites->setSpacing(2);
    nbSites->setFixedWidth(230);
    nbSites->setWordWrap(true);
    m_listDelegate = new BuildingListDelegate(nbSites);
    nbSites->setItemDelegate(m_listDelegate);
    // The list's own filling chooses no building; the window may fill the page while its display
    // counter is raised, so the list has its own flag.
    connect(nbSites, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item && !m_fillingList)
            nbSitesLinkClick(siteAt(nbSites->row(item)));
    });

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // Tab goes from the building list straight to the first field; the area scrolls to each field
    // the focus reaches.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    m_fields = buildFields();
    scroll->setWidget(m_fields);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(nbSites);
    layout->addWidget(scroll, 1);
}

QGroupBox *SitesPage::buildChoiceGroup(const QString &title, const char *groupName, QAction *&first,
                                       const char *firstName, const QString &firstCaption, QAction *&second,
                                       const char *secondName, const QString &secondCaption)
{
    auto *group = new QGroupBox(title, m_fields);
    group->setObjectName(QString::fromLatin1(groupName));
    auto *row = new QHBoxLayout(group);
    const auto addButton = [&](QAction *&action, const char *name, const QString &text) {
        action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        auto *button = new QToolButton(group);
        button->setObjectName(QStringLiteral("btn") + QString::fromLatin1(name).mid(3));
        button->setDefaultAction(action);
        button->setAccessibleName(text);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setMinimumSize(150, 34);
        markExclusiveChoice(button);
        // The chosen button is plain at a glance (a blue frame and fill, not a slightly darker grey), the
        // focused one has its ring; sealed, the chosen one keeps a grey highlight in the disabled group.
        button->setStyleSheet(QStringLiteral(
            "QToolButton { border: 1px solid #a0a0a0; border-radius: 3px; background: #fafafa; padding: 4px; "
            "}"
            "QToolButton:hover { background: #eaf2f8; }"
            "QToolButton:checked { border: 2px solid #2a5d8f; background: #d6e6f5; font-weight: bold; }"
            "QToolButton:focus { border: 2px dashed #000000; }"
            "QToolButton:checked:focus { border: 2px dashed #2a5d8f; }"
            "QToolButton:checked:disabled { background: #cfcfcf; "
            "color: #4a4a4a; border: 1px solid #8c8c8c; border-radius: 3px; }"));
        row->addWidget(button);
    };
    addButton(first, firstName, firstCaption);
    addButton(second, secondName, secondCaption);
    row->addStretch(1);
    return group;
}

QWidget *SitesPage::buildFields()
{
    auto *page = new QWidget(this);
    m_fields = page;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(6, 0, 6, 6);

    auto *projectGroup = new QGroupBox(QStringLiteral("Identification du projet"), page);
    projectGroup->setObjectName(QStringLiteral("grpIdentificationProjet"));
    auto *projectForm = new QFormLayout(projectGroup);
    edNumeroDossier = textField(projectGroup, "edNumeroDossier", 0, QStringLiteral(">LLLA-00009;1;_"));
    edNumeroDossier->SetRequired(true);
    edNumeroDossier->setMaximumWidth(160);
    projectForm->addRow(caption(QStringLiteral("Numéro de projet"), edNumeroDossier, projectGroup),
                        edNumeroDossier);
    column->addWidget(projectGroup);

    auto *buildingGroup = new QGroupBox(QStringLiteral("Identification du bâtiment"), page);
    buildingGroup->setObjectName(QStringLiteral("grpIdentificationBatiment"));
    auto *buildingForm = new QFormLayout(buildingGroup);
    edSiteTitle = textField(buildingGroup, "edSiteTitle", 100);
    buildingForm->addRow(caption(QStringLiteral("Nom"), edSiteTitle, buildingGroup), edSiteTitle);
    column->addWidget(buildingGroup);

    auto *placeGroup = new QGroupBox(QStringLiteral("Lieu de consommation"), page);
    placeGroup->setObjectName(QStringLiteral("grpLieuConsommation"));
    auto *placeForm = new QFormLayout(placeGroup);
    edSiteLieuxAdresse1 = textField(placeGroup, "edSiteLieuxAdresse1", 100);
    edSiteLieuxVille = textField(placeGroup, "edSiteLieuxVille", 100);
    meSiteLieuxCodePostal = textField(placeGroup, "meSiteLieuxCodePostal", 0, QStringLiteral(">L0L 0L0;1;_"));
    meSiteLieuxCodePostal->setMaximumWidth(100);
    for (TGxdxEdit *required : {edSiteLieuxAdresse1, edSiteLieuxVille, meSiteLieuxCodePostal})
        required->SetRequired(true);
    for (TGxdxEdit *text : {edSiteTitle, edSiteLieuxAdresse1, edSiteLieuxVille})
        text->setMaximumWidth(520);
    placeForm->addRow(caption(QStringLiteral("Adresse"), edSiteLieuxAdresse1, placeGroup),
                      edSiteLieuxAdresse1);
    placeForm->addRow(caption(QStringLiteral("Ville"), edSiteLieuxVille, placeGroup), edSiteLieuxVille);
    placeForm->addRow(caption(QStringLiteral("Code postal"), meSiteLieuxCodePostal, placeGroup),
                      meSiteLieuxCodePostal);
    column->addWidget(placeGroup);

    // Area and vocation sit in panels of their own, so that sealing can disable them whatever the
    // fields' own option looks say.
    auto *characteristics = new QFormLayout;
    characteristics->setContentsMargins(10, 4, 10, 4);
    m_areaPanel = new QWidget(page);
    m_areaPanel->setObjectName(QStringLiteral("pnlSiteTotalArea"));
    auto *areaRow = new QHBoxLayout(m_areaPanel);
    areaRow->setContentsMargins(0, 0, 0, 0);
    edSiteTotalArea = new TGxdxEditNumber(m_areaPanel);
    ApplyNumericFieldConfig(*edSiteTotalArea, *FindNumericFieldConfig(QStringLiteral("edSiteTotalArea")));
    edSiteTotalArea->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edSiteTotalArea->setMaximumWidth(160);
    edSiteTotalArea->Button(0)->setVisible(false);
    m_areaUnit = new TGxdxLabel(QStringLiteral("m²"), m_areaPanel);
    m_areaUnit->setObjectName(QStringLiteral("lblSiteTotalAreaUnit"));
    edSiteTotalArea->SetAssociateUnit(m_areaUnit);
    areaRow->addWidget(edSiteTotalArea);
    areaRow->addWidget(m_areaUnit);
    areaRow->addStretch(1);
    m_areaCaption = caption(QStringLiteral("Superficie totale"), edSiteTotalArea, page);
    characteristics->addRow(m_areaCaption, m_areaPanel);

    cboSiteVocation = new QComboBox(page);
    cboSiteVocation->setObjectName(QStringLiteral("cboSiteVocation"));
    cboSiteVocation->setMaxVisibleItems(16);
    cboSiteVocation->setEditable(false);
    cboSiteVocation->setMinimumWidth(280);
    cboSiteVocation->setMaximumWidth(460);
    cboSiteVocation->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_vocationCaption = caption(QStringLiteral("Vocation"), cboSiteVocation, page);
    characteristics->addRow(m_vocationCaption, cboSiteVocation);
    column->addLayout(characteristics);

    auto *choices = new QHBoxLayout;
    m_natureGroup = buildChoiceGroup(QStringLiteral("Nature du bâtiment"), "grpSiteNature", actNatureNew,
                                     "actNatureNew", QStringLiteral("Nouveau bâtiment"), actNatureExistant,
                                     "actNatureExistant", QStringLiteral("Bâtiment existant"));
    m_sourceGroup = buildChoiceGroup(
        QStringLiteral("Source d'énergie pour le chauffage"), "grpSiteSource", actSourceEnergyElectricity,
        "actSourceEnergyElectricity", QStringLiteral("Tout à l'électricité"), actSourceEnergyCombustible,
        "actSourceEnergyCombustible", QStringLiteral("Combustible ou multisource"));
    choices->addWidget(m_natureGroup);
    choices->addWidget(m_sourceGroup);
    column->addLayout(choices);

    m_consumption = new SiteConsumptionGroup(page);
    column->addWidget(m_consumption);
    column->addStretch(1);

    // F1 on a field opens its own section of the step's page; the other fields open the page.
    setHelpContext(edNumeroDossier, 10700);
    setHelpContext(edSiteTotalArea, 10701);
    setHelpContext(cboSiteVocation, 10702);
    setHelpContext(m_natureGroup, 10703);
    setHelpContext(m_sourceGroup, 10704);
    setHelpContext(m_consumption, 10705);

    // Every field sends its change to the document at once.
    connect(edNumeroDossier, &TGxdxEdit::changed, this,
            &SitesPage::edNumeroDossierPropertiesEditValueChanged);
    const std::pair<TGxdxEdit *, SiteField> texts[] = {{edSiteTitle, SiteField::Name},
                                                       {edSiteLieuxAdresse1, SiteField::Address},
                                                       {edSiteLieuxVille, SiteField::City},
                                                       {meSiteLieuxCodePostal, SiteField::PostalCode}};
    for (const auto &[edit, field] : texts) {
        connect(edit, &TGxdxEdit::changed, this, [this, field = field] {
            if (canEdit())
                storeField({field}, bindingOf(field).entered());
        });
    }
    connect(edSiteTotalArea, &TGxdxEdit::changed, this,
            &SitesPage::edSiteTotalAreaPropertiesEditValueChanged);
    connect(edSiteTotalArea, &TGxdxEdit::buttonClicked, this,
            &SitesPage::edSiteTotalAreaPropertiesButtonClick);
    connect(cboSiteVocation, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (canEdit() && index >= 0)
            storeField({SiteField::Vocation}, cboSiteVocation->itemData(index).toInt());
    });
    connect(actNatureNew, &QAction::triggered, this,
            [this] { NatureChanged(TGxTavNature::tavnNouveauBatiment); });
    connect(actNatureExistant, &QAction::triggered, this,
            [this] { NatureChanged(TGxTavNature::tavnBatimentExistant); });
    connect(actSourceEnergyElectricity, &QAction::triggered, this,
            [this] { SourceChanged(TGxTavSource::tavsElectrique); });
    connect(actSourceEnergyCombustible, &QAction::triggered, this,
            [this] { SourceChanged(TGxTavSource::tavsCombustible); });
    connect(m_consumption, &SiteConsumptionGroup::quantityEdited, this,
            [this](TGxTavTypeEnergie energy, int value) {
                if (canEdit() && FCurrentSite->IsExistant())
                    storeField({SiteField::ConsRef, energy}, value);
            });
    connect(m_consumption, &SiteConsumptionGroup::kWhEdited, this,
            [this](TGxTavTypeEnergie energy, int value) {
                if (canEdit() && !FCurrentSite->AutoCalculerkWhEquiv())
                    storeField({SiteField::ConsRefkWh, energy}, value);
            });
    return page;
}

// Each entry holds a field, a function that shows it and, where there may be something left to
// save, a function that reads it back. The show function is told whether a building is being
// loaded: text is then assigned unconditionally, while after a single change it is written only if
// it differs, which spares the field being typed in. An invalid QVariant from the reading function
// means there is nothing to save.
void SitesPage::bindFields()
{
    const auto text = [](TGxdxEdit *edit, QString TGxTavSite::*member) {
        return [edit, member](TGxTavSite &site, bool loading) {
            if (loading)
                edit->AssignText(site.*member);
            else
                setPlainText(edit, site.*member);
        };
    };
    const auto textEntered = [](TGxdxEdit *edit) { return [edit] { return QVariant(edit->text()); }; };
    const auto showVocation = [this](TGxTavSite &site, bool) {
        // Both a negative ID and an ID absent from the list, for which findData returns -1, leave
        // the box without a choice.
        cboSiteVocation->setCurrentIndex(
            site.VocationID() < 0 ? -1 : cboSiteVocation->findData(site.VocationID()));
    };
    const auto showConsumption = [this](TGxTavSite &site, bool) { m_consumption->load(site); };
    // The nature and the source are sent by their buttons, the consumptions by their group, at once:
    // nothing is left in them to save.
    m_bindings = {
        {SiteField::Name, text(edSiteTitle, &TGxTavSite::Name), textEntered(edSiteTitle)},
        {SiteField::Address, text(edSiteLieuxAdresse1, &TGxTavSite::Address),
         textEntered(edSiteLieuxAdresse1)},
        {SiteField::City, text(edSiteLieuxVille, &TGxTavSite::City), textEntered(edSiteLieuxVille)},
        {SiteField::PostalCode,
         [this](TGxTavSite &site, bool loading) {
             if (loading)
                 meSiteLieuxCodePostal->AssignText(site.PostalCode);
             else
                 setMaskedText(meSiteLieuxCodePostal, site.PostalCode);
         },
         [this] { return QVariant(maskedValue(meSiteLieuxCodePostal)); }},
        {SiteField::Vocation, showVocation,
         [this] {
             // With no vocation chosen the value is invalid, so SaveSiteFromControls skips the
             // field instead of storing an ID.
             return cboSiteVocation->currentIndex() >= 0 ? cboSiteVocation->currentData() : QVariant();
         }},
        {SiteField::Area,
         [this](TGxTavSite &site, bool loading) {
             // The building's area is compared with the rounded entry, so a typed 1234.4 stored as
             // 1234 is not rewritten under the user. The check follows in both cases, since the
             // new area may have crossed a limit.
             if (loading || roundedArea(edSiteTotalArea) != site.Area)
                 edSiteTotalArea->SetValue(site.Area);
             areaCheck();
         },
         [this] {
             // Without this test, a stored area of 1234.4 would be read back as 1234 and sent as
             // an edit merely by going to another building.
             return edSiteTotalArea->ModifiedAfterEnter() ? QVariant(roundedArea(edSiteTotalArea))
                                                          : QVariant();
         }},
        {SiteField::Nature,
         [this](TGxTavSite &site, bool loading) {
             // The nature decides which columns are seen, so the layout comes before the figures.
             // During a full load the figures are left to the ConsRef entry, which comes later in
             // the same pass.
             ApplySiteLayout(m_document->project(), &site);
             showChoices();
             if (!loading)
                 m_consumption->load(site);
         },
         {}},
        {SiteField::Source, [this](TGxTavSite &, bool) { showChoices(); }, {}},
        {SiteField::ConsRef, showConsumption, {}},
        {SiteField::ConsRefkWh, showConsumption, {}},
    };
}

const SitesPage::FieldBinding &SitesPage::bindingOf(SiteField field) const
{
    for (const FieldBinding &binding : m_bindings) {
        if (binding.field == field)
            return binding;
    }
    // A field without an entry is a mistake in the table, not a state the user can reach. Callers
    // use the returned reference at once, so there is no null result to test.
    throw std::logic_error("Champ de bâtiment sans contrôle sur la page");
}

// Without an application object the page counts as not filling.
bool SitesPage::filling() const
{
    const TGxAppTav *app = TavApp();
    return app && app->DisplayingData();
}

// The condition for editing a building. Handlers test it before they call storeField or read
// FCurrentSite, since it also establishes that the document and the current building exist.
bool SitesPage::canEdit() const
{
    return !filling() && m_document && !m_document->isReadOnly() && FCurrentSite;
}

void SitesPage::setEditable(bool on)
{
    m_fields->setEnabled(on);
}

// Accepts null, which empties and disables the page. The old connections go first, so the former
// document can no longer call in. FCurrentSite is dropped before the list is refilled: it points
// into the old project, and nbSitesLinkClick would otherwise try to save that building through the
// new document.
void SitesPage::setDocument(ProjectDocument *document)
{
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_document = document;
    FCurrentSite = nullptr;
    if (document) {
        // The handles are kept because a connection to a lambda can be undone only through its
        // handle. When the document is destroyed, the page resets itself as if it had been given
        // none.
        m_connections = {
            connect(document, &ProjectDocument::siteChanged, this, &SitesPage::onSiteChanged),
            connect(document, &ProjectDocument::noDossierChanged, this, &SitesPage::onNoDossierChanged),
            connect(document, &ProjectDocument::sealed, this, [this] { LoadSiteIntoControls(FCurrentSite); }),
            connect(document, &QObject::destroyed, this, [this] { setDocument(nullptr); }),
        };
    }
    {
        // The handler of the project number tests filling() and the document but no current
        // building, so without this scope the number written below could be stored back as an
        // edit.
        DisplayingScope displaying;
        fillVocations();
        fillSiteList();
        if (m_document)
            setMaskedText(edNumeroDossier, m_document->project().NoDossier());
    }
    // A first setting: applySealedLook, at the end of each load, disables the panel again if the
    // document is read-only.
    setEditable(m_document != nullptr);
    if (!m_document) {
        clearControls();
        return;
    }
    if (nbSites->count() > 0)
        nbSites->setCurrentRow(0); // selects the first building as if clicked
    // setCurrentRow emits nothing if the row is already current; the first building is then loaded
    // directly.
    if (!FCurrentSite && !m_document->project().Sites().empty())
        nbSitesLinkClick(m_document->project().Sites().front().get());
}

void SitesPage::fillVocations()
{
    cboSiteVocation->clear();
    if (!m_document)
        return;
    for (const TGxTavVocationInfo *vocation : m_document->project().Catalogue().Vocations().SortedByName())
        cboSiteVocation->addItem(vocation->Nom, vocation->ID);
    // QComboBox makes the first item added to an empty box current by itself. That choice is
    // withdrawn, so that no vocation appears before a building is loaded.
    cboSiteVocation->setCurrentIndex(-1);
}

void SitesPage::fillSiteList()
{
    // Raised before the clear as well as the insertion, since either may change the current entry.
    const TGxFlagScope fillingList(m_fillingList, true);
    nbSites->clear();
    if (!m_document)
        return;
    const TGxTavProject &project = m_document->project();
    m_listDelegate->setPicture(svgIcon(project.GxProg() == 1 ? QStringLiteral(":/sites/industrial.svg")
                                                             : QStringLiteral(":/sites/building.svg")));
    // Added in one insertion: one signal for the list rather than one for each of thousands of
    // entries. An entry holds its label only: its row is its building's place in the project (the
    // buildings of a project are fixed at its creation), and the delegate draws the one picture.
    QStringList labels;
    labels.reserve(int(project.Sites().size()));
    for (const auto &site : project.Sites())
        labels << site->GetNoEtNom();
    nbSites->addItems(labels);
}

// A row is the building's index in the project. A row out of range, including the -1 of a list
// without a current entry, gives null, which nbSitesLinkClick ignores.
TGxTavSite *SitesPage::siteAt(int row) const
{
    if (!m_document || row < 0 || row >= int(m_document->project().Sites().size()))
        return nullptr;
    return m_document->project().Sites()[std::size_t(row)].get();
}

// The reverse of siteAt, found by comparing pointers and not names, so two buildings with the same
// label stay distinct.
int SitesPage::rowOf(const TGxTavSite *site) const
{
    if (!m_document || !site)
        return -1;
    const auto &sites = m_document->project().Sites();
    const auto found =
        std::find_if(sites.begin(), sites.end(), [site](const auto &each) { return each.get() == site; });
    // A building the list has no entry for also gives -1, so callers may pass any other result
    // straight to nbSites->item().
    return found == sites.end() || int(found - sites.begin()) >= nbSites->count()
               ? -1
               : int(found - sites.begin());
}

void SitesPage::clearControls()
{
    DisplayingScope displaying;
    for (TGxdxEdit *edit :
         {edNumeroDossier, edSiteTitle, edSiteLieuxAdresse1, edSiteLieuxVille, meSiteLieuxCodePostal})
        edit->AssignText(QString());
    edSiteTotalArea->SetValue(0);
    edSiteTotalArea->Button(0)->setVisible(false);
    cboSiteVocation->setCurrentIndex(-1);
    for (QAction *action :
         {actNatureNew, actNatureExistant, actSourceEnergyElectricity, actSourceEnergyCombustible})
        action->setChecked(false);
    m_consumption->clear();
    m_consumption->hide();
}

// Choosing the row that is already current would emit no signal, so that building is loaded
// directly. Otherwise the list's own signal leads to nbSitesLinkClick, and calling it here too
// would load the building twice. A building without a row changes nothing.
void SitesPage::selectSite(TGxTavSite *site)
{
    const int row = rowOf(site);
    if (row < 0)
        return;
    if (nbSites->currentRow() == row)
        nbSitesLinkClick(site);
    else
        nbSites->setCurrentRow(row);
}

void SitesPage::nbSitesLinkClick(TGxTavSite *site)
{
    if (!m_document || !site)
        return;
    // The former building is saved while FCurrentSite still designates it and the controls still
    // hold its values. Once the pointer has moved, SaveSiteFromControls would refuse it, and
    // anything left in the fields would be lost with the load.
    if (FCurrentSite)
        SaveSiteFromControls(FCurrentSite);
    FCurrentSite = site;
    ApplySiteLayout(m_document->project(), site);
    LoadSiteIntoControls(site);
}

// Sends what the controls still hold and keeps the same building on display. On a read-only
// document it does nothing, as canEdit refuses.
void SitesPage::commitPendingEntry()
{
    if (FCurrentSite)
        SaveSiteFromControls(FCurrentSite);
}

// The search goes through all levels, so fields inside groups are found. An unknown name gives
// null, and so does an action's name, since a QAction is not a widget.
QWidget *SitesPage::fieldByName(const QString &objectName) const
{
    return findChild<QWidget *>(objectName);
}

// The caller must have tested canEdit(), as both pointers are dereferenced here. When the document
// returns false, the building is loaded again, so the controls show what it holds and not the
// value just entered.
void SitesPage::storeField(SiteFieldKey key, const QVariant &value)
{
    if (!m_document->setSiteField(*FCurrentSite, key, value))
        LoadSiteIntoControls(FCurrentSite);
}

void SitesPage::SaveSiteFromControls(TGxTavSite *site)
{
    if (!site || site != FCurrentSite || !canEdit())
        return;
    // The fields already sent every change; only what differs from the building is sent again, so
    // nothing is added to the history when they agree.
    for (const FieldBinding &binding : m_bindings) {
        // The nature, the source and the consumptions have no reading function and are passed
        // over.
        if (!binding.entered)
            continue;
        const QVariant value = binding.entered();
        if (value.isValid())
            storeField({binding.field}, value);
    }
}

// Puts a whole building on display: the layout first, then each field, then what is enabled. The
// last step is outside the scope because it writes no values.
void SitesPage::LoadSiteIntoControls(TGxTavSite *site)
{
    // The sealed signal can arrive while no building is chosen, and then passes null.
    if (!m_document || !site)
        return;
    {
        DisplayingScope displaying;
        ApplySiteLayout(m_document->project(), site);
        // Each consumption field shows the whole group: it is loaded once.
        for (const FieldBinding &binding : m_bindings) {
            if (binding.field != SiteField::ConsRefkWh)
                binding.show(*site, true);
        }
    }
    applySealedLook();
}

void SitesPage::ApplySiteLayout(const TGxTavProject &project, TGxTavSite *site)
{
    const bool vocation = TGxTavProgramColumns::For(project).vocation;
    m_vocationCaption->setVisible(vocation);
    cboSiteVocation->setVisible(vocation);
    // Without a building the nature counts as undefined, which hides the consumption group.
    const TGxTavNature nature = site ? site->Nature : TGxTavNature::tavnNonDefini;
    m_consumption->applyNature(nature);
    // The group appears only in program 3 and once the nature is known. Hiding it leaves the
    // building's figures untouched.
    m_consumption->setVisible(project.GxProg() == 3 && nature != TGxTavNature::tavnNonDefini);
}

void SitesPage::RefreshSiteNames(TGxTavSite *site)
{
    // Each keystroke in a name comes here: only that building's entry changes (its number is its
    // place, which no edit moves), not every entry of a list of thousands.
    const int row = rowOf(site);
    if (row >= 0) {
        nbSites->item(row)->setText(site->GetNoEtNom());
        return;
    }
    // Reached when the building has no row, null included: each entry then gets its label again
    // from the building at its place.
    for (int each = 0; each < nbSites->count(); ++each) {
        if (const TGxTavSite *shown = siteAt(each))
            nbSites->item(each)->setText(shown->GetNoEtNom());
    }
}

// Works from the building, not from the click, so a choice that was not stored springs back to the
// stored one. Without a current building the four actions are unchecked.
void SitesPage::showChoices()
{
    const TGxTavSite *site = FCurrentSite;
    actNatureNew->setChecked(site && site->IsNouveau());
    actNatureExistant->setChecked(site && site->IsExistant());
    actSourceEnergyElectricity->setChecked(site && site->IsTAE());
    actSourceEnergyCombustible->setChecked(site && site->IsCombustible());
}

void SitesPage::applySealedLook()
{
    // Two separate locks: a read-only document disables the whole panel, while sealing disables
    // only the area, vocation, nature and source, and leaves the name, the address and the
    // consumptions open.
    const bool sealed = m_document && m_document->project().IsSealed();
    // A project that another program has open is only looked at here.
    m_fields->setEnabled(m_document && !m_document->isReadOnly());
    for (QWidget *w : {static_cast<QWidget *>(m_areaPanel), static_cast<QWidget *>(m_areaUnit),
                       static_cast<QWidget *>(m_vocationCaption), static_cast<QWidget *>(cboSiteVocation),
                       static_cast<QWidget *>(m_natureGroup), static_cast<QWidget *>(m_sourceGroup)})
        w->setEnabled(!sealed);
}

void SitesPage::NatureChanged(TGxTavNature nature)
{
    if (!canEdit()) {
        // The click has already toggled the button, so it must be set back even though nothing
        // changed.
        showChoices();
        return;
    }
    // Choosing the current nature again must stop here: going on would set the consumptions to
    // zero.
    if (FCurrentSite->Nature == nature) {
        showChoices();
        return;
    }
    // The consumptions of one nature mean nothing for the other: they go with the change, in one step.
    m_document->beginMacro(SiteFieldUndoText({SiteField::Nature}));
    for (int i = 0; i < EnergyKindCount; ++i) {
        const auto energy = TGxTavTypeEnergie(i);
        // Called directly and not through storeField, whose reload would show a half-changed
        // building; the single load after endMacro covers the result. With four energies this
        // makes eight zeros, and the nature is the ninth change in the group.
        m_document->setSiteField(*FCurrentSite, {SiteField::ConsRef, energy}, 0);
        m_document->setSiteField(*FCurrentSite, {SiteField::ConsRefkWh, energy}, 0);
    }
    m_document->setSiteField(*FCurrentSite, {SiteField::Nature}, int(nature));
    m_document->endMacro();
    LoadSiteIntoControls(FCurrentSite);
}

void SitesPage::SourceChanged(TGxTavSource source)
{
    if (canEdit())
        storeField({SiteField::Source}, int(source));
    // Needed whether or not the source was stored, since the click toggled one button and left the
    // other as it was.
    showChoices();
}

void SitesPage::edNumeroDossierPropertiesEditValueChanged()
{
    // The number belongs to the project, so it may be typed without a current building; that is
    // why canEdit is not the test here.
    if (!filling() && m_document)
        m_document->setNoDossier(maskedValue(edNumeroDossier));
}

// Program 2 takes areas under 10 000, program 3 areas of 10 000 or more, and other programs have
// no limit. The rounded value decides: 9999.4 counts as 9999 and 9999.5 as 10 000, which shows the
// button in program 2 but not in program 3. An area of 0 does not show it.
void SitesPage::areaCheck()
{
    const double area = roundedArea(edSiteTotalArea);
    bool outside = false;
    if (m_document) {
        switch (m_document->project().GxProg()) {
        case 2:
            outside = area > 0 && area >= 10000;
            break;
        case 3:
            outside = area > 0 && area < 10000;
            break;
        default:
            break;
        }
    }
    edSiteTotalArea->Button(0)->setVisible(outside);
}

void SitesPage::edSiteTotalAreaPropertiesEditValueChanged()
{
    // The check runs even while the page is being filled, so the button also follows a loaded
    // area. It only signals: an area outside the limits is stored like any other.
    areaCheck();
    if (canEdit())
        storeField({SiteField::Area}, roundedArea(edSiteTotalArea));
}

void SitesPage::edSiteTotalAreaPropertiesButtonClick()
{
    if (!m_document)
        return;
    double limit = 0;
    QString message;
    switch (m_document->project().GxProg()) {
    case 2:
        // The nearest whole area that areaCheck accepts: 9999 for a limit that excludes 10 000,
        // and 10 000 itself in program 3.
        limit = 9999;
        message = QStringLiteral(
            "La superficie du bâtiment doit être de moins de 10 000 m².\n\nLa valeur saisie sera "
            "donc remplacée par la valeur limite.");
        break;
    case 3:
        limit = 10000;
        message =
            QStringLiteral("La superficie des bâtiments doit être d’au moins 10 000 m².\n\nLa valeur saisie "
                           "sera donc remplacée par la valeur limite.");
        break;
    default:
        return;
    }
    TavApp()->ShowDialogError(message, QStringLiteral("Erreur"));
    edSiteTotalArea->clearFocus();
    {
        // Under the scope, a change signal from SetValue stores nothing. The handler is therefore
        // called by hand once the scope has ended, and then both hides the button and stores the
        // limit, once.
        DisplayingScope displaying;
        edSiteTotalArea->SetValue(limit);
    }
    edSiteTotalAreaPropertiesEditValueChanged();
    edSiteTotalArea->setFocus();
}

void SitesPage::onNoDossierChanged(const QString &text)
{
    DisplayingScope displaying;
    // If the change came from the field itself, the two already agree and the entry is not
    // touched.
    setMaskedText(edNumeroDossier, text);
}

void SitesPage::onSiteChanged(TGxTavSite *site, SiteFieldKey key)
{
    // Done before the test on the current building, because the list shows the name of each
    // building and not only of the one in the fields.
    if (key.field == SiteField::Name)
        RefreshSiteNames(site);
    if (site != FCurrentSite)
        return;
    // Without the scope, writing the control could send the same value to the document again.
    DisplayingScope displaying;
    // The energy in the key plays no part: a change to one consumption reloads the whole group,
    // which also brings in the equivalents that the building computes from it.
    bindingOf(key.field).show(*site, false);
}

} // namespace gx::ui
