#pragma once

#include <cstdio>

namespace gx
{

class TGxAppTav;

namespace cli
{

// "info": what the loaded catalogue holds, one count a line. Returns the exit status (0).
int runInfo(TGxAppTav &app, FILE *out);

struct CliContext;

// "info PROJECT": the project's number, its fingerprint and the catalogue version the fingerprint
// includes, one a line. Returns the exit status (1 when the project cannot be read).
int runProjectInfo(const CliContext &ctx);

} // namespace cli
} // namespace gx
