#include "ui/dialogs/ajoutmesure/standardpage.h"

#include "core/app/gxapptav.h"
#include "core/catalogue/catalogue.h"
#include "core/project/measureentry.h"
#include "core/project/measureinputs.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "ui/controls/gxdxedit.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/controls/gxdxlabel.h"
#include "ui/dialogs/ajoutmesure/wizardsupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gx::ui
{

namespace
{

const QString LuminaireInformation =
    QStringLiteral("La catégorie «Luminaire DLC Premium» permet d’identifier les luminaires les plus "
                   "performants dans la liste du "
                   "DesignLights Consortium®. En cochant cette case vous confirmez que le luminaire à DEL "
                   "installé est approuvé "
                   "«DLC Premium». Si le luminaire n’est pas spécifiquement approuvé «DLC Premium» le saisir "
                   "dans la catégorie "
                   "«Luminaire».");

// The gain of a control mode for a measure's regulation option (NaN when unset or for no option).
double gainFor(const TGxTavGainControl &control, int option)
{
    switch (option) {
    case 1:
        return control.GainExterieur;
    case 2:
        return control.GainInterieur;
    case 3:
        return control.GainComptoirs;
    default:
        // An option outside 1 to 3 yields NaN for whichever control is asked, so
        // ConfigureStandardPage lists no control for it.
        return std::nan("");
    }
}

void selectItemWithId(QComboBox *combo, int id)
{
    // An ID of zero or less means nothing chosen. An ID that is no longer in the list ends the
    // same way, since findData then returns -1, and IsPageComplete asks for a new choice.
    combo->setCurrentIndex(id > 0 ? combo->findData(id) : -1);
}

// The input type of a measure, which must be one the wizard knows.
TGxTavTypeSaisieMesure checkedInputType(const TGxTavMesureSaisieInfo &saisie)
{
    // Relies on the order of the enum: a value after Autre is refused. LoadEntries and
    // StoreEntries both pass through here, so the exception can come from either.
    if (saisie.TypeSaisie() > TGxTavTypeSaisieMesure::Autre)
        throw std::invalid_argument("Error Message");
    return saisie.TypeSaisie();
}

} // namespace

// Creates the widgets once for the life of the page; later measures only show, hide and refill
// them.
TStandardPage::TStandardPage(QWidget *parent) : TMeasureDataPage(parent)
{
    setObjectName(QStringLiteral("tsEditMesureStd"));
    SetHelpContext(this, CurrentHelpContexts().standardPage);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(16, 10, 16, 8);
    page->setSpacing(8);

    // Built in the order a person tabs through them.
    buildNameRow(page);
    QGridLayout *grid = buildEntryGrid(page);
    buildValueRows(grid);
    // Has to follow buildValueRows, which assigns m_typeRows as a whole and would drop the line
    // this call appends.
    buildChoiceRow(grid);
    buildModelRow(grid);
    buildRegulationRow(grid);
    buildSpaceGroups(page);
    buildOverrideGroup(page);
    buildLuminaireRow(page);
    page->addStretch();
    // Comes after the build calls because it walks m_typeRows and connects the widgets they
    // create.
    connectEntries();

    // Rows start hidden; ConfigureStandardPage shows those the measure needs.
    for (int row = 0; row < RowCount; ++row)
        showRow(Row(row), false);
}

void TStandardPage::buildNameRow(QVBoxLayout *page)
{
    auto *nameRow = new QHBoxLayout;
    auto *nameCaption = new QLabel(QStringLiteral("Mesure : "), this);
    lblNomMesure = new QLabel(this);
    lblNomMesure->setObjectName(QStringLiteral("lblNomMesure"));
    lblNomMesure->setTextFormat(Qt::PlainText);
    lblNomMesure->setWordWrap(true);
    QFont bold = lblNomMesure->font();
    bold.setBold(true);
    lblNomMesure->setFont(bold);
    nameRow->addWidget(nameCaption, 0, Qt::AlignTop);
    nameRow->addWidget(lblNomMesure, 1);
    page->addLayout(nameRow);
}

// Entries: caption, field, unit, then the quantity of the same row.
QGridLayout *TStandardPage::buildEntryGrid(QVBoxLayout *page)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(0, 190);
    grid->setColumnMinimumWidth(2, 44);
    // The empty column 5 takes the spare width, which keeps the fields next to their captions.
    grid->setColumnStretch(5, 1);
    page->addLayout(grid);
    return grid;
}

