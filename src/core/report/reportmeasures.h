#pragma once

#include <QString>

namespace gx
{

class TGxTavMesureImplantee;
class TGxTavSite;

namespace report
{

struct ReportWriter;

// "category path >> name" (the model text for a measure of type Autre), as plain text.
QString measureDescription(const TGxTavMesureImplantee &measure);
// What the user entered, by input type, as markup (texts escaped, spaces made non-breaking).
QString measureValueText(const ReportWriter &w, const TGxTavMesureImplantee &measure);

// Input report: every measure with its value and its particulars, a rule before each measure but
// the document's first.
void addMeasureRowsSaisie(ReportWriter &w, const TGxTavSite &site);
// Summary report: consecutive measures with the same description share one row.
void addMeasureRowsSynthese(ReportWriter &w, const TGxTavSite &site);

} // namespace report
} // namespace gx
