#pragma once

namespace gx
{

class TGxTavProject;

// Runs every rule of the catalogue over the project: the project's and the buildings' result lists
// are cleared, then building-scope rules run once per building in building order and project-scope
// rules once, in ascending rule number so that results do not depend on dictionary order. An
// unsupported rule code stops the run with its error.
void RunValidationRules(TGxTavProject &project);

} // namespace gx
