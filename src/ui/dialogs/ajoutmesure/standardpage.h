#pragma once

#include "core/catalogue/catalogueenums.h"
#include "ui/dialogs/ajoutmesure/wizardmeasure.h"

#include <QWidget>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace gx
{
struct TGxTavMeasureInputs;
}

namespace gx::ui
{

class TGxdxEdit;
class TGxdxEditNumber;

// The data page of the measures entered as a value, a quantity or a choice ("tsEditMesureStd"): one
// row per entry, shown only when the measure's input type and options ask for it, then the space
// type, the annual-hours override and the luminaire approval.
class TStandardPage : public QWidget
{
    Q_OBJECT

public:
    explicit TStandardPage(QWidget *parent = nullptr);

    void ResetEntries();
    // Rows, lists and entry maxima for the measure. A maximum set for one measure stays for the next
    // ones that set none.
    void ConfigureStandardPage(const TWizardMeasure &measure);
    void LoadEntries(const TGxTavMeasureInputs &inputs, const TWizardMeasure &measure);
    bool IsPageComplete() const;
    void StoreEntries(TGxTavMeasureInputs &inputs, const TWizardMeasure &measure) const;

signals:
    void entriesChanged();

private:
    enum Row {
        rowPuissance,
        rowRefrig,
        rowRefrigQte,
        rowLongueur,
        rowPourcentage,
        rowSuperficie,
        rowChoix,
        rowDescModele,
        rowRegulation,
        rowEspaceRefrigere,
        rowZoneProduction,
        rowOverride,
        rowLuminaire,
        RowCount
    };
    // The field of the entered value, and of the quantity, of an input type (null when it has none).
    TGxdxEditNumber *valueField(TGxTavTypeSaisieMesure type) const;
    TGxdxEditNumber *quantityField(TGxTavTypeSaisieMesure type) const;
    void addRowWidget(Row row, QWidget *widget);
    void showRow(Row row, bool shown);
    bool isShown(Row row) const { return m_shown[row]; }
    QGroupBox *toggleGroup(const QString &name, const QString &title, QButtonGroup *&group,
                           const std::vector<std::pair<QString, QString>> &buttons, int helpTopic);
    static void releaseAll(QButtonGroup *group);
    static bool anyDown(const QButtonGroup *group);
    void overrideHoursChanged();
    void overrideButtonClicked(int index);
    void showLuminaireInformation();

    QLabel *lblNomMesure;
    TGxdxEditNumber *edPuissance;
    TGxdxEditNumber *edPuissanceQte;
    TGxdxEditNumber *edMesureDetailRefrig;
    TGxdxEditNumber *edMesureDetailRefrigQte;
    TGxdxEditNumber *edLongueur;
    TGxdxEditNumber *edMesureDetailPourcentage;
    TGxdxEditNumber *edMesureDetailSuperficie;
    QComboBox *cboChoix;
    TGxdxEditNumber *edChoixQte;
    TGxdxEdit *edDescModele;
    QComboBox *cboEclIntCtrl;
    QGroupBox *cgbEspaceRefrigere;
    QButtonGroup *m_espaceButtons = nullptr;
    QPushButton *btnEspaceRefrigereMT;
    QPushButton *btnEspaceRefrigereBT;
    QGroupBox *cgbZoneProduction;
    QButtonGroup *m_zoneButtons = nullptr;
    QPushButton *btnZoneProdRefrigereMT;
    QPushButton *btnZoneProdRefrigereBT;
    QPushButton *btnZoneProdNonRefrigere;
    QGroupBox *cgbOverride;
    TGxdxEditNumber *edOverrideNbHeure;
    QPlainTextEdit *memOverrideJust;
    QCheckBox *chkEfficactieLuminaire;
    QToolButton *btnEfficaciteLuminaire;

    std::vector<QWidget *> m_rowWidgets[RowCount];
    bool m_shown[RowCount] = {};
    // The catalogue hours of the measure on the page; the override's first button puts them back.
    int m_horaire = 0;
    bool m_hasMeasure = false;
};

} // namespace gx::ui
