#pragma once

#include <cstdint>
#include <vector>

namespace gx
{

// Number rules of the savings and support calculations. Intermediate values are long double
// (extended precision on x86), savings are whole kWh in 32 bits, dollars are rounded halves to even.

// Truncates toward zero to a 64-bit integer, which must then fit in 32 bits; std::out_of_range
// otherwise (also for NaN and infinities).
std::int64_t truncTo64(long double value);
int truncTo32(long double value);

// a + b, std::overflow_error when the sum leaves the 32-bit range.
int checkedAdd(int a, int b);

// Nearest integer, halves to the even neighbour (412.5 -> 412, 413.5 -> 414), whatever the
// floating-point rounding mode in force.
double roundHalfEven(long double value);

// The sum of values whatever order they come in, to the last bit: added from the smallest up. A
// building's measures come in an order that changes from one reading of the project to the next, and a
// support total that falls on a half dollar would otherwise round one way or the other.
double orderIndependentSum(std::vector<double> values);

} // namespace gx
