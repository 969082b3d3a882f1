/*
 * Drives the cursor stack through nested set and restore calls and past its capacity. An applier
 * installed by the fixture writes down the cursors the stack asks to show, so the tests can
 * compare the whole sequence and not just the current cursor.
 */
#include "core/app/morvcursorstack.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gx;

namespace
{

class CursorStackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stack.SetApplier([this](TMorvCursor c) { shown.push_back(c); });
    }
    TMorvCursorStack stack;
    std::vector<TMorvCursor> shown;
};

TEST_F(CursorStackTest, RestoreShowsTheCursorSavedBySetCursor)
{
    stack.SetCursor(TMorvCursor::crHourGlass);
    stack.SetCursor(TMorvCursor::crHandPoint);
    stack.RestoreCursor();
    stack.RestoreCursor();
    // Two sets show the hourglass and then the hand; the first restore goes back to the hourglass,
    // the second to the default.
    EXPECT_EQ(shown, (std::vector<TMorvCursor>{TMorvCursor::crHourGlass, TMorvCursor::crHandPoint,
                                               TMorvCursor::crHourGlass, TMorvCursor::crDefault}));
    stack.RestoreCursor(); // nothing saved: nothing happens
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(stack.Current(), TMorvCursor::crDefault);
}

TEST_F(CursorStackTest, PushesPastTheCapacityAreIgnoredAndPairsStayBalanced)
{
    for (int i = 0; i < TMorvCursorStack::Capacity; ++i)
        stack.SetCursor(TMorvCursor::crHourGlass);
    // The stack is full, so these two leave count and cursor alone, yet they are remembered: the
    // first two restores cancel them, and only then do Capacity further restores empty the stack.
    stack.SetCursor(TMorvCursor::crIBeam);
    stack.SetCursor(TMorvCursor::crIBeam);
    EXPECT_EQ(stack.Count(), TMorvCursorStack::Capacity);
    EXPECT_EQ(stack.Current(), TMorvCursor::crHourGlass);

    stack.RestoreCursor();
    stack.RestoreCursor();
    EXPECT_EQ(stack.Count(), TMorvCursorStack::Capacity) << "the two ignored pushes are matched first";
    for (int i = 0; i < TMorvCursorStack::Capacity; ++i)
        stack.RestoreCursor();
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(stack.Current(), TMorvCursor::crDefault);
}

} // namespace
