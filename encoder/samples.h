#pragma once

#include <span>

namespace bladeenc {

// Makes floating-point samples safe for LAME, which aborts on a NaN, an infinity or a
// sample far beyond full scale: non-finite samples become 0 (silence), the rest are
// clamped to full scale, -1 to 1. Works in place on interleaved samples of any layout.
void conditionSamples(std::span<double> samples);

} // namespace bladeenc
