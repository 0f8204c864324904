#pragma once

#include "mixdown.h"
#include "options.h"
#include "sourceheader.h"

#include <lame/lame.h>
#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The steps of encodeFile between the open source and the open MP3, on their own so
// that a fuzz target can run them on a file in memory.
namespace bladeenc {

struct SndFileCloser
{
    void operator()(SNDFILE *file) const { sf_close(file); }
};
struct LameCloser
{
    void operator()(lame_global_flags *lame) const { lame_close(lame); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;
using LamePtr = std::unique_ptr<lame_global_flags, LameCloser>;

// Where the MP3 goes as LAME makes it.
class Mp3Sink
{
public:
    virtual ~Mp3Sink() = default;
    // 0, or the error number of a failed write.
    [[nodiscard]] virtual int write(const unsigned char *data, std::size_t size) = 0;
    // Writes over the first bytes written, in place. Returns 0, also when the sink
    // cannot go back (a pipe): the bytes already there stay.
    [[nodiscard]] virtual int writeOverStart(const unsigned char *data, std::size_t size) = 0;
    // The MP3's name in messages.
    [[nodiscard]] virtual const std::string &path() const = 0;
};

// A source that can be encoded: libsndfile reading it, LAME set up for its format.
struct OpenSource
{
    SourceHeader header;
    SndFilePtr sound;
    SF_INFO info{};
    std::vector<ChannelWeights> weights; // for more than two channels
    LamePtr lame;
};

// Checks the source file open on fd, of fileSize bytes, and sets up its decoding
// and LAME with the options. The descriptor stays the caller's. Returns why the file
// cannot be encoded (sourcePath names it), empty when it can.
[[nodiscard]] std::string openSource(int fd, std::uint64_t fileSize, const std::string &sourcePath,
                                     const Options &options, OpenSource &source);

struct Encoded
{
    std::string error;     // empty when all that was asked was read and encoded
    sf_count_t frames = 0; // frames read from the source
};

// Reads the source, up to maxFrames frames, and writes what LAME makes of it to the
// MP3 as it goes, then LAME's last frames, then LAME's Info frame over the frame it
// kept free for it at the start.
[[nodiscard]] Encoded encodeSource(OpenSource &source, const std::string &sourcePath, Mp3Sink &mp3,
                                   sf_count_t maxFrames = SF_COUNT_MAX);

} // namespace bladeenc
