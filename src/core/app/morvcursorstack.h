#pragma once

#include <array>
#include <functional>

namespace gx
{

// The screen cursors the core may ask for; the interface maps them to its own shapes.
enum class TMorvCursor { crDefault = 0, crArrow, crHourGlass, crAppStart, crHandPoint, crIBeam, crNo };

// The saved-cursor stack behind SetCursor / RestoreCursor. The core only keeps the identities; the
// interface installs an applier that shows them. Past Capacity saved cursors a SetCursor is ignored
// (neither saved nor shown) and so is the RestoreCursor that matches it, so pairs stay balanced; a
// RestoreCursor with nothing saved does nothing.
class TMorvCursorStack
{
public:
    static constexpr int Capacity = 100;
    using Applier = std::function<void(TMorvCursor)>;

    void SetApplier(Applier applier) { FApplier = std::move(applier); }
    void SetCursor(TMorvCursor cursor);
    void RestoreCursor();

    TMorvCursor Current() const { return FCurrent; }
    int Count() const { return FCursorsIdx; }

private:
    void show();

    std::array<TMorvCursor, Capacity> FCursors{};
    int FCursorsIdx = 0;
    int FIgnored = 0;
    TMorvCursor FCurrent = TMorvCursor::crDefault;
    Applier FApplier;
};

} // namespace gx
