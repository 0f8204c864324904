/*
 * Parses the command line into Options and holds the tables of bit rates and priorities that the
 * rest relies on. parseCommandLine walks the arguments once, in order, and hands each switch to
 * applySwitch, which either changes the options or returns an error text that ends the parse. The
 * priority table serves both directions: names are looked up in it while parsing, and priorityName
 * and niceValue read it back afterwards.
 */
#include "options.h"

#include "encode/encodercontract.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace bladeenc {

namespace {

constexpr std::array kBitrates{32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};

struct PriorityEntry
{
    std::string_view name;
    Priority priority;
    int nice;
};

// The names are the window's: it passes them by a file's priority index.
constexpr auto &names = encodercontract::priorityNames;
// Names are taken by index, so the rows must keep the order of priorityNames. Nice values run the
// other way from priority: 19 yields most to other processes, -20 least.
constexpr std::array<PriorityEntry, 6> kPriorities{{
    {names[0], Priority::Idle, 19},
    {names[1], Priority::Lowest, 10},
    {names[2], Priority::Lower, 6},
    {names[3], Priority::Normal, 0},
    {names[4], Priority::Higher, -6},
    {names[5], Priority::Highest, -20},
}};

// Folds only A to Z, so the result does not depend on the locale; bytes outside ASCII must match
// exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// False for empty text and for a sign, so "--128", whose body is "-128", is reported as an unknown
// switch and not as a bit rate.
bool isDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Applies one switch (without its leading "-"); returns an error text or nothing.
std::optional<std::string> applySwitch(std::string_view body, std::string_view arg,
                                       Options &options)
{
    if (equalsIgnoringCase(body, "QUIT"))
        return {}; // nothing to do: we never wait for input
    if (equalsIgnoringCase(body, "CRC")) {
        options.crc = true;
        return {};
    }
    if (equalsIgnoringCase(body, "MONO")) {
        options.mono = true;
        return {};
    }
    if (equalsIgnoringCase(body, "DELETE")) {
        options.deleteSource = true;
        return {};
    }
    if (equalsIgnoringCase(body, "PRIVATE")) {
        options.privateBit = true;
        return {};
    }
    if (equalsIgnoringCase(body, "COPYRIGHT")) {
        options.copyright = true;
        return {};
    }
    if (equalsIgnoringCase(body, "ORIGINAL")) {
        options.original = true;
        return {};
    }
    if (equalsIgnoringCase(body, "COPY")) {
        options.original = false;
        return {};
    }
    if (isDigits(body)) {
        int kbit = 0;
        const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), kbit);
        // The body is all digits here, so from_chars can fail only on a number too large for int.
        // Leading zeros do no harm: "-0128" gives 128, while "-100" parses but is refused because
        // the table lacks it.
        if (ec != std::errc() || end != body.data() + body.size() ||
            std::find(kBitrates.begin(), kBitrates.end(), kbit) == kBitrates.end()) {
            return "unsupported bit rate " + std::string(body) +
                   " kbit/s (use 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256 or 320)";
        }
        options.bitrate = kbit;
        return {};
    }
    constexpr std::string_view prio = "PRIO=";
    // The "=" is part of the prefix, so a bare "-PRIO" falls through to the unknown switch error,
    // while "-PRIO=" is looked up with an empty name.
    if (body.size() >= prio.size() && equalsIgnoringCase(body.substr(0, prio.size()), prio)) {
        const std::string_view name = body.substr(prio.size());
        for (const PriorityEntry &entry : kPriorities) {
            if (equalsIgnoringCase(name, entry.name)) {
                options.priority = entry.priority;
                return {};
            }
        }
        return "unknown priority \"" + std::string(name) +
               "\" (use Idle, Lowest, Lower, Normal, Higher or Highest)";
    }
    return "unknown switch " + std::string(arg) + " (see bladeenc --help)";
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args)
{
    // The action starts as Fail, so an early return for an error only has to fill in the text;
    // Encode is set at the very end.
    CommandLine result;
    bool switchesEnded = false;
    bool haveSource = false;
    for (const std::string_view arg : args) {
        if (!switchesEnded) {
            if (arg == "--") {
                switchesEnded = true;
                continue;
            }
            // Matched exactly, unlike the other switches: "--HELP" goes to applySwitch and fails.
            // Arguments are taken in order, so a bad switch before this one is reported instead of
            // the help.
            if (arg == "--help") {
                result.action = Action::Help;
                return result;
            }
            if (arg == "--version") {
                result.action = Action::Version;
                return result;
            }
            // A lone "-" is a file name like any other.
            if (arg.size() > 1 && arg.front() == '-') {
                if (auto error = applySwitch(arg.substr(1), arg, result.options)) {
                    result.error = std::move(*error);
                    return result;
                }
                continue;
            }
        }
        // Reached by a second file name and also by a switch placed after the source: "song.wav
        // -MONO" fails here instead of encoding in stereo.
        if (haveSource) {
            result.error = "unexpected argument after the source: " + std::string(arg) +
                           " (only one source file is encoded per run)";
            return result;
        }
        // An empty argument also lands here and counts as the source, which is why haveSource is
        // kept apart from the text itself.
        result.options.source = std::string(arg);
        haveSource = true;
        // Whatever follows the source is never read as a switch.
        switchesEnded = true;
    }
    if (!haveSource) {
        result.error = "no source file given (see bladeenc --help)";
        return result;
    }
    result.action = Action::Encode;
    return result;
}

// Keeps as much of the source path as mp3StemLength says, directory included, so "music/song.wav"
// becomes "music/song.mp3".
std::string mp3PathFor(std::string_view source)
{
    return std::string(source.substr(0, encodercontract::mp3StemLength(source))) +
           std::string(encodercontract::mp3Extension);
}

std::string_view priorityName(Priority priority)
{
    for (const PriorityEntry &entry : kPriorities) {
        if (entry.priority == priority)
            return entry.name;
    }
    return {};
}

int niceValue(Priority priority)
{
    // Every enumerator has a row in the table; the 0 after the loop, the nice value of Normal,
    // covers only a value outside the enumeration.
    for (const PriorityEntry &entry : kPriorities) {
        if (entry.priority == priority)
            return entry.nice;
    }
    return 0;
}

} // namespace bladeenc
