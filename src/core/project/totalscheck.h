#pragma once

#include <QtGlobal>

namespace gx
{

class TGxTavProject;
class TGxTavSite;

// The savings totals (a building's electric, combustible and whole savings, the project's admissible
// savings) are checked 32-bit sums: every command that reads them refuses a project they overflow. So
// that nothing the program writes is refused by another of its commands, whatever writes or changes a
// project asks these first and refuses the change instead, with the overflow message naming the
// building. A building's sums are judged in whatever order its measures come (a file read again may
// give another): its gains added up, and its losses, each stay within range. Refusals are TGxRefusal.

// One building's sums.
void CheckTotalsInRange(const TGxTavSite &site);
// Every building's sums, then the project's admissible total.
void CheckTotalsInRange(const TGxTavProject &project);

// For a change of some buildings of a large project: the project's admissible total is taken once, and
// each building is judged around its own change, so that a change of many buildings walks the project
// once and not once per building.
class TGxTavTotalsCheck
{
public:
    explicit TGxTavTotalsCheck(const TGxTavProject &project);

    // Before `site` changes: what it adds to the project's total, and whether its sums were in range.
    void Before(const TGxTavSite &site);
    // After the change: refuses (TGxRefusal) when the change takes the building's sums or the project's
    // total out of range; the caller puts the building back. A sum already out of range (a file written
    // before these checks) refuses only a change that takes the project's total further out, so that
    // the person may mend it one step at a time.
    void After(const TGxTavSite &site);

private:
    const TGxTavSite *m_site = nullptr;
    qint64 m_total = 0;
    qint64 m_siteBefore = 0;
    bool m_siteInRange = true;
};

} // namespace gx