// Adds a number field in columns 0 to 2 of a grid line and ties its widgets to a row, so that
// showRow handles them together. The line is the place in the grid, the row is the unit of showing
// and hiding.
TGxdxEditNumber *TStandardPage::addNumberRow(QGridLayout *grid, Row row, int line, const char *name,
                                             const QString &caption, int topic)
{
    TGxdxEditNumber *field = AddNumberRow(grid, line, 0, QString::fromLatin1(name), caption, this);
    SetHelpContext(field, topic);
    // Columns 0 to 2 must each hold a widget by now, as the result of itemAtPosition is used
    // unchecked.
    for (int c = 0; c < 3; ++c)
        addRowWidget(row, grid->itemAtPosition(line, c)->widget());
    return field;
}

// Uses columns 3 and 4 of a line whose first columns hold the main entry. Sharing that entry's row
// makes the quantity appear and vanish with it.
TGxdxEditNumber *TStandardPage::addQuantity(QGridLayout *grid, Row row, int line, const char *name)
{
    auto *caption = new TGxdxLabel(QStringLiteral("Quantité"), this);
    TGxdxEditNumber *field =
        NewNumberField(QString::fromLatin1(name), QStringLiteral("Quantité"), nullptr, this);
    caption->setBuddy(field);
    SetHelpContext(field, 10365);
    grid->addWidget(caption, line, 3);
    grid->addWidget(field, line, 4);
    addRowWidget(row, caption);
    addRowWidget(row, field);
    return field;
}

// Places the caption but not the field: the caller adds the field to the grid itself, because the
// number of columns it spans differs from row to row.
void TStandardPage::addCaptioned(QGridLayout *grid, Row row, int line, const QString &caption, QWidget *field,
                                 int topic)
{
    auto *label = new TGxdxLabel(caption, this);
    label->setBuddy(field);
    field->setAccessibleName(caption);
    SetHelpContext(field, topic);
    grid->addWidget(label, line, 0);
    addRowWidget(row, label);
    addRowWidget(row, field);
}

// One row per input type entered as a number; the table below says which row, value and quantity
// belong to which input type.
void TStandardPage::buildValueRows(QGridLayout *grid)
{
    using T = TGxTavTypeSaisieMesure;
    edPuissance = addNumberRow(grid, rowPuissance, 0, "edPuissance", QStringLiteral("Puissance"), 10366);
    edPuissanceQte = addQuantity(grid, rowPuissance, 0, "edPuissanceQte");
    edMesureDetailRefrig =
        addNumberRow(grid, rowRefrig, 1, "edMesureDetailRefrig", QStringLiteral("Capacité visée"), 10364);
    edMesureDetailRefrigQte =
        addNumberRow(grid, rowRefrigQte, 2, "edMesureDetailRefrigQte", QStringLiteral("Quantité"), 10365);
    edLongueur =
        addNumberRow(grid, rowLongueur, 3, "edLongueur", QStringLiteral("Longueur des comptoirs"), 10367);
    edMesureDetailPourcentage =
        addNumberRow(grid, rowPourcentage, 4, "edMesureDetailPourcentage",
                     QStringLiteral("Pourcentage du bâtiment auquel est appliquée la mesure"), 10362);
    edMesureDetailSuperficie = addNumberRow(grid, rowSuperficie, 5, "edMesureDetailSuperficie",
                                            QStringLiteral("Superficie de l'élément visé"), 10363);
    // This is the percentage caption, whose length would otherwise widen column 0 for the whole
    // grid.
    if (auto *longCaption = qobject_cast<QLabel *>(grid->itemAtPosition(4, 0)->widget()))
        longCaption->setWordWrap(true);
    // A null field means that the type has no such entry, and LoadEntries and StoreEntries then
    // leave the matching input alone. Aucun, for instance, has a quantity but no value, so
    // SaisiValeur is neither shown nor written for it.
    m_typeRows = {{T::Puissance, rowPuissance, edPuissance, edPuissanceQte},
                  {T::RefrigAlimentation, rowRefrig, edMesureDetailRefrig, nullptr},
                  {T::Aucun, rowRefrigQte, nullptr, edMesureDetailRefrigQte},
                  {T::Longueur, rowLongueur, edLongueur, nullptr},
                  {T::Pourcentage, rowPourcentage, edMesureDetailPourcentage, nullptr},
                  {T::Superficie, rowSuperficie, edMesureDetailSuperficie, nullptr}};
}

