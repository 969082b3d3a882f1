#pragma once

namespace gx
{
class TGxAppTav;
}

namespace gx::ui
{

class TfrmTavMain;

// The window program's side of the recovery copies: the copies that programs which ended without
// saving left behind are offered once the window has shown; a copy is written at once when the
// session asks programs to save (then the program goes on) or SIGTERM comes (then it ends, keeping
// the copy). The command-line tool installs none of this and writes no copies.
void installRecovery(TfrmTavMain &window, TGxAppTav &app);

// Shows "Récupération de projets" when abandoned copies exist (nothing otherwise); "Rétablir" opens
// the chosen copy in the window. Without a person (GX_DIALOGS=console) the copies are named on
// standard error and kept.
void offerRecoveryCopies(TfrmTavMain &window, TGxAppTav &app);

} // namespace gx::ui
