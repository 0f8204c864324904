#pragma once

#include <cstdint>

namespace bladeenc {

enum class Container
{
    Other, // neither RIFF (or RIFX) WAVE nor FORM AIFF (or AIFC)
    Wave,
    Aiff
};

// What bladeenc checks in a source before libsndfile is given it.
struct SourceHeader
{
    Container container = Container::Other;
    int waveFormat = -1;   // WAVE: the format tag of the first "fmt " chunk; -1 when none
    bool cutShort = false; // the audio chunk ("data", "SSND") claims bytes the file lacks
};

// Walks the chunk headers at the start of the file open on fd, whose size is fileSize,
// up to the audio chunk. Reads with pread, so the file offset stays where it was.
[[nodiscard]] SourceHeader readSourceHeader(int fd, std::uint64_t fileSize);

// The WAVE format tags of MPEG audio (layers 1 and 2, and layer 3).
inline constexpr int kWaveFormatMpeg = 0x50;
inline constexpr int kWaveFormatMpegLayer3 = 0x55;

} // namespace bladeenc
