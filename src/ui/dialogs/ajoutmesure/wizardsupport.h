#pragma once

#include "core/app/edition.h"

#include <QString>

class QGridLayout;
class QWidget;

namespace gx::ui
{

class TGxdxEditNumber;
class TGxdxLabel;

// Help topics of the wizard that change with the edition; 0 means no topic.
struct WizardHelpContexts {
    int wizard;
    int selectionPage;
    int standardPage;
    int hoursOverride;
    int measureButton;
};
WizardHelpContexts HelpContextsFor(TGxAppTavProgrammeMode mode);
// The contexts of the running program's edition (ORN when no application object exists).
WizardHelpContexts CurrentHelpContexts();

// F1 reads this property on the focused control, then on its parents.
void SetHelpContext(QWidget *widget, int topic);
int HelpContextOf(const QWidget *widget);

// Raises the application's displaying-data counter for the lifetime of the scope, so that the change
// handlers of the fields leave alone what a form is filling.
class DisplayingDataScope
{
public:
    DisplayingDataScope();
    ~DisplayingDataScope();
    DisplayingDataScope(const DisplayingDataScope &) = delete;
    DisplayingDataScope &operator=(const DisplayingDataScope &) = delete;
};
bool IsDisplayingData();

// A catalogue name on a button, where "&" would otherwise mark a keyboard accelerator.
QString DoubledAmpersands(const QString &text);

// A numeric field set up from the shared field table, with its caption (the field's accessible name)
// and unit label beside it on one row of a form grid: caption, field, unit.
TGxdxEditNumber *AddNumberRow(QGridLayout *grid, int row, int column, const QString &name,
                              const QString &caption, QWidget *parent);
// Just the field, captioned by `caption` for accessibility, with its unit label.
TGxdxEditNumber *NewNumberField(const QString &name, const QString &caption, TGxdxLabel **unitLabel,
                                QWidget *parent);

// Whether a debugger traces this process (the wizard then shows catalogue IDs beside the names).
bool IsDebuggerAttached();

// Whether a numeric field's value (read from its text) is above zero.
bool IsAboveZero(TGxdxEditNumber *field);

} // namespace gx::ui
