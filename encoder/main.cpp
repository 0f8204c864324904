/*
 * Turns a command line into at most one encoding run and an exit code. parseCommandLine picks
 * help, version, failure or encoding, and only encoding gets past the switch, to set the priority
 * and then call encodeFile. Help and version text go to standard output, while errors and warnings
 * go through printError to standard error, so the two can be redirected separately.
 */
#include "encoder.h"
#include "options.h"
#include "priority.h"
#include "version.h"

#include <lame/lame.h>
#include <sndfile.h>

#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// Exit code -1 of the encoder contract.
constexpr int kGaveUp = 255;

constexpr char kHelp[] =
    "Usage: bladeenc [SWITCH]... SOURCE\n"
    "Encode a WAV, AIFF, FLAC, Ogg Vorbis or Opus file into a constant bit rate MP3\n"
    "beside it, named like the source with the extension .mp3. Sources at 8000 to\n"
    "192000 Hz are resampled to 32000, 44100 or 48000 Hz where they are not at one.\n"
    "\n"
    "  -<kbit>       bit rate in kbit/s: 32, 40, 48, 56, 64, 80, 96, 112, 128 (default),\n"
    "                160, 192, 224, 256 or 320\n"
    "  -MONO         mono output; stereo input is mixed down\n"
    "  -CRC          CRC protection in every frame\n"
    "  -PRIVATE      set the private bit\n"
    "  -COPYRIGHT    set the copyright bit\n"
    "  -ORIGINAL     set the original bit (clear unless this is given)\n"
    "  -COPY         clear the original bit\n"
    "  -DELETE       delete the source once the MP3 is complete and on disk\n"
    "  -PRIO=NAME    process priority: Idle, Lowest, Lower, Normal, Higher or Highest\n"
    "  -QUIT         accepted; bladeenc never waits for input\n"
    "  --            end of switches: what follows is the source\n"
    "  --help        display this help and exit\n"
    "  --version     output version information and exit\n"
    "\n"
    "Switches are case-insensitive; the last one of a kind wins.\n"
    "A source shorter than its header says is encoded as far as it goes, with a\n"
    "warning, and is never deleted.\n"
    "Exit status: 0 when the MP3 is complete, 255 when bladeenc gives up.\n";

// A string_view need not end in a null byte, so the length is passed as the precision of %.*s,
// which has to be an int.
void printError(std::string_view message)
{
    std::fprintf(stderr, "bladeenc: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace

int main(int argc, char **argv)
{
    // A write to a pipe that nobody reads, or past the file size limit, then fails with
    // an error that is reported like any other, instead of killing bladeenc.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // With an argc of 0 there is no program name to skip, and the range stays empty instead of
    // starting past its end. The views point into argv, which lasts as long as main.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const bladeenc::CommandLine commandLine = bladeenc::parseCommandLine(args);
    switch (commandLine.action) {
    case bladeenc::Action::Help:
        std::fputs(kHelp, stdout);
        // Output may sit in the buffer until the flush, so a full disk or a closed pipe can show
        // up only here; it then gives 255 instead of 0.
        return std::fflush(stdout) == 0 ? 0 : kGaveUp;
    case bladeenc::Action::Version:
        std::printf("%s\nBuilt on LAME %s and %s.\n", bladeenc::kVersionBanner, get_lame_version(),
                    sf_version_string());
        return std::fflush(stdout) == 0 ? 0 : kGaveUp;
    case bladeenc::Action::Fail:
        printError(commandLine.error);
        return kGaveUp;
    case bladeenc::Action::Encode:
        break;
    }

    const bladeenc::Options &options = commandLine.options;
    // Set before encodeFile so that the whole encoding runs at it. A failure is only a warning and
    // leaves the exit code alone.
    if (options.priority) {
        if (const std::string warning = bladeenc::applyPriority(*options.priority);
            !warning.empty()) {
            printError(warning);
        }
    }
    const bladeenc::EncodeResult result = bladeenc::encodeFile(options);
    if (!result.message.empty())
        printError(result.message);
    // The message does not decide the exit code: a complete MP3 with a warning prints the text and
    // still exits with 0.
    return result.complete ? 0 : kGaveUp;
}
