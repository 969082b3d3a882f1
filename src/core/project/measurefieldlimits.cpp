/*
 * Holds the numeric field bounds in one table built on first use, and finds a field's row by a
 * linear search on its name.
 */
#include "core/project/measurefieldlimits.h"

#include <QByteArray>

namespace gx
{

const std::vector<TMeasureFieldLimit> &MeasureFieldLimits()
{
    // None marks a field without a lower bound; the maximum still applies.
    constexpr double None = NoMeasureFieldMinimum;
    static const std::vector<TMeasureFieldLimit> limits = {
        // The standard page.
        {"edMesureDetailPourcentage", None, 100},
        {"edMesureDetailSuperficie", None, 10000},
        {"edMesureDetailRefrigQte", 0, 1000},
        {"edMesureDetailRefrig", 0, 1000},
        {"edChoixQte", 0, 1000},
        {"edPuissance", 0, 2000},
        {"edPuissanceQte", 0, 10000},
        {"edLongueur", 0, 2000},
        // The "Autre" page's savings in kWh: a measure may also raise a consumption.
        {"edAutreConsElectrickWh", -50000000, 500000000},
        {"edAutreConsGazNaturelkWh", -50000000, 500000000},
        {"edAutreConsPropanekWh", -50000000, 500000000},
        {"edAutreConsMazoutkWh", -50000000, 500000000},
        // The "Viram" page.
        {"edViramEletric", -1000000000, 100000000},
        {"edViramGazNaturel", -100000000, 100000000},
        {"edViramPropane", -100000000, 100000000},
        {"edViramMazout", -100000000, 100000000},
    };
    return limits;
}

// The name must match exactly, including case: "edChoixQte" gives the bounds 0 to 1000. The
// returned pointer refers to the static table, so the caller must not free it.
const TMeasureFieldLimit *FindMeasureFieldLimit(const char *field)
{
    for (const TMeasureFieldLimit &limit : MeasureFieldLimits())
        if (qstrcmp(limit.field, field) == 0)
            return &limit;
    return nullptr;
}

} // namespace gx
