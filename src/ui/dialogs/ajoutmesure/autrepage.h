#pragma once

#include "ui/dialogs/ajoutmesure/measuredatapage.h"

class QRadioButton;

namespace gx::ui
{

class TGxdxEdit;
class TGxdxEditNumber;

// The data page of the measures entered as energy savings ("tsEditMesureAutre"): a name, then the
// savings of each energy either in its own unit ("brutes", converted to kWh as they are typed) or
// directly in kWh ("équivalentes").
class TAutrePage : public TMeasureDataPage
{
    Q_OBJECT

public:
    explicit TAutrePage(QWidget *parent = nullptr);

    bool Takes(TGxTavTypeSaisieMesure type) const override { return type == TGxTavTypeSaisieMesure::Autre; }
    void ResetEntries() override;
    void LoadEntries(const TGxTavMeasureInputs &inputs, const TWizardMeasure &measure) override;
    bool IsPageComplete() const override;
    void StoreEntries(TGxTavMeasureInputs &inputs, const TWizardMeasure &measure) const override;

    // kWh per unit of each energy's own unit (electricity, natural gas, propane, fuel oil).
    static constexpr double KWhFactors[4] = {1, 7.75, 5.32, 7.58};

private:
    void modeClicked();
    void enableForMode();
    void convertToKWh();

    TGxdxEdit *edAutreNom;
    QRadioButton *rbSaisiAutreEquiv;
    QRadioButton *rbSaisiAutreBrute;
    TGxdxEditNumber *m_own[4];
    TGxdxEditNumber *m_kWh[4];
};

} // namespace gx::ui
