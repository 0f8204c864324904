// bladeenc's way from a source to LAME on a WAV or AIFF file held in memory: the
// header walk, libsndfile's decoding, the conditioning and mixing of the samples,
// and a little of it encoded.
#include "encodesource.h"
#include "fuzzcheck.h"
#include "memoryfile.h"
#include "samples.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Takes the MP3 and keeps its first byte: a frame begins with a sync byte.
class Mp3Bytes : public bladeenc::Mp3Sink
{
public:
    int write(const unsigned char *data, std::size_t size) override
    {
        if (m_size == 0 && size > 0)
            m_first = data[0];
        m_size += size;
        return 0;
    }
    int writeOverStart(const unsigned char *data, std::size_t size) override
    {
        // In place: never past what was written.
        FUZZ_CHECK(size <= m_size);
        if (size > 0)
            m_first = data[0];
        return 0;
    }
    const std::string &path() const override { return m_path; }

    std::size_t m_size = 0;
    unsigned char m_first = 0;

private:
    std::string m_path = "fuzz.mp3";
};

// Enough for every kind of sample and the mixdown, little enough to stay fast.
constexpr sf_count_t kFrames = 3 * 1152;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The same bytes as samples that may be anything, NaN and infinities too.
    std::vector<double> samples(size / sizeof(double));
    if (!samples.empty())
        std::memcpy(samples.data(), data, samples.size() * sizeof(double));
    bladeenc::conditionSamples(samples);
    for (const double sample : samples)
        FUZZ_CHECK(sample >= -1.0 && sample <= 1.0);

    const MemoryFile file({reinterpret_cast<const char *>(data), size});
    const std::string name = "fuzz.wav";
    bladeenc::OpenSource source;
    if (!bladeenc::openSource(file.fd(), size, name, bladeenc::Options{}, source).empty())
        return 0;
    Mp3Bytes mp3;
    const bladeenc::Encoded encoded = bladeenc::encodeSource(source, name, mp3, kFrames);
    FUZZ_CHECK(encoded.frames >= 0 && encoded.frames <= kFrames);
    // LAME is given buffers of its own bound and conditioned samples: it never fails.
    FUZZ_CHECK(encoded.error.find("LAME") == std::string::npos);
    FUZZ_CHECK(mp3.m_size == 0 || mp3.m_first == 0xFF);
    return 0;
}
