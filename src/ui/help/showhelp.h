#pragma once

class QWidget;

namespace gx::ui
{

// Windows give a control its help context (a topic number of the user guide) as this dynamic
// property; 0 or absent means "ask the parent".
inline constexpr const char *HelpContextProperty = "helpContext";

void setHelpContext(QWidget *control, int contextId);
// The control's own context number, 0 when it has none.
int helpContext(const QWidget *control);
// The context of control or of its first ancestor that has one, 0 when none has.
int inheritedHelpContext(const QWidget *control);

// Shows the topic of control's context, climbing through its parents to the first that has one;
// the table of contents when none has. True when a help window was shown.
bool ShowHelp(QWidget *control);

} // namespace gx::ui
