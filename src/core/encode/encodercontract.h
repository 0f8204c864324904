#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What the window and the encoder program must agree on, written once. Plain C++
// without Qt, because the encoder includes it too.
namespace encodercontract {

// The -PRIO= names, indexed by a file's priority.
inline constexpr std::array<std::string_view, 6> priorityNames{"Idle",   "Lowest", "Lower",
                                                               "Normal", "Higher", "Highest"};

// The sample rates of MPEG-1 layer III.
inline constexpr std::array<long long, 3> sampleRates{32000, 44100, 48000};

[[nodiscard]] constexpr bool isAcceptedSampleRate(long long rate)
{
    for (const long long accepted : sampleRates) {
        if (rate == accepted)
            return true;
    }
    return false;
}

// The source rates that are resampled to one of those: telephone speech to studio
// masters.
inline constexpr long long lowestSourceRate = 8000;
inline constexpr long long highestSourceRate = 192000;

// The MPEG-1 rate a source is encoded at, 0 when it cannot be. A rate below 48000 goes
// up to the next one, which loses nothing; a higher one comes down to 44100 when it is
// of that family (88200, 176400) and otherwise to 48000, which keeps the widest band.
[[nodiscard]] constexpr long long encodedSampleRate(long long rate)
{
    if (rate < lowestSourceRate || rate > highestSourceRate)
        return 0;
    if (rate > 48000)
        return rate % 44100 == 0 ? 44100 : 48000;
    for (const long long accepted : sampleRates) {
        if (rate <= accepted)
            return accepted;
    }
    return 0;
}

inline constexpr std::string_view mp3Extension = ".mp3";

// Part of the warning the encoder gives, ending with success, for a source shorter
// than its header says: such a source is never deleted, as it may be all that is
// left of the recording. The window, deleting a source itself, looks for it.
inline constexpr std::string_view cutShortWarning = "is shorter than its header says";

// The MP3 is written beside its source, named like it: the extension (from the
// last "." of the file name on) is replaced, or added when the name has none.
// This is the length of the source path that the MP3 path keeps.
template <typename Char>
[[nodiscard]] constexpr std::size_t mp3StemLength(std::basic_string_view<Char> path)
{
    constexpr auto npos = std::basic_string_view<Char>::npos;
    const std::size_t slash = path.rfind(Char('/'));
    const std::size_t nameStart = slash == npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind(Char('.'));
    return dot != npos && dot >= nameStart ? dot : path.size();
}

} // namespace encodercontract
