#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bladeenc {

enum class Priority
{
    Idle,
    Lowest,
    Lower,
    Normal,
    Higher,
    Highest
};

struct Options
{
    int bitrate = 128; // kbit/s
    bool crc = false;
    bool mono = false;
    bool deleteSource = false;
    bool privateBit = false;
    bool copyright = false;
    bool original = false;            // set by -ORIGINAL, cleared by -COPY; the later one wins
    std::optional<Priority> priority; // none: keep the inherited one
    std::string source;
};

enum class Action
{
    Encode,
    Help,
    Version,
    Fail
};

struct CommandLine
{
    Action action = Action::Fail;
    Options options;
    std::string error; // why, when action is Fail
};

// The arguments after the program name.
[[nodiscard]] CommandLine parseCommandLine(std::span<const std::string_view> args);

// The MP3 beside the source: the extension (from the last "." of the file name on)
// replaced by ".mp3", or ".mp3" appended when the name has no dot.
[[nodiscard]] std::string mp3PathFor(std::string_view source);

[[nodiscard]] std::string_view priorityName(Priority priority);
[[nodiscard]] int niceValue(Priority priority);

} // namespace bladeenc
