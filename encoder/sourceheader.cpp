/*
 * Identifies a source by its first 12 bytes and, for WAVE and AIFF, hops from chunk header to
 * chunk header until it meets the audio chunk. On the way it picks up the WAVE format tag, and at
 * the audio chunk it compares the claimed size with the file's. A read that fails ends the work
 * early and leaves the remaining fields at their defaults.
 */
#include "sourceheader.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace bladeenc {

namespace {

// A file of nothing but tiny chunks is not worth walking to its end.
constexpr int kMaxChunks = 4096;

// pread may return less than asked, so it is repeated until size bytes are in. End of file before
// that counts as failure, and out may then be partly filled.
bool readAt(int fd, std::uint64_t offset, unsigned char *out, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, out, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        out += n;
        offset += std::uint64_t(n);
        size -= std::size_t(n);
    }
    return true;
}

bool isId(const unsigned char *bytes, const char (&id)[5])
{
    return std::memcmp(bytes, id, 4) == 0;
}

// Each byte is widened to unsigned before the shift, since a byte of 128 or more shifted by 24
// would not fit an int.
std::uint32_t read32(const unsigned char *p, bool bigEndian)
{
    return bigEndian ? std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                           std::uint32_t(p[2]) << 8 | std::uint32_t(p[3])
                     : std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 |
                           std::uint32_t(p[1]) << 8 | std::uint32_t(p[0]);
}

int read16(const unsigned char *p, bool bigEndian)
{
    return bigEndian ? p[0] << 8 | p[1] : p[1] << 8 | p[0];
}

} // namespace

SourceHeader readSourceHeader(int fd, std::uint64_t fileSize)
{
    SourceHeader header;
    unsigned char form[12];
    if (!readAt(fd, 0, form, sizeof form))
        return header;
    bool bigEndian = false;
    if ((isId(form, "RIFF") || isId(form, "RIFX")) && isId(form + 8, "WAVE")) {
        header.container = Container::Wave;
        bigEndian = isId(form, "RIFX");
    } else if (isId(form, "FORM") && (isId(form + 8, "AIFF") || isId(form + 8, "AIFC"))) {
        header.container = Container::Aiff;
        bigEndian = true;
    } else {
        // FLAC and Ogg carry their own lengths; libsndfile reads them.
        if (isId(form, "fLaC"))
            header.container = Container::Flac;
        else if (isId(form, "OggS"))
            header.container = Container::Ogg;
        return header;
    }
    const bool wave = header.container == Container::Wave;
    std::uint64_t at = sizeof form;
    // Goes on only while a whole 8-byte chunk header fits in the file. Every step moves at least 8
    // bytes ahead, even for an empty chunk.
    for (int chunks = 0; chunks < kMaxChunks && at + 8 <= fileSize; ++chunks) {
        unsigned char chunk[10];
        if (!readAt(fd, at, chunk, 8))
            break;
        const std::uint64_t size = read32(chunk + 4, bigEndian);
        // The tag is read into the last two bytes of the buffer, leaving the id and size in place
        // for the tests below.
        if (wave && header.waveFormat < 0 && isId(chunk, "fmt ") && size >= 2 &&
            readAt(fd, at + 8, chunk + 8, 2)) {
            header.waveFormat = read16(chunk + 8, bigEndian);
        }
        if (isId(chunk, wave ? "data" : "SSND")) {
            // A data chunk at 36 that claims 1000 bytes needs a file of 1044; one of 900 is cut
            // short. The sum is in 64 bits, so a claimed size near 4 GiB does not wrap.
            header.cutShort = at + 8 + size > fileSize;
            break;
        }
        // Chunks are padded to an even length.
        at += 8 + size + (size & 1);
    }
    return header;
}

} // namespace bladeenc
