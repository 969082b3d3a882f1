#include "ui/controls/numericfieldconfigs.h"

#include "ui/controls/gxdxeditnumber.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>

namespace gx::ui
{

namespace
{

const QString MainWindow = QStringLiteral("TfrmTavMain");
const QString MeasureWizard = QStringLiteral("TfrmAjoutMesure");
constexpr double NoMinimum = TGxdxEditNumber::DefaultMinValue;

std::vector<TGxNumericFieldConfig> buildConfigs()
{
    std::vector<TGxNumericFieldConfig> t;

    const auto add = [&t](const QString &form, const char *name, const char *unit, double max, double min,
                          bool positive) -> TGxNumericFieldConfig & {
        TGxNumericFieldConfig c;
        c.form = form;
        c.name = QString::fromLatin1(name);
        c.unitCaption = QString::fromUtf8(unit);
        c.maxValue = max;
        c.minValue = min;
        c.positiveOnly = positive;
        t.push_back(c);
        return t.back();
    };

    // Step 1 of the main window: reference consumptions, their kWh equivalents and the area.
    add(MainWindow, "edSiteConsElectric", "kWh", 100000000, NoMinimum, true).required = true;
    add(MainWindow, "edSiteConsGazNaturel", "m³", 100000000, NoMinimum, true);
    add(MainWindow, "edSiteConsPropane", "litres", 100000000, NoMinimum, true);
    add(MainWindow, "edSiteConsMazout", "litres", 100000000, NoMinimum, true);
    add(MainWindow, "edSiteConsElectrickWh", "kWh", 100000000, NoMinimum, true);
    add(MainWindow, "edSiteConsGazNaturelkWh", "kWh (équivalent)", 775000000, NoMinimum, true);
    add(MainWindow, "edSiteConsMazoutkWh", "kWh (équivalent)", 758000000, NoMinimum, true);
    add(MainWindow, "edSiteConsPropanekWh", "kWh (équivalent)", 532000000, NoMinimum, true);
    auto &area = add(MainWindow, "edSiteTotalArea", "m²", 1000000, NoMinimum, true);
    area.buttons = {TGxEditGlyph::egWarning};
    area.autoSave = false;
    // The new-project page: the number of buildings starts at 1 and announces nothing.
    auto &sites = add(MainWindow, "edNewNumberOfSites", "", 100, 1, false);
    sites.initialValue = 1;
    sites.alignment = Qt::AlignRight;
    sites.applicationEvents = {};

    // The measure wizard's standard page.
    add(MeasureWizard, "edMesureDetailPourcentage", "%", 100, NoMinimum, false);
    add(MeasureWizard, "edMesureDetailSuperficie", "m²", 10000, NoMinimum, false);
    add(MeasureWizard, "edMesureDetailRefrigQte", "", 1000, NoMinimum, true).autoSave = false;
    add(MeasureWizard, "edMesureDetailRefrig", "TR", 1000, NoMinimum, true).alignment = Qt::AlignRight;
    auto &choix = add(MeasureWizard, "edChoixQte", "", 1000, NoMinimum, true);
    choix.alignment = Qt::AlignRight;
    choix.autoSave = false;
    add(MeasureWizard, "edPuissance", "W", 2000, NoMinimum, true).alignment = Qt::AlignRight;
    add(MeasureWizard, "edPuissanceQte", "", 10000, NoMinimum, true).alignment = Qt::AlignRight;
    add(MeasureWizard, "edLongueur", "pi", 2000, NoMinimum, true).alignment = Qt::AlignRight;
    auto &hours = add(MeasureWizard, "edOverrideNbHeure", "", 1.7e307, NoMinimum, true);
    hours.defaultValue = 34;
    hours.buttons = {TGxEditGlyph::egReset, TGxEditGlyph::egWarning};
    hours.alignment = Qt::AlignRight;

    // The "Autre" page: savings in the energies' own units and in kWh.
    add(MeasureWizard, "edAutreConsElectric", "kWh", 50000000, -50000000, false);
    add(MeasureWizard, "edAutreConsGazNaturel", "m³", 50000000, -50000000, false).required = true;
    add(MeasureWizard, "edAutreConsPropane", "litre", 50000000, -50000000, false).required = true;
    add(MeasureWizard, "edAutreConsMazout", "litre", 50000000, -50000000, false).required = true;
    add(MeasureWizard, "edAutreConsElectrickWh", "kWh", 500000000, -50000000, false).required = true;
    for (const char *name : {"edAutreConsGazNaturelkWh", "edAutreConsPropanekWh", "edAutreConsMazoutkWh"})
        add(MeasureWizard, name, "kWh (équivalent)", 500000000, -50000000, false).required = true;

    // The "Viram" page: savings established with the simulation tool, all in kWh.
    add(MeasureWizard, "edViramEletric", "kWh", 100000000, -1000000000, false).required = true;
    for (const char *name : {"edViramGazNaturel", "edViramPropane", "edViramMazout"})
        add(MeasureWizard, name, "kWh (équivalent)", 100000000, -100000000, false).required = true;
    return t;
}

// The style's icon for a field's button. Asking the style looks the icon up in the desktop's theme
// and decodes its pictures each time, the dearest part of making a numeric field, and a measure's
// page makes dozens: each icon is asked for once per style.
QIcon glyphIcon(TGxEditGlyph glyph)
{
    static QPointer<QStyle> cachedFor;
    static QIcon warning;
    static QIcon reload;
    QStyle *style = QApplication::style();
    if (cachedFor != style) {
        cachedFor = style;
        warning = style->standardIcon(QStyle::SP_MessageBoxWarning);
        reload = style->standardIcon(QStyle::SP_BrowserReload);
    }
    return glyph == TGxEditGlyph::egWarning ? warning : reload;
}

// A glyph button says what it does, to a screen reader and in its tooltip; a form may say it better.
QString glyphCaption(TGxEditGlyph glyph)
{
    return glyph == TGxEditGlyph::egWarning
               ? QStringLiteral("Valeur hors limites : la remplacer par la limite")
               : QStringLiteral("Reprendre la valeur par défaut");
}

} // namespace

const std::vector<TGxNumericFieldConfig> &NumericFieldConfigs()
{
    static const std::vector<TGxNumericFieldConfig> configs = buildConfigs();
    return configs;
}

const TGxNumericFieldConfig *FindNumericFieldConfig(const QString &name)
{
    for (const TGxNumericFieldConfig &config : NumericFieldConfigs()) {
        if (config.name == name)
            return &config;
    }
    return nullptr;
}

void ApplyNumericFieldConfig(TGxdxEditNumber &edit, const TGxNumericFieldConfig &config)
{
    edit.BeginLoading();
    edit.setObjectName(config.name);
    edit.SetDecimals(config.decimals);
    edit.SetDefaultValue(config.defaultValue);
    edit.SetMaxValue(config.maxValue);
    edit.SetMinValue(config.minValue);
    edit.SetRequired(config.required);
    if (config.initialValue)
        edit.SetValue(*config.initialValue);
    edit.SetPositiveOnly(config.positiveOnly);
    edit.setAlignment(config.alignment | Qt::AlignVCenter);
    edit.SetAutoSave(config.autoSave);
    edit.SetApplicationEvents(config.applicationEvents);
    for (TGxEditGlyph glyph : config.buttons)
        edit.AddButton(glyphIcon(glyph), glyphCaption(glyph));
    edit.Loaded();
}

} // namespace gx::ui