void TStandardPage::buildChoiceRow(QGridLayout *grid)
{
    cboChoix = new QComboBox(this);
    cboChoix->setObjectName(QStringLiteral("cboChoix"));
    cboChoix->setMinimumWidth(220);
    addCaptioned(grid, rowChoix, 6, QStringLiteral("Puissance"), cboChoix, 10366);
    grid->addWidget(cboChoix, 6, 1, 1, 2);
    edChoixQte = addQuantity(grid, rowChoix, 6, "edChoixQte");
    // The value field is null because a choice is kept as SaisiChoixID, which LoadEntries,
    // IsPageComplete and StoreEntries handle apart from the table.
    m_typeRows.push_back({TGxTavTypeSaisieMesure::Choix, rowChoix, nullptr, edChoixQte});
}

void TStandardPage::buildModelRow(QGridLayout *grid)
{
    edDescModele = new TGxdxEdit(this);
    edDescModele->setObjectName(QStringLiteral("edDescModele"));
    // QLineEdit applies this limit to text set by LoadEntries as well as to typed text.
    edDescModele->setMaxLength(MaxModelLength);
    addCaptioned(grid, rowDescModele, 7, QStringLiteral("Numéro de modèle"), edDescModele, 10369);
    grid->addWidget(edDescModele, 7, 1, 1, 4);
}

void TStandardPage::buildRegulationRow(QGridLayout *grid)
{
    cboEclIntCtrl = new QComboBox(this);
    cboEclIntCtrl->setObjectName(QStringLiteral("cboEclIntCtrl"));
    addCaptioned(grid, rowRegulation, 8, QStringLiteral("Type de régulation"), cboEclIntCtrl, 10370);
    grid->addWidget(cboEclIntCtrl, 8, 1, 1, 4);
}

void TStandardPage::buildSpaceGroups(QVBoxLayout *page)
{
    const QString mt = QStringLiteral("Température de 0 °C à 10 °C");
    const QString bt = QStringLiteral("Température inférieure à 0 °C");
    cgbEspaceRefrigere = toggleGroup(
        QStringLiteral("cgbEspaceRefrigere"), QStringLiteral("Espace réfrigéré"), m_espaceButtons,
        {{QStringLiteral("btnEspaceRefrigereMT"), mt}, {QStringLiteral("btnEspaceRefrigereBT"), bt}}, 10371);
    // The IDs follow the order of the list given to toggleGroup, so reordering that list without
    // these lines would swap the two temperatures. The cast holds because toggleGroup creates
    // QPushButton objects.
    btnEspaceRefrigereMT = static_cast<QPushButton *>(m_espaceButtons->button(0));
    btnEspaceRefrigereBT = static_cast<QPushButton *>(m_espaceButtons->button(1));
    addRowWidget(rowEspaceRefrigere, cgbEspaceRefrigere);
    page->addWidget(cgbEspaceRefrigere);

    cgbZoneProduction =
        toggleGroup(QStringLiteral("cgbZoneProduction"), QStringLiteral("Zone de production"), m_zoneButtons,
                    {{QStringLiteral("btnZoneProdRefrigereMT"), mt},
                     {QStringLiteral("btnZoneProdRefrigereBT"), bt},
                     {QStringLiteral("btnZoneProdNonRefrigere"), QStringLiteral("Non réfrigérée")}},
                    10372);
    btnZoneProdRefrigereMT = static_cast<QPushButton *>(m_zoneButtons->button(0));
    btnZoneProdRefrigereBT = static_cast<QPushButton *>(m_zoneButtons->button(1));
    // The third button exists in this group alone; the refrigerated space group has no counterpart
    // for it.
    btnZoneProdNonRefrigere = static_cast<QPushButton *>(m_zoneButtons->button(2));
    addRowWidget(rowZoneProduction, cgbZoneProduction);
    page->addWidget(cgbZoneProduction);
}

