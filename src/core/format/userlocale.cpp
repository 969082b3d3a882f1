/*
 * Replaces a system locale whose language is C and passes others through unchanged.
 */
#include "core/format/userlocale.h"

namespace gx
{

QLocale UserLocaleFor(const QLocale &system)
{
    return system.language() == QLocale::C ? QLocale(QLocale::French, QLocale::Canada) : system;
}

QLocale UserLocale()
{
    return UserLocaleFor(QLocale::system());
}

} // namespace gx
