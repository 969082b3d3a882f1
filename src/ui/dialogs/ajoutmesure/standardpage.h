#pragma once

#include "core/catalogue/catalogueenums.h"
#include "ui/dialogs/ajoutmesure/measuredatapage.h"

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace gx::ui
{

class TGxdxEdit;
class TGxdxEditNumber;

// The data page of the measures entered as a value, a quantity or a choice ("tsEditMesureStd"): one
// row per entry, shown only when the measure's input type and options ask for it, then the space
// type, the annual-hours override and the luminaire approval.
class TStandardPage : public TMeasureDataPage
{
    Q_OBJECT

public:
    explicit TStandardPage(QWidget *parent = nullptr);

    // Every input type but "Autre" and "Viram".
    bool Takes(TGxTavTypeSaisieMesure type) const override;
    void ResetEntries() override;
    void LoadEntries(const TGxTavMeasureInputs &inputs, const TWizardMeasure &measure) override;
    bool IsPageComplete() const override;
    void StoreEntries(TGxTavMeasureInputs &inputs, const TWizardMeasure &measure) const override;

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
    // The row of an input type entered as a number or a choice, with its value and quantity fields
    // (null when it has none): the one place that ties input types to fields.
    struct TypeRow {
        TGxTavTypeSaisieMesure type;
        Row row;
        TGxdxEditNumber *value;
        TGxdxEditNumber *quantity;
    };
    const TypeRow *typeRow(TGxTavTypeSaisieMesure type) const;

    // One builder per group of rows, called by the constructor in the order a person tabs through them.
    void buildNameRow(QVBoxLayout *page);
    QGridLayout *buildEntryGrid(QVBoxLayout *page);
    void buildValueRows(QGridLayout *grid);
    void buildChoiceRow(QGridLayout *grid);
    void buildModelRow(QGridLayout *grid);
    void buildRegulationRow(QGridLayout *grid);
    void buildSpaceGroups(QVBoxLayout *page);
    void buildOverrideGroup(QVBoxLayout *page);
    void buildLuminaireRow(QVBoxLayout *page);
    void connectEntries();
    TGxdxEditNumber *addNumberRow(QGridLayout *grid, Row row, int line, const char *name,
                                  const QString &caption, int topic);
    TGxdxEditNumber *addQuantity(QGridLayout *grid, Row row, int line, const char *name);
    void addCaptioned(QGridLayout *grid, Row row, int line, const QString &caption, QWidget *field,
                      int topic);

    // Rows, lists and entry maxima for the measure. A maximum set for one measure stays for the next
    // ones that set none.
    void ConfigureStandardPage(const TWizardMeasure &measure);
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

    std::vector<TypeRow> m_typeRows;
    std::vector<QWidget *> m_rowWidgets[RowCount];
    bool m_shown[RowCount] = {};
    // The catalogue hours of the measure on the page; the override's first button puts them back.
    int m_horaire = 0;
    bool m_hasMeasure = false;
};

} // namespace gx::ui
