#pragma once

#include "cli/projectjsonreader.h"

#include <QString>
#include <QStringList>

namespace gx
{

class TGxTavProject;
struct ValidationProblems;

namespace cli
{

class JsonWriter;

// What the document says beside the project itself.
struct ProjectRunInfo {
    const ValidationProblems &problems; // the step-3 problem list (the validation has run)
    QStringList messages;               // every message shown while the project was read and computed
    // Measures in the order of the JSON input; empty for a project file, whose measures are then
    // listed in the report's order (ties broken on the entered values, so two runs agree).
    const MeasureOrder *order = nullptr;
};

// The whole document: "format", the inputs in the order the reader takes them, and after each
// object's inputs its results. A document written here reads back into the same project.
void WriteProjectDocument(JsonWriter &w, TGxTavProject &project, const ProjectRunInfo &info);

// The results only (one element of "check --json"): the file, the program, the project number, each
// building's results and the project's.
void WriteProjectResults(JsonWriter &w, const QString &file, TGxTavProject &project,
                         const ProjectRunInfo &info);

} // namespace cli
} // namespace gx
