#include "ui/dialogs/ajoutmesure/autrepage.h"

#include "core/project/measureinputs.h"
#include "ui/controls/gxdxedit.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/controls/gxdxlabel.h"
#include "ui/dialogs/ajoutmesure/wizardsupport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace gx::ui
{

namespace
{

// Indexes of the second dimension of Consommation: the figure in the energy's own unit and the one
// in kWh.
constexpr int Own = int(TGxTavTypeEnergieUnit::tavteuEnergy);
constexpr int KWh = int(TGxTavTypeEnergieUnit::tavteukWh);

struct EnergyRow {
    const char *caption;
    const char *own;
    const char *kWh;
};
// The row order is shared by position with KWhFactors and the first dimension of Consommation, so
// moving a row here alone would pair an energy with another one's factor and stored figures.
const EnergyRow Energies[4] = {
    {"Électricité", "edAutreConsElectric", "edAutreConsElectrickWh"},
    {"Gaz naturel", "edAutreConsGazNaturel", "edAutreConsGazNaturelkWh"},
    {"Propane", "edAutreConsPropane", "edAutreConsPropanekWh"},
    {"Mazout", "edAutreConsMazout", "edAutreConsMazoutkWh"},
};

} // namespace

TAutrePage::TAutrePage(QWidget *parent) : TMeasureDataPage(parent)
{
    setObjectName(QStringLiteral("tsEditMesureAutre"));
    SetHelpContext(this, 10358);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(16, 10, 16, 8);
    page->setSpacing(10);

    auto *nameRow = new QHBoxLayout;
    auto *nameCaption = new TGxdxLabel(QStringLiteral("Nom de la mesure"), this);
    edAutreNom = new TGxdxEdit(this);
    edAutreNom->setObjectName(QStringLiteral("edAutreNom"));
    edAutreNom->setAccessibleName(QStringLiteral("Nom de la mesure"));
    edAutreNom->setMaxLength(MaxDescriptionLength);
    SetHelpContext(edAutreNom, 10376);
    nameCaption->setBuddy(edAutreNom);
    nameRow->addWidget(nameCaption);
    nameRow->addWidget(edAutreNom, 1);
    page->addLayout(nameRow);

    rbSaisiAutreEquiv = new QRadioButton(QStringLiteral("Saisir les économies d’énergie équivalentes"), this);
    rbSaisiAutreEquiv->setObjectName(QStringLiteral("rbSaisiAutreEquiv"));
    rbSaisiAutreBrute = new QRadioButton(QStringLiteral("Saisir les économies d’énergie brutes"), this);
    rbSaisiAutreBrute->setObjectName(QStringLiteral("rbSaisiAutreBrute"));
    auto *modes = new QButtonGroup(this);
    modes->addButton(rbSaisiAutreEquiv);
    modes->addButton(rbSaisiAutreBrute);
    rbSaisiAutreEquiv->setChecked(true);
    page->addWidget(rbSaisiAutreEquiv);
    page->addWidget(rbSaisiAutreBrute);

    // One row per energy: the figure in its own unit, then its kWh equivalent.
    auto *gains = new QGroupBox(QStringLiteral("Gains"), this);
    gains->setObjectName(QStringLiteral("grpAutreGains"));
    auto *grid = new QGridLayout(gains);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnMinimumWidth(3, 24);
    grid->setColumnStretch(6, 1);
    for (int e = 0; e < 4; ++e) {
        const QString caption = QString::fromUtf8(Energies[e].caption);
        m_own[e] = AddNumberRow(grid, e, 0, QString::fromLatin1(Energies[e].own), caption, gains);
        TGxdxLabel *unit = nullptr;
        m_kWh[e] = NewNumberField(QString::fromLatin1(Energies[e].kWh), caption + QStringLiteral(" (kWh)"),
                                  &unit, gains);
        // In the Tab order after its own-unit figure: whichever of the two the mode leaves enabled is
        // the one Tab reaches.
        grid->addWidget(m_kWh[e], e, 4);
        grid->addWidget(unit, e, 5);
        connect(m_own[e], &TGxdxEdit::changed, this, &TAutrePage::convertToKWh);
        connect(m_kWh[e], &TGxdxEdit::changed, this, &TAutrePage::entriesChanged);
    }
    page->addWidget(gains);
    page->addStretch();

    connect(rbSaisiAutreEquiv, &QRadioButton::clicked, this, &TAutrePage::modeClicked);
    connect(rbSaisiAutreBrute, &QRadioButton::clicked, this, &TAutrePage::modeClicked);
    connect(edAutreNom, &QLineEdit::textChanged, this, &TAutrePage::entriesChanged);
    enableForMode();
}

// Clears the eight figures but leaves the name and the chosen mode as they are.
void TAutrePage::ResetEntries()
{
    DisplayingDataScope filling;
    for (int e = 0; e < 4; ++e) {
        m_own[e]->SetValue(0);
        m_kWh[e]->SetValue(0);
    }
}

void TAutrePage::enableForMode()
{
    // One column is enabled at a time: the own units in raw mode, the kWh otherwise.
    const bool raw = rbSaisiAutreBrute->isChecked();
    for (int e = 0; e < 4; ++e) {
        m_own[e]->setEnabled(raw);
        m_kWh[e]->setEnabled(!raw);
    }
}

void TAutrePage::modeClicked()
{
    if (IsDisplayingData())
        return;
    enableForMode();
    // Figures typed in one mode are not carried into the other. The scope makes convertToKWh
    // return early during the clearing, and the change is announced once after the loop.
    DisplayingDataScope clearing;
    for (int e = 0; e < 4; ++e) {
        m_own[e]->SetValue(0);
        m_kWh[e]->SetValue(0);
    }
    emit entriesChanged();
}

void TAutrePage::convertToKWh()
{
    if (IsDisplayingData())
        return;
    // Any own-unit change recomputes the four rows, so the kWh column matches the factors as a
    // whole. std::round gives whole kWh with halves away from zero: 2.5 becomes 3 and -2.5 becomes
    // -3.
    for (int e = 0; e < 4; ++e)
        m_kWh[e]->SetValue(std::round(m_own[e]->Value() * KWhFactors[e]));
    emit entriesChanged();
}

void TAutrePage::LoadEntries(const TGxTavMeasureInputs &inputs, const TWizardMeasure &)
{
    // Keeps the stored kWh figures as they are. Without the scope, setting the own-unit figure of
    // row 1 could run convertToKWh and replace the kWh already loaded in row 0.
    DisplayingDataScope filling;
    edAutreNom->setText(inputs.DescModele);
    (inputs.ModeSaisiConsBrut ? rbSaisiAutreBrute : rbSaisiAutreEquiv)->setChecked(true);
    // Needed here because setChecked does not trigger modeClicked, which otherwise switches the
    // columns.
    enableForMode();
    for (int e = 0; e < 4; ++e) {
        m_own[e]->SetValue(inputs.Consommation[e][Own]);
        m_kWh[e]->SetValue(inputs.Consommation[e][KWh]);
    }
}

bool TAutrePage::IsPageComplete() const
{
    // A name of blanks alone counts as empty. The figures are not looked at, so a page of zeros is
    // complete once it has a name.
    return !edAutreNom->text().trimmed().isEmpty();
}

void TAutrePage::StoreEntries(TGxTavMeasureInputs &inputs, const TWizardMeasure &) const
{
    // The name is stored as typed, with its outer blanks; the trimming in IsPageComplete serves
    // the test alone.
    inputs.DescModele = edAutreNom->text();
    inputs.ModeSaisiConsBrut = rbSaisiAutreBrute->isChecked();
    // Both columns are stored whatever the mode, so LoadEntries can show them again without
    // converting.
    for (int e = 0; e < 4; ++e) {
        inputs.Consommation[e][Own] = m_own[e]->Value();
        inputs.Consommation[e][KWh] = m_kWh[e]->Value();
    }
}

} // namespace gx::ui
