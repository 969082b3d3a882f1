#pragma once

#include <QWidget>

class QRadioButton;

namespace gx
{
struct TGxTavMeasureInputs;
}

namespace gx::ui
{

class TGxdxEdit;
class TGxdxEditNumber;

// The data page of the measures entered as energy savings ("tsEditMesureAutre"): a name, then the
// savings of each energy either in its own unit ("brutes", converted to kWh as they are typed) or
// directly in kWh ("équivalentes").
class TAutrePage : public QWidget
{
    Q_OBJECT

public:
    explicit TAutrePage(QWidget *parent = nullptr);

    void ResetEntries();
    void LoadEntries(const TGxTavMeasureInputs &inputs);
    bool IsPageComplete() const;
    void StoreEntries(TGxTavMeasureInputs &inputs) const;

    // kWh per unit of each energy's own unit (electricity, natural gas, propane, fuel oil).
    static constexpr double KWhFactors[4] = {1, 7.75, 5.32, 7.58};

signals:
    void entriesChanged();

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