void TStandardPage::buildOverrideGroup(QVBoxLayout *page)
{
    const int topic = CurrentHelpContexts().hoursOverride;
    cgbOverride = new QGroupBox(QStringLiteral("Mon cas est particulier"), this);
    cgbOverride->setObjectName(QStringLiteral("cgbOverride"));
    // A checkable group box disables its contents while unchecked, so hours and justification can
    // be edited only once the box is ticked.
    cgbOverride->setCheckable(true);
    cgbOverride->setChecked(false);
    SetHelpContext(cgbOverride, topic);
    auto *overrideGrid = new QGridLayout(cgbOverride);
    overrideGrid->setHorizontalSpacing(8);
    overrideGrid->setVerticalSpacing(6);
    overrideGrid->setColumnMinimumWidth(0, 178);
    edOverrideNbHeure = AddNumberRow(overrideGrid, 0, 0, QStringLiteral("edOverrideNbHeure"),
                                     QStringLiteral("Horaire annuel"), cgbOverride);
    SetHelpContext(edOverrideNbHeure, topic);
    edOverrideNbHeure->setMaximumWidth(150);
    // The button indexes matter: overrideButtonClicked takes 0 as going back to the catalogue
    // hours and 1 as bringing the value down to the limit.
    edOverrideNbHeure->Button(0)->setText(QStringLiteral("Reprendre l'horaire du catalogue"));
    edOverrideNbHeure->Button(1)->setText(QStringLiteral("Horaire hors limites"));
    // Stays hidden until overrideHoursChanged sees a value above MaxHoursPerYear.
    edOverrideNbHeure->Button(1)->setVisible(false);
    auto *justCaption = new TGxdxLabel(QStringLiteral("Justificatif"), cgbOverride);
    memOverrideJust = new QPlainTextEdit(cgbOverride);
    memOverrideJust->setObjectName(QStringLiteral("memOverrideJust"));
    memOverrideJust->setAccessibleName(QStringLiteral("Justificatif"));
    // Tab moves on to the next field instead of typing a tab character into the text.
    memOverrideJust->setTabChangesFocus(true);
    memOverrideJust->setFixedHeight(48);
    SetHelpContext(memOverrideJust, 10375);
    justCaption->setBuddy(memOverrideJust);
    overrideGrid->addWidget(justCaption, 1, 0, Qt::AlignTop);
    overrideGrid->addWidget(memOverrideJust, 1, 1, 1, 3);
    overrideGrid->setColumnStretch(3, 1);
    addRowWidget(rowOverride, cgbOverride);
    page->addWidget(cgbOverride);
}

void TStandardPage::buildLuminaireRow(QVBoxLayout *page)
{
    // The check box and its information button share one container, so the row has a single widget
    // to show or hide.
    auto *luminaire = new QWidget(this);
    auto *luminaireRow = new QHBoxLayout(luminaire);
    luminaireRow->setContentsMargins(0, 0, 0, 0);
    chkEfficactieLuminaire = new QCheckBox(QStringLiteral("DLC Premium"), luminaire);
    chkEfficactieLuminaire->setObjectName(QStringLiteral("chkEfficactieLuminaire"));
    SetHelpContext(chkEfficactieLuminaire, 10368);
    btnEfficaciteLuminaire = new QToolButton(luminaire);
    btnEfficaciteLuminaire->setObjectName(QStringLiteral("btnEfficaciteLuminaire"));
    btnEfficaciteLuminaire->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    btnEfficaciteLuminaire->setAccessibleName(QStringLiteral("DLC Premium : information"));
    btnEfficaciteLuminaire->setToolTip(QStringLiteral("DLC Premium : information"));
    btnEfficaciteLuminaire->setAutoRaise(true);
    luminaireRow->addWidget(chkEfficactieLuminaire);
    luminaireRow->addWidget(btnEfficaciteLuminaire);
    luminaireRow->addStretch();
    addRowWidget(rowLuminaire, luminaire);
    page->addWidget(luminaire);
}

// Every entry tells the wizard it changed, so that "Suivant" and "Terminer" follow.
void TStandardPage::connectEntries()
{
    // Walks the table, so a number field added to it is connected without a line here.
    for (const TypeRow &typeRow : m_typeRows) {
        for (TGxdxEditNumber *field : {typeRow.value, typeRow.quantity}) {
            if (field)
                connect(field, &TGxdxEdit::changed, this, &TStandardPage::entriesChanged);
        }
    }
    // The hours go through overrideHoursChanged, which first updates the two buttons of the field
    // and then emits entriesChanged itself.
    connect(edOverrideNbHeure, &TGxdxEdit::changed, this, &TStandardPage::overrideHoursChanged);
    connect(edOverrideNbHeure, &TGxdxEdit::buttonClicked, this, &TStandardPage::overrideButtonClicked);
    connect(edDescModele, &QLineEdit::textChanged, this, &TStandardPage::entriesChanged);
    connect(cboChoix, &QComboBox::currentIndexChanged, this, &TStandardPage::entriesChanged);
    connect(cboEclIntCtrl, &QComboBox::currentIndexChanged, this, &TStandardPage::entriesChanged);
    for (QGroupBox *group : {cgbEspaceRefrigere, cgbZoneProduction, cgbOverride})
        connect(group, &QGroupBox::toggled, this, &TStandardPage::entriesChanged);
    // Moving from one button to another toggles both, so entriesChanged is emitted twice for one
    // click.
    for (QButtonGroup *group : {m_espaceButtons, m_zoneButtons})
        connect(group, &QButtonGroup::buttonToggled, this, &TStandardPage::entriesChanged);
    connect(memOverrideJust, &QPlainTextEdit::textChanged, this, [this] {
        // Text beyond the limit, typed or pasted, is cut from the end. The blocker keeps
        // setPlainText from entering this handler again, and the cursor is moved because
        // setPlainText puts it back at the start.
        if (memOverrideJust->toPlainText().size() > MaxJustificationLength) {
            QSignalBlocker quiet(memOverrideJust);
            memOverrideJust->setPlainText(memOverrideJust->toPlainText().left(MaxJustificationLength));
            memOverrideJust->moveCursor(QTextCursor::End);
        }
        emit entriesChanged();
    });
    connect(chkEfficactieLuminaire, &QCheckBox::toggled, this, &TStandardPage::entriesChanged);
    connect(btnEfficaciteLuminaire, &QToolButton::clicked, this, &TStandardPage::showLuminaireInformation);
}

