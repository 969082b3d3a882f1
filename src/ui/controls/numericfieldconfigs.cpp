#include "ui/controls/numericfieldconfigs.h"

#include "core/project/measurefieldlimits.h"
#include "ui/controls/gxdxeditnumber.h"

#include <QApplication>
#include <QLocale>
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

    // The measure wizard's fields take their bounds from the core's table, which the inventory import
    // holds its rows to as well; a minimum of zero is a field that refuses the minus sign.
    const auto addMeasure = [&add](const char *name, const char *unit) -> TGxNumericFieldConfig & {
        const TMeasureFieldLimit *bounds = FindMeasureFieldLimit(name);
        if (!bounds)
            qFatal("numeric field %s has no bounds in the measure field table", name);
        const bool positive = bounds->minimum == 0;
        return add(MeasureWizard, name, unit, bounds->maximum, positive ? NoMinimum : bounds->minimum,
                   positive);
    };

    // The measure wizard's standard page.
    addMeasure("edMesureDetailPourcentage", "%");
    addMeasure("edMesureDetailSuperficie", "m²");
    addMeasure("edMesureDetailRefrigQte", "").autoSave = false;
    addMeasure("edMesureDetailRefrig", "TR").alignment = Qt::AlignRight;
    auto &choix = addMeasure("edChoixQte", "");
    choix.alignment = Qt::AlignRight;
    choix.autoSave = false;
    addMeasure("edPuissance", "W").alignment = Qt::AlignRight;
    addMeasure("edPuissanceQte", "").alignment = Qt::AlignRight;
    addMeasure("edLongueur", "pi").alignment = Qt::AlignRight;
    auto &hours = add(MeasureWizard, "edOverrideNbHeure", "", 1.7e307, NoMinimum, true);
    hours.defaultValue = 34;
    hours.buttons = {TGxEditGlyph::egReset, TGxEditGlyph::egWarning};
    hours.alignment = Qt::AlignRight;

    // The "Autre" page: savings in the energies' own units and in kWh.
    add(MeasureWizard, "edAutreConsElectric", "kWh", 50000000, -50000000, false);
    add(MeasureWizard, "edAutreConsGazNaturel", "m³", 50000000, -50000000, false).required = true;
    add(MeasureWizard, "edAutreConsPropane", "litre", 50000000, -50000000, false).required = true;
    add(MeasureWizard, "edAutreConsMazout", "litre", 50000000, -50000000, false).required = true;
    addMeasure("edAutreConsElectrickWh", "kWh").required = true;
    for (const char *name : {"edAutreConsGazNaturelkWh", "edAutreConsPropanekWh", "edAutreConsMazoutkWh"})
        addMeasure(name, "kWh (équivalent)").required = true;

    // The "Viram" page: savings established with the simulation tool, all in kWh.
    addMeasure("edViramEletric", "kWh").required = true;
    for (const char *name : {"edViramGazNaturel", "edViramPropane", "edViramMazout"})
        addMeasure(name, "kWh (équivalent)").required = true;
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

// "de 0 à 100 000 000 kWh": what the field takes, told before a larger value is brought down to it.
QString LimitsTip(const TGxNumericFieldConfig &config)
{
    if (config.maxValue >= 1e300)
        return {};
    const QLocale french(QLocale::French, QLocale::Canada);
    const auto number = [&french](double value) { return french.toString(qlonglong(value)); };
    const bool bounded = config.positiveOnly || config.minValue > -1e300;
    QString tip =
        bounded ? QStringLiteral("de %1 à %2")
                      .arg(number(config.positiveOnly ? std::max(0.0, config.minValue) : config.minValue),
                           number(config.maxValue))
                : QStringLiteral("jusqu'à %1").arg(number(config.maxValue));
    if (!config.unitCaption.isEmpty())
        tip += QLatin1Char(' ') + config.unitCaption;
    return tip;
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
    edit.setToolTip(LimitsTip(config));
    edit.Loaded();
}

} // namespace gx::ui
