#pragma once

#include <QStringList>

namespace gx
{

class TGxTavProject;

// The two printable documents about a project: the input report lists everything entered, building
// by building and measure by measure; the summary report keeps the frame and counts identical
// measures of a building on one line.
enum class ReportKind { Saisie, Synthese };

// The ordered lines of one HTML document (UTF-8, declared in its head). The project is only read;
// its results are taken as they stand, so the caller computes and validates it first.
QStringList BuildReport(const TGxTavProject &project, ReportKind kind, bool analysisMode);

// Appends the style element "Tav_styles" shared by both documents.
void AddReportStyles(QStringList &lines);

} // namespace gx
