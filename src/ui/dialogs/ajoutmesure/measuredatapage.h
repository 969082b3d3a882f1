#pragma once

#include "core/catalogue/catalogueenums.h"
#include "ui/dialogs/ajoutmesure/wizardmeasure.h"

#include <QWidget>

namespace gx
{
struct TGxTavMeasureInputs;
}

namespace gx::ui
{

// A data page of the measure wizard. The standard page, "Autre" and "Viram" each answer for themselves
// which measures they take, how they fill, judge and write back their entries: the wizard asks the
// page at hand and never switches over pages, so adding a page is one new class and one line in the
// wizard's list of pages.
class TMeasureDataPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Whether the measures entered this way are entered on this page.
    virtual bool Takes(TGxTavTypeSaisieMesure type) const = 0;
    // Empties the entries before another measure is chosen.
    virtual void ResetEntries() {}
    // Lays the page out for the measure and shows its inputs.
    virtual void LoadEntries(const TGxTavMeasureInputs &inputs, const TWizardMeasure &measure) = 0;
    // Whether "Suivant" or "Terminer" may go on from the entries.
    virtual bool IsPageComplete() const { return true; }
    // Writes what the page shows into the inputs.
    virtual void StoreEntries(TGxTavMeasureInputs &inputs, const TWizardMeasure &measure) const = 0;

signals:
    void entriesChanged();
};

} // namespace gx::ui
