#include "ui/mainwindow/newprojectpage.h"

#include "ui/controls/gxdxeditnumber.h"
#include "ui/controls/numericfieldconfigs.h"
#include "ui/resources/resources.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace gx::ui
{

namespace
{

// An empty icon name leaves the action without an icon, as for the two area classes. The object
// name matters beyond the action: choiceButton() derives the button's name from it.
QAction *choice(QObject *parent, const QString &name, const QString &text, const QString &icon)
{
    auto *action = new QAction(text, parent);
    if (!icon.isEmpty())
        action->setIcon(mainIcon(icon));
    action->setObjectName(name);
    action->setCheckable(true);
    return action;
}

} // namespace

NewProjectPage::NewProjectPage(QWidget *parent)
    : QWidget(parent),
      m_progBatiment(choice(this, QStringLiteral("actNewProjProgBatiment"),
                            QStringLiteral("Programme Bâtiments"), QStringLiteral("building"))),
      m_progIndustriel(choice(this, QStringLiteral("actNewProjProgIndustriel"),
                              QStringLiteral("Programme Systèmes industriels"),
                              QStringLiteral("industrial"))),
      m_under10000(choice(this, QStringLiteral("actAllBuildingUnder10000"),
                          QStringLiteral("La superficie de chacun\ndes bâtiments est\n\n< 10 000 m²"),
                          QString())),
      m_over10000(choice(this, QStringLiteral("actAllBuildingOver10000"),
                         QStringLiteral("La superficie de chacun\ndes bâtiments est\n\n≥ 10 000 m²"),
                         QString())),
      m_create(new QAction(mainIcon(QStringLiteral("create")), QStringLiteral("Créer"), this)),
      m_countGroup(new QGroupBox(QStringLiteral("Nombre total de bâtiments"), this)),
      m_areaGroup(new QGroupBox(QStringLiteral("Superficie des bâtiments"), this)),
      m_count(new TGxdxEditNumber(this)), m_programName(new QLabel(this))
{
    setObjectName(QStringLiteral("bvtsNouveauProjet"));
    // A chosen program or area class must be seen at a glance.
    setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid #a0a0a0; border-radius: 3px; background: #fafafa; }"
                       "QToolButton:hover { background: #eaf2f8; }"
                       "QToolButton:checked { border: 2px solid #2a5d8f; background: #d6e6f5; }"
                       "QToolButton:focus { border: 2px dashed #000000; }"
                       "QToolButton:disabled { color: #909090; }"));
    m_create->setObjectName(QStringLiteral("actNewProjCreate"));

    // The programs exclude each other; the area classes too, but both may be up.
    auto *programs = new QActionGroup(this);
    programs->addAction(m_progBatiment);
    programs->addAction(m_progIndustriel);
    auto *areas = new QActionGroup(this);
    areas->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    areas->addAction(m_under10000);
    areas->addAction(m_over10000);
    for (QAction *a : {m_progBatiment, m_progIndustriel, m_under10000, m_over10000})
        connect(a, &QAction::toggled, this, &NewProjectPage::updateState);
    connect(m_create, &QAction::triggered, this, &NewProjectPage::createRequested);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(14);
    auto *title = new QLabel(QStringLiteral("Création d'un nouveau projet"), this);
    title->setObjectName(QStringLiteral("lblNewProjectTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title->setFont(titleFont);
    layout->addWidget(title);

    auto *programRow = new QHBoxLayout;
    m_progBatimentButton = choiceButton(m_progBatiment, 48);
    m_progIndustrielButton = choiceButton(m_progIndustriel, 48);
    programRow->addWidget(m_progBatimentButton);
    programRow->addWidget(m_progIndustrielButton);
    programRow->addStretch(1);
    layout->addLayout(programRow);
    // The editions that choose the program themselves still say which one the project will follow.
    m_programName->setObjectName(QStringLiteral("lblNewProjectProgram"));
    QFont programFont = m_programName->font();
    programFont.setBold(true);
    m_programName->setFont(programFont);
    layout->addWidget(m_programName);

    // The forms' numeric field: any number of digits may be typed, the value is clamped to 1-100 on
    // leaving the field, right-aligned as every number of the forms.
    ApplyNumericFieldConfig(*m_count, *FindNumericFieldConfig(QStringLiteral("edNewNumberOfSites")));
    m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_count->setAccessibleName(m_countGroup->title());
    m_count->setFixedWidth(90);
    connect(m_count, &TGxdxEdit::changed, this, &NewProjectPage::updateState);
    auto *countLayout = new QHBoxLayout(m_countGroup);
    countLayout->addWidget(m_count);
    countLayout->addStretch(1);
    layout->addWidget(m_countGroup);

    auto *areaLayout = new QHBoxLayout(m_areaGroup);
    areaLayout->addWidget(choiceButton(m_under10000, 0));
    areaLayout->addWidget(choiceButton(m_over10000, 0));
    areaLayout->addStretch(1);
    layout->addWidget(m_areaGroup);

    auto *createRow = new QHBoxLayout;
    createRow->addWidget(choiceButton(m_create, 48));
    createRow->addStretch(1);
    layout->addLayout(createRow);
    layout->addStretch(1);
    updateState();
}

// The button takes its text, icon, checked and enabled state from the action, so the rest of the
// page works on actions alone. An icon size of 0 means a text-only button, made taller (110
// instead of 90) for the four-line area texts.
QToolButton *NewProjectPage::choiceButton(QAction *action, int iconSize)
{
    auto *button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setObjectName(QStringLiteral("btn") + action->objectName());
    // The line breaks of the area texts are folded into single spaces, giving a one-line
    // accessible name.
    button->setAccessibleName(action->text().simplified());
    button->setToolButtonStyle(iconSize > 0 ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
    if (iconSize > 0)
        button->setIconSize(QSize(iconSize, iconSize));
    button->setMinimumSize(190, iconSize > 0 ? 90 : 110);
    return button;
}

// Clears the choices first, then applies the edition. The page can be reused after an earlier
// project, so buttons and program label are shown or hidden explicitly in each accepted case.
void NewProjectPage::reset(TGxAppTavProgrammeMode edition)
{
    for (QAction *a : {m_progBatiment, m_progIndustriel, m_under10000, m_over10000}) {
        // An exclusive group keeps its checked action: leave it first.
        QActionGroup *group = a->actionGroup();
        // The group's own policy is put back after unchecking, since the programs and the area
        // classes use different ones.
        const auto policy = group->exclusionPolicy();
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        a->setChecked(false);
        group->setExclusionPolicy(policy);
    }
    m_count->SetValue(1);
    switch (edition) {
    case TGxAppTavProgrammeMode::TAV:
        m_progBatimentButton->show();
        m_progIndustrielButton->show();
        m_programName->hide();
        break;
    case TGxAppTavProgrammeMode::MEL:
        // The program button is hidden, but its action stays checked: canCreate(), programme() and
        // updateState() read the action, not the button.
        m_progBatiment->setChecked(true);
        m_progBatimentButton->hide();
        m_progIndustrielButton->hide();
        m_programName->setText(m_progBatiment->text());
        m_programName->show();
        break;
    case TGxAppTavProgrammeMode::ORN:
        m_progIndustriel->setChecked(true);
        m_progBatimentButton->hide();
        m_progIndustrielButton->hide();
        m_programName->setText(m_progIndustriel->text());
        m_programName->show();
        break;
    default:
        // By this point the choices are already cleared and the count is back to 1; only the
        // program part is left as it was.
        throw std::runtime_error("Error Message");
    }
    // Setting an action to the state it already has emits no toggled signal, so the page is
    // refreshed here whatever changed above.
    updateState();
}

void NewProjectPage::focusFirstChoice()
{
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool NewProjectPage::canCreate() const
{
    // The industrial program needs neither area class nor count; both groups are hidden while it
    // is chosen.
    if (m_progIndustriel->isChecked())
        return true;
    return m_progBatiment->isChecked() && (m_under10000->isChecked() || m_over10000->isChecked()) &&
           m_count->Value() > 0;
}

// Gives 1 for industrial systems, 3 for buildings of 10 000 m² or more, and 2 otherwise. That last
// case also covers no choice at all, so the result means something only once canCreate() is true.
TGxProgramme NewProjectPage::programme() const
{
    if (m_progIndustriel->isChecked())
        return 1;
    return m_over10000->isChecked() ? 3 : 2;
}

// The count field is ignored for program 1: a 5 typed under the buildings program before switching
// to the industrial one still gives 1.
int NewProjectPage::buildingCount() const
{
    return programme() == 1 ? 1 : int(m_count->Value());
}

// Derives visibility and the create action from the current choices without changing any of them,
// so it can be run from their signals without looping.
void NewProjectPage::updateState()
{
    const bool buildings = m_progBatiment->isChecked();
    m_countGroup->setVisible(buildings);
    m_areaGroup->setVisible(buildings);
    m_create->setEnabled(canCreate());
}

} // namespace gx::ui
