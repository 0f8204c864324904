#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Whole numbers derived from sizes and times round to the nearest integer with
// halves to the even neighbour; nearbyint does that in the default rounding mode.
[[nodiscard]] inline std::int64_t roundHalfEven(long double value)
{
    return static_cast<std::int64_t>(std::nearbyintl(value));
}

// The same into a narrower integer: values beyond it are clamped, NaN is 0.
template <typename Int> [[nodiscard]] Int roundClamped(long double value)
{
    if (std::isnan(value))
        return 0;
    const long double low = std::numeric_limits<Int>::min();
    const long double high = std::numeric_limits<Int>::max();
    if (value <= low)
        return std::numeric_limits<Int>::min();
    if (value >= high)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(std::nearbyintl(value));
}

[[nodiscard]] inline std::int32_t roundTo32(long double value)
{
    return roundClamped<std::int32_t>(value);
}
