#pragma once

#include <cstdio>

namespace gx
{

class TGxAppTav;

namespace cli
{

// "info": what the loaded catalogue holds, one count a line. Returns the exit status (0).
int runInfo(TGxAppTav &app, FILE *out);

} // namespace cli
} // namespace gx