// Builds a checkable box with push buttons of which at most one is down. The button group is
// returned through the reference, belongs to the box and numbers its buttons from 0 in list order.
// At first the box is off and no button is down.
QGroupBox *TStandardPage::toggleGroup(const QString &name, const QString &title, QButtonGroup *&group,
                                      const std::vector<std::pair<QString, QString>> &buttons, int helpTopic)
{
    auto *box = new QGroupBox(title, this);
    box->setObjectName(name);
    box->setCheckable(true);
    box->setChecked(false);
    SetHelpContext(box, helpTopic);
    auto *row = new QHBoxLayout(box);
    group = new QButtonGroup(box);
    group->setExclusive(true);
    int id = 0;
    for (const auto &b : buttons) {
        auto *button = new QPushButton(b.second, box);
        button->setObjectName(b.first);
        button->setCheckable(true);
        // Keeps Enter from pressing the focused button as the default button of the dialog.
        button->setAutoDefault(false);
        group->addButton(button, id++);
        row->addWidget(button);
    }
    row->addStretch();
    return box;
}

void TStandardPage::addRowWidget(Row row, QWidget *widget)
{
    m_rowWidgets[row].push_back(widget);
}

void TStandardPage::showRow(Row row, bool shown)
{
    // The wanted state is kept apart from the widgets, because QWidget::isVisible is also false
    // while a parent is hidden, as on a page of the stack that is not current.
    m_shown[row] = shown;
    for (QWidget *w : m_rowWidgets[row])
        w->setVisible(shown);
}

