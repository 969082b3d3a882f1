/*
 * Builds a window of sample controls so that their looks can be compared side by side. The
 * constructor puts the option table on the left, with the numeric states above the configured
 * editors on the right. Its three build methods return a group box without a parent, which the
 * window's layouts then place in the window. The samples are real controls driven through their
 * setters, and the order of those calls matters, since an edit hands its options on to the label
 * associated with it.
 */
#include "ui/controls/controlsgallery.h"

#include "ui/controls/gxdxeditnumber.h"
#include "ui/controls/gxlabel.h"
#include "ui/controls/numericfieldconfigs.h"
#include "ui/controls/unitlabels.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{

using O = TGxControlOption;

struct OptionRow {
    const char *caption;
    TGxControlOptions options;
};

// The two combined rows show the priority at work: without exclusions, ResolveControlOption gives
// coFreezed for coFreezed + coToBeCompute, and coNotUsed for coFreezed + coNotUsed.
const OptionRow optionRows[] = {
    {"coNormal", {}},
    {"coFreezed", {O::coFreezed}},
    {"coNotUsed", {O::coNotUsed}},
    {"coPrescribed", {O::coPrescribed}},
    {"coToBeCompute", {O::coToBeCompute}},
    {"coComputed", {O::coComputed}},
    {"coHidden", {O::coHidden}},
    {"coFreezed + coToBeCompute", {O::coFreezed, O::coToBeCompute}},
    {"coFreezed + coNotUsed", {O::coFreezed, O::coNotUsed}},
};

QLabel *header(const QString &text)
{
    auto *label = new QLabel(text);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The set-up is enclosed by BeginLoading and Loaded, so Loaded has to stay last. A caller can
// still change the limits afterwards, as the temperature rows do with the minimum and the sign.
TGxdxEditNumber *numberField(QWidget *parent, double value)
{
    auto *edit = new TGxdxEditNumber(parent);
    edit->BeginLoading();
    edit->SetMaxValue(100000000);
    edit->SetPositiveOnly(true);
    edit->SetValue(value);
    edit->Loaded();
    return edit;
}

// A caption, a field and an optional unit label on one row of a form-like grid.
void addRow(QGridLayout *grid, const QString &caption, QWidget *field, QWidget *unit = nullptr)
{
    // Read once before the first addWidget, which can itself add a row to the grid: asking again
    // for the field or the unit could put them one row lower than their caption.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(field, row, 1);
    if (unit)
        grid->addWidget(unit, row, 2);
}

} // namespace

TGxControlsGallery::TGxControlsGallery(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Galerie des contrôles de saisie"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(buildOptionsPage());
    auto *right = new QVBoxLayout;
    right->addWidget(buildStatesPage());
    right->addWidget(buildEditorsPage());
    // The stretch takes the spare height, so that the two groups stay together at the top of the
    // column.
    right->addStretch();
    layout->addLayout(right);
}

QWidget *TGxControlsGallery::buildOptionsPage()
{
    auto *box = new QGroupBox(QStringLiteral("Options de contrôle"));
    auto *grid = new QGridLayout(box);
    const QStringList columns{QStringLiteral("Option"), QStringLiteral("TGxLabel"),
                              QStringLiteral("TGxdxLabel"), QStringLiteral("TGxdxEdit"),
                              QStringLiteral("TGxdxEditNumber")};
    for (int c = 0; c < columns.size(); ++c)
        grid->addWidget(header(columns.at(c)), 0, c);
    // Row 0 holds the column headers.
    int row = 1;
    for (const OptionRow &option : optionRows) {
        grid->addWidget(new QLabel(QString::fromLatin1(option.caption)), row, 0);
        auto *label = new TGxLabel(QStringLiteral("Libellé"), box);
        auto *dxLabel = new TGxdxLabel(QStringLiteral("Libellé associé"), box);
        auto *edit = new TGxdxEdit(box);
        // The text goes in before the options, because an edit clears its text when it takes the
        // coNotUsed look; the other way round, that row would show a text.
        edit->setText(QStringLiteral("Texte saisi"));
        auto *number = numberField(box, 1234567);
        // The association must precede the options: the edit passes its set to its label when the
        // set changes, while SetAssociate itself only stores the pointer. That is why dxLabel is
        // missing from the loop below.
        edit->SetAssociate(dxLabel);
        // The list type is written out because the three pointers have different types, from which
        // no common element type can be deduced. For the first row the empty set equals the one a
        // new control has, so the assignment changes nothing and the edit gets its look when it is
        // shown.
        for (IGxFormCtrl *control : std::initializer_list<IGxFormCtrl *>{label, edit, number})
            control->SetControlOptions(option.options);
        grid->addWidget(label, row, 1);
        grid->addWidget(dxLabel, row, 2);
        grid->addWidget(edit, row, 3);
        grid->addWidget(number, row, 4);
        ++row;
    }
    // A required caption in the normal look, and the signal of an empty required field.
    grid->addWidget(new QLabel(QStringLiteral("Required")), row, 0);
    auto *required = new TGxLabel(QStringLiteral("Libellé requis"), box);
    required->SetRequired(true);
    grid->addWidget(required, row, 1);
    auto *caption = new TGxdxLabel(QStringLiteral("Adresse"), box);
    auto *empty = new TGxdxEdit(box);
    // The label comes first here too: SetRequired returns early without one. With it, the empty
    // text makes the caption take the missing-value colour at once.
    empty->SetAssociate(caption);
    empty->SetRequired(true);
    grid->addWidget(caption, row, 2);
    grid->addWidget(empty, row, 3);
    // The row after the last one takes the spare height, which keeps the table rows compact.
    grid->setRowStretch(row + 1, 1);
    return box;
}

