/*
 * Keeps one process-wide hook, built on first use; GxBeep calls it when set and otherwise falls
 * back on Qt's beep.
 */
#include "ui/controls/beep.h"

#include <QApplication>

namespace gx::ui
{

namespace
{

TGxBeepHook &hook()
{
    static TGxBeepHook current;
    return current;
}

} // namespace

void GxBeep()
{
    if (hook())
        hook()();
    else
        QApplication::beep();
}

TGxBeepHook SetGxBeepHook(TGxBeepHook newHook)
{
    TGxBeepHook previous = std::move(hook());
    hook() = std::move(newHook);
    return previous;
}

} // namespace gx::ui