// An exclusive group refuses to release its checked button, so exclusivity is lifted for the loop
// and restored afterwards.
void TStandardPage::releaseAll(QButtonGroup *group)
{
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

bool TStandardPage::anyDown(const QButtonGroup *group)
{
    return group->checkedButton() != nullptr;
}

// The table decides: a type without a line in it, such as Autre, is left to another page.
bool TStandardPage::Takes(TGxTavTypeSaisieMesure type) const
{
    return typeRow(type) != nullptr;
}

// The pointer leads into m_typeRows, which is filled while the page is built and not changed
// later, so it stays valid.
const TStandardPage::TypeRow *TStandardPage::typeRow(TGxTavTypeSaisieMesure type) const
{
    for (const TypeRow &row : m_typeRows) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// Null covers two cases, a type this page does not take and a type without a value entry such as
// Choix.
TGxdxEditNumber *TStandardPage::valueField(TGxTavTypeSaisieMesure type) const
{
    const TypeRow *row = typeRow(type);
    return row ? row->value : nullptr;
}

TGxdxEditNumber *TStandardPage::quantityField(TGxTavTypeSaisieMesure type) const
{
    const TypeRow *row = typeRow(type);
    return row ? row->quantity : nullptr;
}

void TStandardPage::ResetEntries()
{
    DisplayingDataScope filling;
    // Comes first so that overrideHoursChanged, if the changes below trigger it, does not compare
    // with the hours of the previous measure.
    m_hasMeasure = false;
    edDescModele->setText(QString());
    memOverrideJust->setPlainText(QString());
    edPuissanceQte->SetValue(0);
    edChoixQte->SetValue(0);
    edOverrideNbHeure->SetValue(0);
    chkEfficactieLuminaire->setChecked(false);
    cgbOverride->setChecked(false);
    cgbEspaceRefrigere->setChecked(false);
    // Switching the box off does not release its buttons, hence the separate call.
    releaseAll(m_espaceButtons);
}

void TStandardPage::ConfigureStandardPage(const TWizardMeasure &measure)
{
    const TGxTavMesureInfo &info = *measure.mesure;
    const TGxTavMesureSaisieInfo &saisie = info.SaisiInfo;
    const TGxTavProject &project = *measure.project;
    const TGxTavTypeSaisieMesure type = saisie.TypeSaisie();
    using T = TGxTavTypeSaisieMesure;

    lblNomMesure->setText(IsDebuggerAttached() ? QStringLiteral("%1 = %2").arg(info.ID).arg(info.Nom)
                                               : info.Nom);
    for (const TypeRow &row : m_typeRows)
        showRow(row.row, row.type == type);
    showRow(rowDescModele, saisie.FOptDescModele);
    showRow(rowRegulation, saisie.FOptModeRegulation > 0);
    const bool programOne = project.GxProg() == 1;
    const TGxTavSite *first = measure.sites.empty() ? nullptr : measure.sites.front();
    showRow(rowEspaceRefrigere,
            saisie.FOptTypeEspace && !programOne && first && first->VocationCalculID() != VocationReservee);
    showRow(rowZoneProduction, saisie.FOptTypeEspace && programOne);
    const TGxProgrammeInfoList &programs = project.Catalogue().ProgGxInfoList();
    const bool canOverride =
        programs.Contains(project.GxProg()) && programs.Get(project.GxProg()).FCanOverrideHoraire;
    showRow(rowOverride, saisie.FOptOverride_horaire && canOverride);
    showRow(rowLuminaire, saisie.FOptEffLuminaire);

    {
        QSignalBlocker quiet(cboEclIntCtrl);
        cboEclIntCtrl->clear();
        for (const TGxTavGainControl *control : project.Catalogue().LstEclGainControl().GetEnumerator())
            if (!std::isnan(gainFor(*control, saisie.FOptModeRegulation)))
                cboEclIntCtrl->addItem(control->Desc, control->ID);
        cboEclIntCtrl->setCurrentIndex(-1);
    }
    {
        QSignalBlocker quiet(cboChoix);
        cboChoix->clear();
        for (const TGxTavMesureChoix *choix : saisie.fLstChoix.SortedByOrdre()) {
            cboChoix->addItem(choix->Desc(), choix->ID());
            // The whole text where the field cuts it (the power, the key figure, is at the end).
            cboChoix->setItemData(cboChoix->count() - 1, choix->Desc(), Qt::ToolTipRole);
        }
        cboChoix->setCurrentIndex(-1);
        // The open list as wide as its longest choice, whatever the field's width.
        cboChoix->view()->setTextElideMode(Qt::ElideNone);
        cboChoix->view()->setMinimumWidth(cboChoix->view()->sizeHintForColumn(0) +
                                          cboChoix->view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                          8);
    }

    // The entry limit of the catalogue. The final maximum is worked out before it is written, so that
    // a value already in the field is pushed down only by the limit itself.
    if (saisie.FSaisieMax != 0) {
        if (type == T::Superficie) {
            double maximum = saisie.FSaisieMax;
            if (saisie.FSaisieMax < 0) {
                maximum = 1;
                for (const TGxTavSite *site : measure.sites)
                    maximum = std::max(maximum, site->Area);
            }
            edMesureDetailSuperficie->SetMaxValue(maximum);
        } else if (TGxdxEditNumber *field = valueField(type)) {
            field->SetMaxValue(saisie.FSaisieMax);
        }
    }
}

void TStandardPage::LoadEntries(const TGxTavMeasureInputs &inputs, const TWizardMeasure &measure)
{
    // Has to run before the values are set: it fills the lists that selectItemWithId searches and
    // sets the limit the number field must respect.
    ConfigureStandardPage(measure);
    DisplayingDataScope filling;
    const TGxTavMesureSaisieInfo &saisie = measure.mesure->SaisiInfo;
    edOverrideNbHeure->Button(1)->setVisible(false);
    // The catalogue hours are needed before overrideHoursChanged runs below, and m_hasMeasure
    // allows it to compare with them.
    m_horaire = measure.horaire;
    m_hasMeasure = true;

    const TGxTavTypeSaisieMesure type = checkedInputType(saisie);
    if (TGxdxEditNumber *field = valueField(type))
        field->SetValue(inputs.SaisiValeur);
    if (TGxdxEditNumber *field = quantityField(type))
        field->SetValue(inputs.Quantite);
    if (type == TGxTavTypeSaisieMesure::Choix)
        selectItemWithId(cboChoix, inputs.SaisiChoixID);

    if (saisie.FOptModeRegulation > 0)
        selectItemWithId(cboEclIntCtrl, inputs.ModeControlID);

    if (saisie.FOptTypeEspace) {
        using E = TGxTavTypeEspace;
        if (measure.project->GxProg() == 1) {
            cgbZoneProduction->setChecked(inputs.TypeEspace != E::EspaceRegulier);
            // A button left down by an earlier measure is released first, so a regular space ends
            // with the box off and no button down.
            releaseAll(m_zoneButtons);
            if (inputs.TypeEspace == E::EspaceRefrigereMoyenneTemperature)
                btnZoneProdRefrigereMT->setChecked(true);
            else if (inputs.TypeEspace == E::EspaceRefrigereBasseTemperature)
                btnZoneProdRefrigereBT->setChecked(true);
            else if (inputs.TypeEspace == E::EspaceProductionNonRefrigere)
                btnZoneProdNonRefrigere->setChecked(true);
        } else {
            switch (inputs.TypeEspace) {
            case E::EspaceRegulier:
                cgbEspaceRefrigere->setChecked(false);
                break;
            case E::EspaceRefrigereMoyenneTemperature:
                cgbEspaceRefrigere->setChecked(true);
                btnEspaceRefrigereMT->setChecked(true);
                break;
            case E::EspaceRefrigereBasseTemperature:
                cgbEspaceRefrigere->setChecked(true);
                btnEspaceRefrigereBT->setChecked(true);
                break;
            case E::EspaceProductionNonRefrigere:
                // This kind of space has no button in the refrigerated space group, so none is
                // left down.
                releaseAll(m_espaceButtons);
                break;
            }
        }
    }

    if (saisie.FOptOverride_horaire) {
        cgbOverride->setChecked(inputs.HoraireOverride);
        edOverrideNbHeure->SetValue(inputs.HoraireAnnuelOverride);
        memOverrideJust->setPlainText(inputs.HoraireJust);
    }
    // Called directly so that both buttons fit this measure's catalogue hours even if the number
    // in the field did not change. It also has the wizard judge the page again.
    overrideHoursChanged();
    if (saisie.FOptEffLuminaire)
        chkEfficactieLuminaire->setChecked(inputs.IsDLCPremium);
    if (saisie.FOptDescModele)
        edDescModele->setText(inputs.DescModele);
}

// Judges the rows on show only, so a value left in a hidden row cannot hold the wizard back. The
// first missing entry ends the test.
bool TStandardPage::IsPageComplete() const
{
    for (const TypeRow &row : m_typeRows) {
        if (!isShown(row.row))
            continue;
        for (TGxdxEditNumber *field : {row.value, row.quantity}) {
            if (field && !IsAboveZero(field))
                return false;
        }
    }
    if (isShown(rowChoix) && cboChoix->currentIndex() < 0)
        return false;
    if (isShown(rowRegulation) && cboEclIntCtrl->currentIndex() < 0)
        return false;
    // Spaces alone do not count as a model number.
    if (isShown(rowDescModele) && edDescModele->text().trimmed().isEmpty())
        return false;
    // Where this row is shown the tick is a condition for going on, not an option.
    if (isShown(rowLuminaire) && !chkEfficactieLuminaire->isChecked())
        return false;
    // Leaving the box off is a full answer, a regular space. Ticking it without picking a
    // temperature is not.
    if (isShown(rowEspaceRefrigere) && cgbEspaceRefrigere->isChecked() && !anyDown(m_espaceButtons))
        return false;
    if (isShown(rowZoneProduction) && cgbZoneProduction->isChecked() && !anyDown(m_zoneButtons))
        return false;
    if (isShown(rowOverride) && cgbOverride->isChecked()) {
        const double hours = edOverrideNbHeure->Value();
        // The limit itself is accepted and zero is not. The justification is required only while
        // the box is ticked, and blank text does not count.
        if (hours <= 0 || hours > MaxHoursPerYear || memOverrideJust->toPlainText().trimmed().isEmpty())
            return false;
    }
    return true;
}

// Follows the options of the measure, not the rows on show. Inputs whose option is off keep what
// they held, except TypeEspace, which is set back to regular.
void TStandardPage::StoreEntries(TGxTavMeasureInputs &inputs, const TWizardMeasure &measure) const
{
    const TGxTavMesureSaisieInfo &saisie = measure.mesure->SaisiInfo;
    const TGxTavTypeSaisieMesure type = checkedInputType(saisie);
    if (TGxdxEditNumber *field = valueField(type))
        inputs.SaisiValeur = field->Value();
    if (TGxdxEditNumber *field = quantityField(type))
        inputs.Quantite = field->Value();
    // Zero stands for no choice, which selectItemWithId turns back into an empty selection on the
    // next load.
    if (type == TGxTavTypeSaisieMesure::Choix)
        inputs.SaisiChoixID = cboChoix->currentIndex() >= 0 ? cboChoix->currentData().toInt() : 0;

    if (saisie.FOptModeRegulation > 0)
        inputs.ModeControlID = cboEclIntCtrl->currentIndex() >= 0 ? cboEclIntCtrl->currentData().toInt() : 0;

    using E = TGxTavTypeEspace;
    if (!saisie.FOptTypeEspace) {
        // Written even though the measure has no such option, so that a space type from earlier
        // inputs does not stay behind.
        inputs.TypeEspace = E::EspaceRegulier;
    } else if (measure.project->GxProg() == 1) {
        // The box is asked before its buttons: while it is off, a button that is still down does
        // not count. The last branch covers a ticked box with no button, which IsPageComplete does
        // not let through.
        if (!cgbZoneProduction->isChecked())
            inputs.TypeEspace = E::EspaceRegulier;
        else if (btnZoneProdNonRefrigere->isChecked())
            inputs.TypeEspace = E::EspaceProductionNonRefrigere;
        else if (btnZoneProdRefrigereMT->isChecked())
            inputs.TypeEspace = E::EspaceRefrigereMoyenneTemperature;
        else if (btnZoneProdRefrigereBT->isChecked())
            inputs.TypeEspace = E::EspaceRefrigereBasseTemperature;
        else
            inputs.TypeEspace = E::EspaceRegulier;
    } else {
        if (!cgbEspaceRefrigere->isChecked())
            inputs.TypeEspace = E::EspaceRegulier;
        else if (btnEspaceRefrigereMT->isChecked())
            inputs.TypeEspace = E::EspaceRefrigereMoyenneTemperature;
        else if (btnEspaceRefrigereBT->isChecked())
            inputs.TypeEspace = E::EspaceRefrigereBasseTemperature;
        else
            inputs.TypeEspace = E::EspaceRegulier;
    }

    if (saisie.FOptOverride_horaire) {
        // Hours and justification are stored even with the box off; HoraireOverride tells whether
        // the box was ticked, and what was typed is shown again on the next load.
        inputs.HoraireOverride = cgbOverride->isChecked();
        // The inputs keep whole hours and the fraction is dropped, not rounded: 2080.75 becomes
        // 2080.
        inputs.HoraireAnnuelOverride = static_cast<int>(std::trunc(edOverrideNbHeure->Value()));
        inputs.HoraireJust = memOverrideJust->toPlainText();
    }
    if (saisie.FOptDescModele)
        inputs.DescModele = edDescModele->text();
    if (saisie.FOptEffLuminaire)
        inputs.IsDLCPremium = chkEfficactieLuminaire->isChecked();
}

void TStandardPage::overrideHoursChanged()
{
    // Without a loaded measure m_horaire has no meaning, so the buttons are left as they are.
    if (m_hasMeasure) {
        const double hours = edOverrideNbHeure->Value();
        // Going back to the catalogue hours is offered only when it would change something: with
        // 4000 in the catalogue, the button is off at 4000 and on at 3500.
        edOverrideNbHeure->Button(0)->setEnabled(hours != m_horaire);
        edOverrideNbHeure->Button(1)->setVisible(hours > MaxHoursPerYear);
    }
    emit entriesChanged();
}

// Button 0 restores the catalogue hours. The other one explains the limit and then replaces the
// value with it, so the message comes before the number changes.
void TStandardPage::overrideButtonClicked(int index)
{
    if (index == 0) {
        edOverrideNbHeure->SetValue(m_horaire);
        return;
    }
    // Without the application object the message is skipped, but the value is still brought down
    // to the limit.
    if (TavApp()) {
        // The whole wizard window is disabled while the message is up, so no entry can change
        // behind it.
        window()->setEnabled(false);
        TavApp()->ShowDialogError(
            QStringLiteral("Le nombre d'heures/année doit se retrouver entre 0 et %1, la valeur "
                           "saisie sera donc ignorée et substituée par la valeur limite.")
                .arg(MaxHoursPerYear),
            QStringLiteral("Erreur"));
        window()->setEnabled(true);
    }
    edOverrideNbHeure->SetValue(MaxHoursPerYear);
    edOverrideNbHeure->Button(1)->setVisible(false);
}

// Opened by the button next to the check box; it reads and changes no entry. Without the
// application object nothing is shown.
void TStandardPage::showLuminaireInformation()
{
    if (!TavApp())
        return;
    window()->setEnabled(false);
    TavApp()->ShowDialogInformation(LuminaireInformation);
    window()->setEnabled(true);
}

} // namespace gx::ui
