// bladeenc's command line: the arguments are the input, apart at each NUL byte.
#include "fuzzcheck.h"
#include "options.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        args.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    const bladeenc::CommandLine line = bladeenc::parseCommandLine(args);
    FUZZ_CHECK(line.error.empty() == (line.action != bladeenc::Action::Fail));
    if (line.action != bladeenc::Action::Encode)
        return 0;
    const bladeenc::Options &options = line.options;
    constexpr std::array bitrates{32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    FUZZ_CHECK(std::find(bitrates.begin(), bitrates.end(), options.bitrate) != bitrates.end());
    // The source is one of the arguments, and its MP3 lies beside it.
    FUZZ_CHECK(std::find(args.begin(), args.end(), options.source) != args.end());
    // The extension, from the last dot of the file name on, gives way to ".mp3".
    const std::string &source = options.source;
    const std::string mp3 = bladeenc::mp3PathFor(source);
    FUZZ_CHECK(mp3.size() >= 4 && mp3.compare(mp3.size() - 4, 4, ".mp3") == 0);
    const std::size_t stem = mp3.size() - 4;
    FUZZ_CHECK(stem <= source.size() && source.compare(0, stem, mp3, 0, stem) == 0);
    const std::string_view extension = std::string_view(source).substr(stem);
    const std::size_t nameStart =
        source.rfind('/') == std::string::npos ? 0 : source.rfind('/') + 1;
    if (extension.empty())
        FUZZ_CHECK(source.find('.', nameStart) == std::string::npos);
    else
        FUZZ_CHECK(extension[0] == '.' && extension.find_first_of("./", 1) == std::string::npos);
    if (options.priority)
        FUZZ_CHECK(!bladeenc::priorityName(*options.priority).empty());
    return 0;
}
