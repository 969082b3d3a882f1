#include "core/project/totalscheck.h"

#include "core/project/mesureimplantee.h"
#include "core/project/project.h"
#include "core/project/refusal.h"
#include "core/project/site.h"

#include <algorithm>
#include <limits>

namespace gx
{

namespace
{

bool fits(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// One series of a building's savings with its gains and its losses apart: between them lies every
// running sum of the series, whatever the order of its terms.
struct Series {
    qint64 gains = 0;
    qint64 losses = 0;
    qint64 total() const { return gains + losses; }
};

// A building's sums taken wide, with the first addition that left the 32-bit range.
struct SiteSums {
    Series electric, combustible, whole;
    bool overflow = false;
    qint64 left = 0, right = 0;

    void note(qint64 a, qint64 b)
    {
        if (!overflow && !fits(a + b)) {
            overflow = true;
            left = a;
            right = b;
        }
    }
    void add(Series &series, qint64 value)
    {
        qint64 &sum = value < 0 ? series.losses : series.gains;
        note(sum, value);
        sum += value;
    }
    // As the building's admissible savings are computed from its totals.
    qint64 admissible() const { return std::max<qint64>(0, std::min(whole.total(), electric.total())); }
};

SiteSums sumsOf(const TGxTavSite &site)
{
    SiteSums sums;
    for (const TGxTavMesureImplantee *m : site.MesureImplantee().InIdentityOrder()) {
        const qint64 e = m->GetEconomie(TGxTavTypeEconomie::tavteElectrique);
        const qint64 c = m->GetEconomie(TGxTavTypeEconomie::tavteCombustible);
        sums.add(sums.electric, e);
        sums.add(sums.combustible, c);
        sums.note(e, c); // the measure's own electric + combustible
        sums.add(sums.whole, e + c);
    }
    return sums;
}

// The model's overflow message, with the building it happened in.
[[noreturn]] void refuseSite(const TGxTavSite &site, qint64 left, qint64 right)
{
    throw TGxRefusal(QStringLiteral("Dépassement de capacité : %1 + %2 (économies du bâtiment « %3 »)")
                         .arg(left)
                         .arg(right)
                         .arg(site.GetNoEtNom().trimmed()));
}

[[noreturn]] void refuseProject(const TGxTavSite &site, qint64 left, qint64 right)
{
    throw TGxRefusal(
        QStringLiteral(
            "Dépassement de capacité : %1 + %2 (économies admissibles du projet, au bâtiment « %3 »)")
            .arg(left)
            .arg(right)
            .arg(site.GetNoEtNom().trimmed()));
}

} // namespace

void CheckTotalsInRange(const TGxTavSite &site)
{
    const SiteSums sums = sumsOf(site);
    if (sums.overflow)
        refuseSite(site, sums.left, sums.right);
}

void CheckTotalsInRange(const TGxTavProject &project)
{
    qint64 total = 0;
    for (const auto &site : project.Sites()) {
        const SiteSums sums = sumsOf(*site);
        if (sums.overflow)
            refuseSite(*site, sums.left, sums.right);
        // Admissible savings are never below zero: the project's total is in range in every order
        // exactly when its last sum is.
        if (!fits(total + sums.admissible()))
            refuseProject(*site, total, sums.admissible());
        total += sums.admissible();
    }
}

TGxTavTotalsCheck::TGxTavTotalsCheck(const TGxTavProject &project)
{
    for (const auto &site : project.Sites())
        m_total += sumsOf(*site).admissible();
}

void TGxTavTotalsCheck::Before(const TGxTavSite &site)
{
    const SiteSums sums = sumsOf(site);
    m_site = &site;
    m_siteBefore = sums.admissible();
    m_siteInRange = !sums.overflow;
}

void TGxTavTotalsCheck::After(const TGxTavSite &site)
{
    Q_ASSERT(m_site == &site);
    const SiteSums sums = sumsOf(site);
    if (sums.overflow && m_siteInRange)
        refuseSite(site, sums.left, sums.right);
    const qint64 others = m_total - m_siteBefore;
    const qint64 total = others + sums.admissible();
    if (!fits(total) && total > m_total)
        refuseProject(site, others, sums.admissible());
    m_total = total;
    m_site = nullptr;
}

} // namespace gx
