/*
 * Stores help numbers on widgets as a dynamic property and turns a widget into a help request,
 * using the nearest number found on it or its parents.
 */
#include "ui/help/showhelp.h"

#include "core/app/morvapplication.h"

#include <QVariant>
#include <QWidget>

namespace gx::ui
{

void setHelpContext(QWidget *control, int contextId)
{
    control->setProperty(HelpContextProperty, contextId);
}

int helpContext(const QWidget *control)
{
    // An unset property converts to 0, the same answer as for a null control.
    return control ? control->property(HelpContextProperty).toInt() : 0;
}

int inheritedHelpContext(const QWidget *control)
{
    // Zero and negative numbers are passed over. The climb continues from a dialog into its parent
    // window.
    for (const QWidget *w = control; w; w = w->parentWidget())
        if (const int id = helpContext(w); id > 0)
            return id;
    return 0;
}

bool ShowHelp(QWidget *control)
{
    TMorvApplication *app = MorvApp();
    return app && app->ShowHelp(inheritedHelpContext(control));
}

} // namespace gx::ui