QWidget *TGxControlsGallery::buildStatesPage()
{
    auto *box = new QGroupBox(QStringLiteral("États du champ numérique"));
    auto *grid = new QGridLayout(box);
    const std::pair<const char *, TGxEditNumberState> states[] = {
        {"ensNumberEdition", TGxEditNumberState::ensNumberEdition},
        {"ensNotANumber", TGxEditNumberState::ensNotANumber},
        {"ensNotAvailable", TGxEditNumberState::ensNotAvailable},
        {"ensMissingInfoToCalculate", TGxEditNumberState::ensMissingInfoToCalculate},
        {"ensWillBeCalculateLater", TGxEditNumberState::ensWillBeCalculateLater},
        {"ensNotUsed", TGxEditNumberState::ensNotUsed},
    };
    for (const auto &[caption, state] : states) {
        // All rows get the same number, so that the state alone makes the difference;
        // ensNumberEdition is the one state with no fixed text of its own.
        auto *number = numberField(box, 2500);
        number->SetState(state);
        addRow(grid, QString::fromLatin1(caption), number);
    }
    return box;
}

QWidget *TGxControlsGallery::buildEditorsPage()
{
    auto *box = new QGroupBox(QStringLiteral("Masques, boutons et unités"));
    auto *grid = new QGridLayout(box);

    auto *file = new TGxdxEdit(box);
    // Translated for Qt as ">AAAN-99990;_". The lower-case sample is stored as "ABC1-2345", with
    // the last, optional digit left blank.
    file->SetEditMask(QStringLiteral(">LLLA-00009;1;_"));
    file->setText(QStringLiteral("abc1-2345"));
    addRow(grid, QStringLiteral("Numéro de projet"), file);

    auto *postal = new TGxdxEdit(box);
    // The character case acts on typed keys, whereas the mask's > also raises a text set by the
    // program: "h2x1y" becomes "H2X 1Y", with the space inserted by the mask and the last digit
    // still to fill.
    postal->SetCharCase(TGxCharCase::ecUpperCase);
    postal->SetEditMask(QStringLiteral(">L0L 0L0;1;_"));
    postal->setText(QStringLiteral("h2x1y"));
    addRow(grid, QStringLiteral("Code postal"), postal);

    auto *name = new TGxdxEdit(box);
    name->setMaxLength(100);
    name->setText(QStringLiteral("Usine de la rue Principale"));
    addRow(grid, QStringLiteral("Nom (100 car.)"), name);

    // Configured fields of the forms: the area with its error button, the annual hours with their two
    // buttons, and the number of buildings with its initial value.
    const std::pair<const char *, double> configured[] = {
        {"edSiteTotalArea", 12000}, {"edOverrideNbHeure", 9000}, {"edNewNumberOfSites", 1}};
    for (const auto &[fieldName, value] : configured) {
        const TGxNumericFieldConfig *config = FindNumericFieldConfig(QString::fromLatin1(fieldName));
        auto *number = new TGxdxEditNumber(box);
        // The configuration is applied before the value, so that SetValue meets a field already
        // configured. The unit caption is a plain label beside the field, not one associated with
        // it.
        ApplyNumericFieldConfig(*number, *config);
        number->SetValue(value);
        addRow(grid, config->name, number, new TGxdxLabel(config->unitCaption, box));
    }

    // The same temperature is shown twice, the second time with the SI unit asked for. Fahrenheit
    // is Celsius times 1.8 plus 32, so 212 corresponds to (212 - 32) / 1.8 = 100.
    for (bool secondUnit : {false, true}) {
        auto *unit = new TGxdxLabel(QString(), box);
        auto *temperature = numberField(box, 0);
        temperature->SetMinValue(-459.67);
        // Undoes the setting made by numberField, since the minimum just given is negative.
        temperature->SetPositiveOnly(false);
        temperature->SetDecimals(1);
        temperature->SetAssociateUnit(unit);
        temperature->SetUnitSIConversion(1.8);
        temperature->SetUnitOffsetSIConversion(32);
        temperature->SetMeasuringUnit(TGxMeasuringUnitsType::gmutTemperature, GxUnitLabels());
        temperature->SetValue(212);
        temperature->SetDisplaySIUnit(secondUnit);
        addRow(grid, QStringLiteral("Température"), temperature, unit);
    }
    return box;
}

} // namespace gx::ui
