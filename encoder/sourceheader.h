#pragma once

#include <cstdint>

namespace bladeenc {

enum class Container
{
    Other, // none of the containers below
    Wave,  // RIFF or RIFX WAVE
    Aiff,  // FORM AIFF or AIFC
    Flac,  // a native FLAC stream ("fLaC")
    Ogg    // an Ogg stream ("OggS"): Vorbis or Opus, as libsndfile finds
};

// What bladeenc checks in a source before libsndfile is given it.
struct SourceHeader
{
    Container container = Container::Other;
    int waveFormat = -1;   // WAVE: the format tag of the first "fmt " chunk; -1 when none
    bool cutShort = false; // the audio chunk ("data", "SSND") claims bytes the file lacks
};

// Names the container by the first bytes of the file open on fd, whose size is fileSize,
// and for WAVE and AIFF walks the chunk headers up to the audio chunk. Reads with pread, so the
// file offset stays where it was.
[[nodiscard]] SourceHeader readSourceHeader(int fd, std::uint64_t fileSize);

// The WAVE format tags of MPEG audio (layers 1 and 2, and layer 3).
inline constexpr int kWaveFormatMpeg = 0x50;
inline constexpr int kWaveFormatMpegLayer3 = 0x55;

} // namespace bladeenc
