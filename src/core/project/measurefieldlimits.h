#pragma once

#include <vector>

namespace gx
{

// The bounds of the measure wizard's numeric fields, by the field's object name. The wizard's fields
// take them, and the inventory import holds each row's value to the bounds of the field it would be
// typed in: both read this one table. A minimum of zero is a field that takes no negative value;
// NoMeasureFieldMinimum is a field with no lower bound.
inline constexpr double NoMeasureFieldMinimum = -1.7e308;

struct TMeasureFieldLimit {
    const char *field;
    double minimum;
    double maximum;
};

const std::vector<TMeasureFieldLimit> &MeasureFieldLimits();
// Null when the wizard has no bounded field of that name.
const TMeasureFieldLimit *FindMeasureFieldLimit(const char *field);

} // namespace gx
