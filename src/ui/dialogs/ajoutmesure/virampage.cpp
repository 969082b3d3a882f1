/*
 * Builds a page with one kWh field per energy and moves those values between the fields and the
 * Consommation table of the measure inputs. The array index is the only link between a field and
 * its energy: the constructor's names and captions, LoadEntries and StoreEntries all rely on the
 * same order.
 */
#include "ui/dialogs/ajoutmesure/virampage.h"

#include "core/project/measureinputs.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/dialogs/ajoutmesure/wizardsupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{
// Loading and storing both go through this one column, so the table's other unit columns keep
// their values.
constexpr int KWhColumn = int(TGxTavTypeEnergieUnit::tavteukWh);
}

TViramPage::TViramPage(QWidget *parent) : TMeasureDataPage(parent)
{
    setObjectName(QStringLiteral("tsEditMesureViram"));
    SetHelpContext(this, 10358);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(16, 10, 16, 8);
    auto *group = new QGroupBox(QStringLiteral("Économies d’énergie établies avec Viram"), this);
    group->setObjectName(QStringLiteral("grpViram"));
    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnStretch(3, 1);
    const char *names[4] = {"edViramEletric", "edViramGazNaturel", "edViramPropane", "edViramMazout"};
    const char *captions[4] = {"Électricité", "Gaz naturel", "Propane", "Mazout"};
    // Each row starts at column 0, so caption, field and unit fill columns 0 to 2 and the
    // stretched column 3 takes the spare width.
    for (int e = 0; e < 4; ++e)
        m_fields[e] =
            AddNumberRow(grid, e, 0, QString::fromLatin1(names[e]), QString::fromUtf8(captions[e]), group);
    page->addWidget(group);
    page->addStretch();
}

void TViramPage::LoadEntries(const TGxTavMeasureInputs &inputs, const TWizardMeasure &)
{
    // Held until the function returns, so that code asking IsDisplayingData during SetValue can
    // tell filling from typing.
    DisplayingDataScope filling;
    for (int e = 0; e < 4; ++e)
        m_fields[e]->SetValue(inputs.Consommation[e][KWhColumn]);
}

void TViramPage::StoreEntries(TGxTavMeasureInputs &inputs, const TWizardMeasure &) const
{
    for (int e = 0; e < 4; ++e)
        inputs.Consommation[e][KWhColumn] = m_fields[e]->Value();
}

} // namespace gx::ui
