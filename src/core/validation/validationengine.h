#pragma once

namespace gx
{

class TGxTavProject;

// Runs every rule of the catalogue over the project: the project's and the buildings' result lists
// are cleared, then each building in building order has its building-scope rules run, and the
// project-scope rules run once, each in ascending rule number so that results do not depend on
// dictionary order. An unsupported rule code stops the run with its error.
void RunValidationRules(TGxTavProject &project);

} // namespace gx
