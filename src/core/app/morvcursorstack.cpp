/*
 * Saves the cursor being replaced on each SetCursor and passes every resulting change to the
 * applier when one is installed.
 */
#include "core/app/morvcursorstack.h"

namespace gx
{

void TMorvCursorStack::show()
{
    if (FApplier)
        FApplier(FCurrent);
}

void TMorvCursorStack::SetCursor(TMorvCursor cursor)
{
    if (FCursorsIdx >= Capacity) {
        ++FIgnored;
        return;
    }
    FCursors[FCursorsIdx++] = FCurrent;
    FCurrent = cursor;
    show();
}

void TMorvCursorStack::RestoreCursor()
{
    // Ignored calls are the innermost ones, so they unwind first: after 102 SetCursor calls the
    // first two restores only count down.
    if (FIgnored > 0) {
        --FIgnored;
        return;
    }
    if (FCursorsIdx == 0)
        return;
    FCurrent = FCursors[--FCursorsIdx];
    show();
}

} // namespace gx
