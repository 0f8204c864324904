/*
 * Replaces non-finite samples before clamping, since std::clamp would pass a NaN through.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>

namespace bladeenc {

void conditionSamples(std::span<double> samples)
{
    for (double &sample : samples)
        sample = std::isfinite(sample) ? std::clamp(sample, -1.0, 1.0) : 0.0;
}

} // namespace bladeenc
