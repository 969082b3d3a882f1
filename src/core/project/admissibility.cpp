// Whether the project reaches its program's minimum, and the texts that tell the user where it
// stands.

#include "core/catalogue/catalogue.h"
#include "core/format/numberformat.h"
#include "core/project/calcnumbers.h"
#include "core/project/project.h"

#include <stdexcept>

namespace gx
{

namespace
{

// These values are compared directly with the programme's FProgModeAdm and so must keep the
// catalogue's numbering. The first measures the threshold in kWh of savings, the second in dollars
// of support.
enum ModeAdm { SeuilEconomies = 1, SeuilAppui = 2 };

[[noreturn]] void unknownMode()
{
    throw std::runtime_error("Admissibilité ??");
}

} // namespace

// Reaching the threshold exactly is enough: with a minimum of 50000, a total of 50000 is
// admissible and 49999 is not. An unknown mode throws.
bool TGxTavProject::GetIsAdmissible() const
{
    const TGxProgrammeInfo &prog = Catalogue().ProgGxInfoList().Get(FGxProg);
    switch (prog.FProgModeAdm) {
    case SeuilEconomies:
        return prog.FProgSeuil <= EconomiesAdmissiblesTotal();
    case SeuilAppui:
        return prog.FProgSeuil <= GetAppuiTotal();
    default:
        unknownMode();
    }
}

// Unlike the other methods here, an unknown mode gives an empty string instead of throwing.
QString TGxTavProject::GetSeuilAdmissibiliteString() const
{
    const TGxProgrammeInfo &prog = Catalogue().ProgGxInfoList().Get(FGxProg);
    const QString seuil = formatNumber(prog.FProgSeuil, QStringLiteral("#,##0"), FContext.locale);
    switch (prog.FProgModeAdm) {
    case SeuilEconomies:
        return QStringLiteral("%1 kWh").arg(seuil);
    case SeuilAppui:
        return QStringLiteral("%1 $").arg(seuil);
    default:
        return QString();
    }
}

QString TGxTavProject::GetAdmissibiliteMessage() const
{
    const TGxProgrammeInfo &prog = Catalogue().ProgGxInfoList().Get(FGxProg);
    const int mode = prog.FProgModeAdm;
    // Checked up front so that the choices below can treat every mode other than SeuilEconomies as
    // SeuilAppui.
    if (mode != SeuilEconomies && mode != SeuilAppui)
        unknownMode();

    if (GetIsAdmissible())
        return mode == SeuilEconomies
                   ? QStringLiteral("Le projet atteint le seuil minimum d'économies d'énergie admissibles "
                                    "nécessaire pour que vous puissiez faire une demande.")
                   : QStringLiteral("Le projet atteint le seuil minimum d'appui financier nécessaire pour "
                                    "que vous puissiez faire une demande.");

    // Working in long double keeps the division fractional. The percentage is then truncated, not
    // rounded: 49999 out of 50000 gives 99.998 and shows as 99, so a project just short of the
    // minimum is not told it has reached 100%.
    const long double total =
        mode == SeuilEconomies ? static_cast<long double>(EconomiesAdmissiblesTotal()) : GetAppuiTotal();
    // A threshold of 0 can only be missed by a negative total; the share reached is then 0 rather
    // than a division by zero.
    const qint64 pct = prog.FProgSeuil == 0 ? 0 : truncTo64(total / prog.FProgSeuil * 100);
    const QString seuil = formatNumber(prog.FProgSeuil, QStringLiteral("#,##0"), FContext.locale);
    // The order of the arg() calls matters, since each fills the lowest numbered placeholder left:
    // first the percentage, then the threshold. The percent sign after %1 stays as text.
    return mode == SeuilEconomies
               ? QStringLiteral("Vous avez atteint %1% du minimum de %2 kWh nécessaire pour que vous "
                                "puissiez faire une demande.")
                     .arg(pct)
                     .arg(seuil)
               : QStringLiteral("Vous avez atteint %1% du minimum de %2 $ d'appui financier nécessaire "
                                "pour que vous puissiez faire une demande.")
                     .arg(pct)
                     .arg(seuil);
}

bool TGxTavProject::GetShowAppui() const
{
    // Admissibility is evaluated first, so an unknown mode throws even for a project that is
    // invalid or unconfirmed.
    return GetIsAdmissible() && FIsValid && FIsConfirmedByUser;
}

} // namespace gx
