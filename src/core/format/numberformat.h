#pragma once

#include <QLocale>
#include <QString>

namespace gx
{

// Formats a number for the user with one of the program's patterns ("#,##0", "#,0", "#,#0", "#0",
// "#,0.000", "#0.00", "0.000") and the separators of the given locale. A comma anywhere in the
// integer part asks for thousands grouping; each "0" after the point is a decimal always shown and
// each "#" after it a decimal shown when not zero; the "0"s before the point give the minimum number
// of integer digits. The shown value is rounded half away from zero at the last decimal shown, on
// its 15-significant-digit decimal form (so 1.005 shows as 1.01, as the user typed it).
QString formatNumber(double value, const QString &pattern, const QLocale &locale);

} // namespace gx
