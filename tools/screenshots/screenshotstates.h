#pragma once

#include <vector>

namespace gx
{
namespace shots
{

class ShotContext;

// One window state (or a family of them, one picture each): its name on the command line and the
// function that builds the window in that state and saves it.
struct ShotState {
    const char *name;
    void (*capture)(ShotContext &context);
};

// Every state, in the order the pictures are taken.
const std::vector<ShotState> &ShotStates();

} // namespace shots
} // namespace gx
