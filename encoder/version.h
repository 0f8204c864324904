#pragma once

// The front end finds its version label by searching our executable for "MP3 Encoder v"
// and reading the four characters after it.
#define BLADEENC_VERSION "1.00"
static_assert(sizeof(BLADEENC_VERSION) == 5, "the version label is exactly four characters");

namespace bladeenc {
inline constexpr char kVersionBanner[] = "bladeenc MP3 Encoder v" BLADEENC_VERSION;
} // namespace bladeenc
