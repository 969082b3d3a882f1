#pragma once

#include <QLocale>

namespace gx
{

// The locale numbers are written and read in: the user's own, except when the system names none
// (the C or POSIX locale, a bare environment): the interface is French throughout, so its numbers
// then follow French (Canada) rather than the C locale's "1,234,567".
QLocale UserLocaleFor(const QLocale &system);
QLocale UserLocale();

} // namespace gx
