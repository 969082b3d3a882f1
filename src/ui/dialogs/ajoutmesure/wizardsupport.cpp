/*
 * Gives the wizard's pages their common helpers: help topics chosen by programme mode and kept on
 * the widgets, a scope that flags the filling of fields, and the building of captioned number
 * rows. The application object may be absent, so each function that uses it tests TavApp() first.
 */
#include "ui/dialogs/ajoutmesure/wizardsupport.h"

#include "core/app/gxapptav.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/controls/numericfieldconfigs.h"

#include <QFile>
#include <QGridLayout>
#include <QVariant>

namespace gx::ui
{

namespace
{
const char HelpContextProperty[] = "helpContext";
}

// TAV and MEL differ only in the last topic, which is 0 for TAV. ORN leaves the switch and gets
// the final set, as would a value outside the three cases.
WizardHelpContexts HelpContextsFor(TGxAppTavProgrammeMode mode)
{
    switch (mode) {
    case TGxAppTavProgrammeMode::TAV:
        return {10358, 10360, 10361, 10373, 0};
    case TGxAppTavProgrammeMode::MEL:
        return {10358, 10360, 10361, 10373, 10412};
    case TGxAppTavProgrammeMode::ORN:
        break;
    }
    return {10607, 10679, 10608, 10374, 10413};
}

WizardHelpContexts CurrentHelpContexts()
{
    // Without an application object the ORN topics are used.
    return HelpContextsFor(TavApp() ? TavApp()->ProgrammeMode() : TGxAppTavProgrammeMode::ORN);
}

void SetHelpContext(QWidget *widget, int topic)
{
    widget->setProperty(HelpContextProperty, topic);
}

int HelpContextOf(const QWidget *widget)
{
    // A widget that was never given a topic has an invalid QVariant here, which converts to 0.
    return widget->property(HelpContextProperty).toInt();
}

// The flag goes up here and down in the destructor, so a local object clears it on every way out
// of a function.
DisplayingDataScope::DisplayingDataScope()
{
    if (TavApp())
        TavApp()->SetDisplayingData(true);
}

DisplayingDataScope::~DisplayingDataScope()
{
    if (TavApp())
        TavApp()->SetDisplayingData(false);
}

bool IsDisplayingData()
{
    return TavApp() && TavApp()->DisplayingData();
}

QString DoubledAmpersands(const QString &text)
{
    // Qt reads a single ampersand in such captions as a shortcut mark: "R&D" becomes "R&&D", which
    // is displayed as "R&D".
    QString out = text;
    return out.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

TGxdxEditNumber *NewNumberField(const QString &name, const QString &caption, TGxdxLabel **unitLabel,
                                QWidget *parent)
{
    auto *field = new TGxdxEditNumber(parent);
    const TGxNumericFieldConfig *config = FindNumericFieldConfig(name);
    // The name must have a configuration, because the pointer is dereferenced on the next line.
    Q_ASSERT(config);
    auto *unit = new TGxdxLabel(config->unitCaption, parent);
    unit->setObjectName(name + QStringLiteral("Unit"));
    field->SetAssociateUnit(unit);
    ApplyNumericFieldConfig(*field, *config);
    // The wizard's fields describe a measure in preparation, not the project: they announce nothing.
    field->SetApplicationEvents({});
    field->setAccessibleName(caption);
    field->setMinimumWidth(110);
    field->setMaximumWidth(140);
    // The unit label is not placed in a layout here; a caller that wants to place it passes
    // unitLabel.
    if (unitLabel)
        *unitLabel = unit;
    return field;
}

// Takes three grid columns from the given one: caption, field, unit.
TGxdxEditNumber *AddNumberRow(QGridLayout *grid, int row, int column, const QString &name,
                              const QString &caption, QWidget *parent)
{
    auto *label = new TGxdxLabel(caption, parent);
    label->setObjectName(name + QStringLiteral("Caption"));
    TGxdxLabel *unit = nullptr;
    TGxdxEditNumber *field = NewNumberField(name, caption, &unit, parent);
    // The caption names the field (buddy) but is not its associate: an associated caption turns red
    // while its field is required and empty, also while the field cannot be filled.
    label->setBuddy(field);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
    grid->addWidget(unit, row, column + 2);
    return field;
}

bool IsDebuggerAttached()
{
    // Linux names the tracing process in the process status; 0 when none.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray tag("TracerPid:");
    while (!status.atEnd()) {
        const QByteArray line = status.readLine();
        // "TracerPid:\t4321" is cut to "4321" and gives true; "TracerPid:\t0" gives false.
        if (line.startsWith(tag))
            return line.mid(tag.size()).trimmed().toInt() != 0;
    }
    return false;
}

bool IsAboveZero(TGxdxEditNumber *field)
{
    return field->Value() > 0;
}

} // namespace gx::ui
