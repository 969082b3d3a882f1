#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace gx::ui
{

// The locale's decimal and thousands separators as single characters.
QChar DecimalSeparator(const QLocale &locale);
QChar ThousandsSeparator(const QLocale &locale);

// Reads a number the way the user types it: blanks trimmed, the locale's thousands separator and
// plain spaces removed, a missing leading zero before the decimal separator supplied. A text that
// does not read as a finite number gives 0.
double TextToNumber(const QString &text, const QLocale &locale);

// Rounds half away from zero to a count of decimals: 0.5 gives 1 and -2.5 gives -3.
double RoundHalfAwayFromZero(double value, int decimals);

// The number grouped by thousands with exactly `decimals` decimals (no separator when 0), in the
// locale's separators; or, with `grouped` false, as a bare integer. The minus is always "-", the key
// the field accepts.
QString FormatNumber(double value, int decimals, bool grouped, const QLocale &locale);

// Equality within the tolerance of floating-point comparison: relative 1e-12, absolute 1e-12 near 0.
bool SameValue(double a, double b);

} // namespace gx::ui
