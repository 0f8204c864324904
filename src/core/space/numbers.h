#pragma once

#include <cmath>
#include <cstdint>

// Whole numbers derived from sizes and times round to the nearest integer with
// halves to the even neighbour; nearbyint does that in the default rounding mode.
[[nodiscard]] inline std::int64_t roundHalfEven(long double value)
{
    return static_cast<std::int64_t>(std::nearbyintl(value));
}
