#include "angle.h"

#include <cmath>
#include <cstdint>

namespace horolux {

double Normalize360(double x) {
    const std::int32_t n = Floor(Divide(x, 360.0));
    // n * 360 is a 32-bit product in the program's arithmetic; past that range
    // it is an invalid operation rather than a wrapped integer.
    const std::int64_t p = static_cast<std::int64_t>(n) * 360;
    if (p < INT32_MIN || p > INT32_MAX)
        RaiseFloatFault(FloatFault::InvalidOperation);
    return Checked(x - static_cast<double>(p));
}

double Normalize180(double x) {
    double y = Normalize360(x);
    if (y > 180.0)
        y = y - 360.0;
    return y;
}

double ArcCos(double x) { return std::atan2(SquareRoot((1.0 + x) * (1.0 - x)), x); }

double ArcSin(double x) { return std::atan2(x, SquareRoot(1.0 - x * x)); }

double ArcTan(double x) { return std::atan(x); }

}  // namespace horolux
