#pragma once

class QAbstractButton;

namespace gx::ui
{

// Check-style commands (step buttons, nature and source choices, the declaration box, the wizard's
// category and measure buttons, the new-project choices) act on a click: the click triggers the
// button's action or its clicked handler. Qt's own accessibility answer to their toggle action only
// flips the checked state, so that a screen reader's "Étape 2" showed checked while step 1 stayed on
// screen. Once installed, the press and toggle actions of every checkable button are a click, exactly
// as the mouse and the Space key give it, run from the event loop so that the reader's call returns at
// once (before a dialog the command opens is closed); their role stays two-state (a radio button
// where the choices exclude each other, a check box otherwise). Installed once by the program before its
// first window (and by the interface tests, which run in the same application class).
void installCheckStyleAccessibility();

// Marks a checkable button as one of choices that exclude each other although no button or action
// group holds them (their page keeps one chosen): a radio button to a screen reader.
void markExclusiveChoice(QAbstractButton *button);

} // namespace gx::ui
