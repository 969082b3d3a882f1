#pragma once

#include <QObject>

namespace gx::ui
{

// F1 on every window: installed on the application object, it answers the F1 key that no window
// took as a shortcut of its own by showing the help of the focused control (or, without one, of
// the active window), climbing to the first control with a help context (ShowHelp(QWidget *)).
// A window with its own F1 command (the main window's "Aide...", a dialog that previews the
// keyboard) keeps it: shortcuts are served before the key press reaches this filter.
// A window whose dynamic property OwnsHelpKeyProperty is true answers F1 itself, in its key handling
// (a dialog whose items have their own topics): the filter lets the key through to it.
inline constexpr const char *OwnsHelpKeyProperty = "ownsHelpKey";

class THelpKeyFilter : public QObject
{
    Q_OBJECT
public:
    explicit THelpKeyFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace gx::ui
