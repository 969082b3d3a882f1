#pragma once

#include "ui/dialogs/ajoutmesure/measuredatapage.h"

namespace gx::ui
{

class TGxdxEditNumber;

// The data page of the measures whose savings come from a Viram simulation ("tsEditMesureViram"):
// the kWh savings of each energy.
class TViramPage : public TMeasureDataPage
{
    Q_OBJECT

public:
    explicit TViramPage(QWidget *parent = nullptr);

    bool Takes(TGxTavTypeSaisieMesure type) const override { return type == TGxTavTypeSaisieMesure::VIRAM; }
    void LoadEntries(const TGxTavMeasureInputs &inputs, const TWizardMeasure &measure) override;
    void StoreEntries(TGxTavMeasureInputs &inputs, const TWizardMeasure &measure) const override;

private:
    TGxdxEditNumber *m_fields[4];
};

} // namespace gx::ui
