#pragma once

#include <QString>
#include <QStringList>

namespace gx
{

class TGxTavMesureImplantee;
class TGxTavSite;

namespace report
{

struct ReportWriter;

// "category path >> name" (the model text for a measure of type Autre), as plain text.
QString measureDescription(const TGxTavMesureImplantee &measure);
// measureDescription escaped for the document, appended to `html`; the same text for every measure of
// one catalogue measure is kept by the writer (an Autre measure's own text is made each time).
void appendEscapedDescription(ReportWriter &w, const TGxTavMesureImplantee &measure, QString &html);
// What the user entered, by input type, as markup appended to `html` (texts escaped, spaces made
// non-breaking).
void appendMeasureValue(ReportWriter &w, const TGxTavMesureImplantee &measure, QString &html);

// Input report: every measure with its value and its particulars, a rule before each measure but
// the document's first.
void addMeasureRowsSaisie(ReportWriter &w, const TGxTavSite &site);
// The summary report's rows for a building's descriptions in list order: consecutive descriptions
// that are equal without regard to case share one row, suffixed " ( x n )" when n >= 2.
QStringList groupIdenticalDescriptions(const QStringList &descriptions);
// Summary report: consecutive measures with the same description share one row.
void addMeasureRowsSynthese(ReportWriter &w, const TGxTavSite &site);

} // namespace report
} // namespace gx
