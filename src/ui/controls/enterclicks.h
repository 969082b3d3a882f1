#pragma once

class QAbstractButton;
class QWidget;

namespace gx::ui
{

// Enter (and the keypad's Enter) on a focused button clicks it, as Space does: the pages that are not
// dialogs (the file view) and the buttons of a dialog that are not its default button (the wizard's
// categories) answer the key a person presses to go on. Each button given, or each one below `root`
// at the time of the call, is served.
void clickOnEnter(QAbstractButton *button);
void clickOnEnterBelow(QWidget *root);

} // namespace gx::ui
