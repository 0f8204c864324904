#include "encoder.h"

#include "encode/encodercontract.h"
#include "encodesource.h"
#include "samples.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bladeenc {

namespace {

// Eight MP3 frames per read: few system calls, yet the MP3 grows in small steps.
constexpr int kFramesPerRead = 8 * 1152;
// LAME's own bound for the output of one call, plus room for the flush.
constexpr int kMp3BufferSize = kFramesPerRead * 5 / 4 + 7200;
// LAME's "-q 3", the lame program's default: the same quality for the same work.
constexpr int kLameQuality = 3;
// LAME's largest frame (MAXFRAMESIZE): its Info frame is never longer.
constexpr std::size_t kMaxFrameBytes = 2880;

using FileStatus = struct stat;

// What bladeenc reads, for its messages.
constexpr const char *kSourceKinds = "a WAV, AIFF, FLAC, Ogg Vorbis or Opus file";

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::string errorText(int error)
{
    return std::strerror(error);
}

void ignoreReport(const char *, va_list) {}

bool sameFile(const FileStatus &a, const FileStatus &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens without waiting: opening a named pipe for reading, or one for writing that no
// one reads, would otherwise block until another process comes, which may be never.
// Blocking is restored for the reads and writes. A terminal never becomes ours.
int openWithoutWaiting(const char *path, int flags, mode_t mode = 0)
{
    const int fd = ::open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd >= 0) {
        const int status = ::fcntl(fd, F_GETFL);
        if (status != -1)
            static_cast<void>(::fcntl(fd, F_SETFL, status & ~O_NONBLOCK));
    }
    return fd;
}

std::string notAudioFile(const std::string &path, mode_t mode)
{
    const char *kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a named pipe"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a special file";
    return path + " is " + kind + ", not " + kSourceKinds;
}

// The MP3 is written into the file at its path, never by replacing it: the front end
// watches its size through a handle it opened before the start.
class Mp3Output : public Mp3Sink
{
public:
    Mp3Output() = default;
    Mp3Output(const Mp3Output &) = delete;
    Mp3Output &operator=(const Mp3Output &) = delete;
    ~Mp3Output() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Returns an error text, empty on success.
    [[nodiscard]] std::string open(const std::string &path, const FileStatus &source)
    {
        m_path = path;
        m_fd = openWithoutWaiting(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        m_created = m_fd >= 0;
        if (m_fd < 0 && errno == EEXIST)
            m_fd = openWithoutWaiting(path.c_str(), O_WRONLY);
        if (m_fd < 0) {
            const int error = errno;
            FileStatus st{};
            if (error == ENXIO && ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
                return path + " is a named pipe that nothing reads; nothing was written";
            return "cannot create " + path + ": " + errorText(error) + "; nothing was written";
        }
        FileStatus st{};
        if (::fstat(m_fd, &st) != 0) {
            const int error = errno;
            ::close(m_fd);
            m_fd = -1;
            if (m_created)
                ::unlink(path.c_str());
            return "cannot write " + path + ": " + errorText(error) + "; nothing was written";
        }
        // A source named *.mp3, or an MP3 path linked to the source, would be emptied
        // before it was read.
        if (sameFile(st, source)) {
            ::close(m_fd);
            m_fd = -1;
            return path + " is the source file itself; nothing was written";
        }
        m_regular = S_ISREG(st.st_mode);
        if (m_regular && !m_created && ::ftruncate(m_fd, 0) != 0) {
            const int error = errno;
            ::close(m_fd);
            m_fd = -1;
            return "cannot empty " + path + ": " + errorText(error) + "; it is left as it was";
        }
        return {};
    }

    [[nodiscard]] int write(const unsigned char *data, std::size_t size) override
    {
        while (size > 0) {
            const ssize_t n = ::write(m_fd, data, size);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return 0;
    }

    // Flushes to disk when asked, then closes. Returns an error number, 0 on success.
    [[nodiscard]] int finish(bool flushToDisk)
    {
        if (flushToDisk && ::fsync(m_fd) != 0)
            return errno;
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            return errno;
        if (flushToDisk)
            syncFolder();
        return 0;
    }

    [[nodiscard]] int writeOverStart(const unsigned char *data, std::size_t size) override
    {
        if (!m_regular)
            return 0;
        for (off_t at = 0; size > 0;) {
            const ssize_t n = ::pwrite(m_fd, data, size, at);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            data += n;
            at += n;
            size -= static_cast<std::size_t>(n);
        }
        return 0;
    }

    const std::string &path() const override { return m_path; }

    // Gives up on the MP3 and appends to the message what is left of it: a file we
    // created is removed, one that was there before (the front end's) is left empty.
    [[nodiscard]] std::string fail(const std::string &message)
    {
        bool emptied = false;
        if (m_fd >= 0) {
            emptied = m_regular && !m_created && ::ftruncate(m_fd, 0) == 0;
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_created) {
            if (::unlink(m_path.c_str()) == 0)
                return message + "; no MP3 was left";
            return message + "; the incomplete " + m_path + " is left";
        }
        if (!m_regular)
            return message + "; what was written to " + m_path + " stays there";
        if (emptied || ::truncate(m_path.c_str(), 0) == 0)
            return message + "; " + m_path + " is left empty";
        return message + "; the incomplete " + m_path + " is left";
    }

private:
    // So that the MP3's name, too, is on disk before the source goes.
    void syncFolder() const
    {
        const std::size_t slash = m_path.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string(".")
                                   : slash == 0               ? std::string("/")
                                                              : m_path.substr(0, slash);
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        // Some file systems cannot sync a folder; the file itself is on disk already.
        static_cast<void>(::fsync(fd));
        ::close(fd);
    }

    std::string m_path;
    int m_fd = -1;
    bool m_created = false;
    bool m_regular = false;
};

bool supportedContainer(int format)
{
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_AIFF:
    case SF_FORMAT_FLAC:
        return true;
    case SF_FORMAT_OGG: {
        const int coding = format & SF_FORMAT_SUBMASK;
        return coding == SF_FORMAT_VORBIS || coding == SF_FORMAT_OPUS;
    }
    default:
        return false;
    }
}

LamePtr makeLame(const Options &options, const SF_INFO &info)
{
    LamePtr lame(lame_init());
    if (!lame)
        return lame;
    lame_global_flags *gf = lame.get();
    // The library's messages would break our one-line error contract.
    lame_set_errorf(gf, ignoreReport);
    lame_set_debugf(gf, ignoreReport);
    lame_set_msgf(gf, ignoreReport);
    // Always an MPEG-1 rate: left to itself, LAME would pick a lower one at low bit rates.
    const int outRate = int(encodercontract::encodedSampleRate(info.samplerate));
    lame_set_in_samplerate(gf, info.samplerate);
    lame_set_out_samplerate(gf, outRate);
    lame_set_num_channels(gf, info.channels == 1 ? 1 : 2);
    lame_set_mode(gf, options.mono || info.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(gf, vbr_off);
    lame_set_brate(gf, options.bitrate);
    lame_set_quality(gf, kLameQuality);
    lame_set_error_protection(gf, options.crc ? 1 : 0);
    lame_set_extension(gf, options.privateBit ? 1 : 0);
    lame_set_copyright(gf, options.copyright ? 1 : 0);
    lame_set_original(gf, options.original ? 1 : 0);
    // An Info frame (LAME's name for the Xing frame of a CBR file) tells players the
    // exact length and what to trim for gapless play. LAME leaves it out at low bit
    // rates, where it does not fit a frame.
    lame_set_bWriteVbrTag(gf, 1);
    lame_set_write_id3tag_automatic(gf, 0);
    lame_set_findReplayGain(gf, 0);
    if (lame_init_params(gf) < 0 || lame_get_out_samplerate(gf) != outRate ||
        lame_get_version(gf) != 1) {
        lame.reset();
    }
    return lame;
}

void mixToStereo(const double *in, int frames, const std::vector<ChannelWeights> &weights,
                 double *out)
{
    const std::size_t channels = weights.size();
    for (int f = 0; f < frames; ++f, in += channels, out += 2) {
        double left = 0;
        double right = 0;
        for (std::size_t c = 0; c < channels; ++c) {
            left += weights[c].left * in[c];
            right += weights[c].right * in[c];
        }
        out[0] = left;
        out[1] = right;
    }
}

// Samples go to LAME in the source's own resolution: 16-bit input takes the same
// route through the library as in the lame program. Floating-point samples are read
// as doubles, which hold a float or a double source exactly, so that a value beyond
// the range of a float is clamped like any other instead of becoming an infinity.
enum class SampleKind
{
    Short,
    Int,
    Real
};

SampleKind sampleKindOf(const SF_INFO &info)
{
    if (info.channels > 2)
        return SampleKind::Real; // mixed down in floating point
    switch (info.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
        return SampleKind::Int;
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
    case SF_FORMAT_VORBIS: // decoded in floating point, with peaks beyond full scale
    case SF_FORMAT_OPUS:
        return SampleKind::Real;
    default:
        return SampleKind::Short; // 8 and 16 bits, and the companded and ADPCM codings
    }
}

template <typename Sample> struct Pcm;

template <> struct Pcm<short>
{
    static sf_count_t read(SNDFILE *file, short *pcm, sf_count_t frames)
    {
        return sf_readf_short(file, pcm, frames);
    }
    static int mono(lame_t lame, short *pcm, int frames, unsigned char *out, int size)
    {
        return lame_encode_buffer(lame, pcm, pcm, frames, out, size);
    }
    static int stereo(lame_t lame, short *pcm, int frames, unsigned char *out, int size)
    {
        return lame_encode_buffer_interleaved(lame, pcm, frames, out, size);
    }
};

template <> struct Pcm<int>
{
    static sf_count_t read(SNDFILE *file, int *pcm, sf_count_t frames)
    {
        return sf_readf_int(file, pcm, frames);
    }
    static int mono(lame_t lame, int *pcm, int frames, unsigned char *out, int size)
    {
        return lame_encode_buffer_int(lame, pcm, pcm, frames, out, size);
    }
    static int stereo(lame_t lame, int *pcm, int frames, unsigned char *out, int size)
    {
        return lame_encode_buffer_interleaved_int(lame, pcm, frames, out, size);
    }
};

template <> struct Pcm<double>
{
    static sf_count_t read(SNDFILE *file, double *pcm, sf_count_t frames)
    {
        return sf_readf_double(file, pcm, frames);
    }
    static int mono(lame_t lame, double *pcm, int frames, unsigned char *out, int size)
    {
        return lame_encode_buffer_ieee_double(lame, pcm, pcm, frames, out, size);
    }
    static int stereo(lame_t lame, double *pcm, int frames, unsigned char *out, int size)
    {
        return lame_encode_buffer_interleaved_ieee_double(lame, pcm, frames, out, size);
    }
};

// Reads the source, up to maxFrames frames, and writes what LAME makes of it as it goes
// (the flush is left to the caller).
template <typename Sample>
Encoded encodeSamples(SNDFILE *sound, const std::string &sourcePath, lame_t lame, int channels,
                      const std::vector<ChannelWeights> &weights, Mp3Sink &mp3,
                      sf_count_t maxFrames)
{
    using P = Pcm<Sample>;
    std::vector<Sample> pcm(std::size_t(kFramesPerRead) * std::size_t(channels));
    std::vector<Sample> stereo(channels > 2 ? std::size_t(kFramesPerRead) * 2 : 0);
    std::vector<unsigned char> coded(kMp3BufferSize);
    Encoded result;
    for (;;) {
        const sf_count_t wanted = std::min<sf_count_t>(kFramesPerRead, maxFrames - result.frames);
        const sf_count_t frames = wanted > 0 ? P::read(sound, pcm.data(), wanted) : 0;
        if (frames > 0) {
            result.frames += frames;
            const int n = static_cast<int>(frames);
            if constexpr (std::is_same_v<Sample, double>)
                conditionSamples(std::span(pcm.data(), std::size_t(n) * std::size_t(channels)));
            int bytes = 0;
            if (channels == 1) {
                bytes = P::mono(lame, pcm.data(), n, coded.data(), kMp3BufferSize);
            } else if (channels == 2) {
                bytes = P::stereo(lame, pcm.data(), n, coded.data(), kMp3BufferSize);
            } else if constexpr (std::is_same_v<Sample, double>) {
                // More channels are always read as doubles (sampleKindOf).
                mixToStereo(pcm.data(), n, weights, stereo.data());
                bytes = P::stereo(lame, stereo.data(), n, coded.data(), kMp3BufferSize);
            }
            if (bytes < 0) {
                result.error = "the MP3 encoder failed (LAME error " + std::to_string(bytes) + ")";
                return result;
            }
            if (const int code = mp3.write(coded.data(), std::size_t(bytes)); code != 0) {
                result.error = "cannot write " + mp3.path() + ": " + errorText(code);
                return result;
            }
        }
        if (result.frames == maxFrames)
            return result;
        if (frames < wanted) {
            if (sf_error(sound) != SF_ERR_NO_ERROR)
                result.error = "cannot read " + sourcePath + ": " + sf_strerror(sound);
            return result;
        }
    }
}

// Passes the MP3 on and keeps its first bytes, where LAME put the frame it keeps free
// for its Info frame.
class StartKeeper : public Mp3Sink
{
public:
    explicit StartKeeper(Mp3Sink &mp3) : m_mp3(mp3) {}

    [[nodiscard]] int write(const unsigned char *data, std::size_t size) override
    {
        const std::size_t keep = std::min(size, kMaxFrameBytes - m_start.size());
        m_start.insert(m_start.end(), data, data + keep);
        return m_mp3.write(data, size);
    }
    [[nodiscard]] int writeOverStart(const unsigned char *data, std::size_t size) override
    {
        return m_mp3.writeOverStart(data, size);
    }
    const std::string &path() const override { return m_mp3.path(); }

    // LAME's free frame: the Info frame's own header (the mode extension of byte 3 may
    // differ) and nothing but zeros after it. Anything else is audio, never written over.
    [[nodiscard]] bool startsWithRoomFor(std::span<const unsigned char> info) const
    {
        if (info.size() < 4 || m_start.size() < info.size() || m_start[0] != 0xFF ||
            m_start[1] != info[1] || m_start[2] != info[2]) {
            return false;
        }
        return std::all_of(m_start.begin() + 4, m_start.begin() + std::ptrdiff_t(info.size()),
                           [](unsigned char b) { return b == 0; });
    }

private:
    Mp3Sink &m_mp3;
    std::vector<unsigned char> m_start;
};

bool isMpeg(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_MPEG_LAYER_I:
    case SF_FORMAT_MPEG_LAYER_II:
    case SF_FORMAT_MPEG_LAYER_III:
        return true;
    default:
        return false;
    }
}

// formatTag: the WAVE format tag, or -1 when libsndfile found the MPEG data.
std::string holdsMpeg(const std::string &path, int formatTag)
{
    return path + " holds MPEG audio" +
           (formatTag < 0 ? std::string()
                          : " (WAVE format tag " + std::to_string(formatTag) + ")") +
           ", which bladeenc does not encode again";
}

} // namespace

std::string openSource(int fd, std::uint64_t fileSize, const std::string &sourcePath,
                       const Options &options, OpenSource &source)
{
    // Checked before libsndfile sees the file: its MPEG decoder writes its own lines to
    // standard error, for MPEG data in a WAV file and for a bare MPEG stream alike.
    const SourceHeader header = readSourceHeader(fd, fileSize);
    if (header.container == Container::Other)
        return sourcePath + " is not " + kSourceKinds;
    if (header.waveFormat == kWaveFormatMpeg || header.waveFormat == kWaveFormatMpegLayer3)
        return holdsMpeg(sourcePath, header.waveFormat);

    SF_INFO info{};
    SndFilePtr sound(sf_open_fd(fd, SFM_READ, &info, SF_FALSE));
    if (!sound) {
        return sourcePath + " is not " + kSourceKinds + " that can be read (" +
               sf_strerror(nullptr) + ")";
    }
    if (!supportedContainer(info.format))
        return sourcePath + " is not " + kSourceKinds;
    if (isMpeg(info.format))
        return holdsMpeg(sourcePath, -1);
    if (encodercontract::encodedSampleRate(info.samplerate) == 0) {
        return sourcePath + ": unsupported sample rate " + std::to_string(info.samplerate) +
               " Hz (" + std::to_string(encodercontract::lowestSourceRate) + " to " +
               std::to_string(encodercontract::highestSourceRate) + " Hz can be encoded)";
    }
    const int channels = info.channels;
    if (channels < 1)
        return sourcePath + " has no audio channels";

    std::vector<ChannelWeights> weights;
    if (channels > 2) {
        std::vector<int> positions(static_cast<std::size_t>(channels));
        if (sf_command(sound.get(), SFC_GET_CHANNEL_MAP_INFO, positions.data(),
                       static_cast<int>(positions.size() * sizeof(int))) != SF_TRUE) {
            positions.clear();
        }
        weights = stereoMixWeights(channels, positions);
    }

    LamePtr lame = makeLame(options, info);
    if (!lame)
        return "the MP3 encoder does not accept these settings";

    source = {header, std::move(sound), info, std::move(weights), std::move(lame)};
    return {};
}

Encoded encodeSource(OpenSource &source, const std::string &sourcePath, Mp3Sink &sink,
                     sf_count_t maxFrames)
{
    SNDFILE *sound = source.sound.get();
    lame_t lame = source.lame.get();
    const int channels = source.info.channels;
    StartKeeper mp3(sink);
    Encoded encoded;
    switch (sampleKindOf(source.info)) {
    case SampleKind::Short:
        encoded =
            encodeSamples<short>(sound, sourcePath, lame, channels, source.weights, mp3, maxFrames);
        break;
    case SampleKind::Int:
        encoded =
            encodeSamples<int>(sound, sourcePath, lame, channels, source.weights, mp3, maxFrames);
        break;
    case SampleKind::Real:
        encoded = encodeSamples<double>(sound, sourcePath, lame, channels, source.weights, mp3,
                                        maxFrames);
        break;
    }
    if (!encoded.error.empty())
        return encoded;
    std::vector<unsigned char> coded(kMp3BufferSize);
    const int tail = lame_encode_flush(lame, coded.data(), kMp3BufferSize);
    if (tail < 0) {
        encoded.error = "the MP3 encoder failed (LAME error " + std::to_string(tail) + ")";
        return encoded;
    }
    if (const int code = mp3.write(coded.data(), std::size_t(tail)); code != 0) {
        encoded.error = "cannot write " + mp3.path() + ": " + errorText(code);
        return encoded;
    }
    // Written in place of the free frame: the file the front end watches never shrinks.
    std::vector<unsigned char> info(kMaxFrameBytes);
    const std::size_t infoSize = lame_get_lametag_frame(lame, info.data(), info.size());
    if (infoSize == 0 || infoSize > info.size() ||
        !mp3.startsWithRoomFor(std::span(info.data(), infoSize))) {
        return encoded;
    }
    if (const int code = mp3.writeOverStart(info.data(), infoSize); code != 0)
        encoded.error = "cannot write " + mp3.path() + ": " + errorText(code);
    return encoded;
}

EncodeResult encodeFile(const Options &options)
{
    const std::string &sourcePath = options.source;
    const FileDescriptor sourceFd(openWithoutWaiting(sourcePath.c_str(), O_RDONLY));
    FileStatus source{};
    if (sourceFd.get() < 0 || ::fstat(sourceFd.get(), &source) != 0) {
        const int error = errno;
        // A socket cannot be opened at all; say what it is rather than why not.
        if (::stat(sourcePath.c_str(), &source) == 0 && !S_ISREG(source.st_mode))
            return {false, notAudioFile(sourcePath, source.st_mode)};
        return {false, "cannot open " + sourcePath + ": " + errorText(error)};
    }
    if (!S_ISREG(source.st_mode))
        return {false, notAudioFile(sourcePath, source.st_mode)};

    OpenSource opened;
    if (std::string error =
            openSource(sourceFd.get(), std::uint64_t(source.st_size), sourcePath, options, opened);
        !error.empty()) {
        return {false, error};
    }

    const std::string mp3Path = mp3PathFor(sourcePath);
    Mp3Output mp3;
    if (std::string error = mp3.open(mp3Path, source); !error.empty())
        return {false, error};

    const Encoded encoded = encodeSource(opened, sourcePath, mp3);
    if (!encoded.error.empty())
        return {false, mp3.fail(encoded.error)};
    if (const int code = mp3.finish(options.deleteSource); code != 0)
        return {false, mp3.fail("cannot write " + mp3Path + ": " + errorText(code))};

    // A recording that was cut off (its header written first, its end never) still makes
    // a good MP3 of what is there, but the source may be all that is left of the rest.
    // libsndfile counts its frames from the header's size and the file's, whichever is
    // less, so a source that shrank while it was read shows in the count.
    if (opened.header.cutShort ||
        (opened.info.frames != SF_COUNT_MAX && encoded.frames < opened.info.frames)) {
        return {true, sourcePath + " " + std::string(encodercontract::cutShortWarning) +
                          " (cut off?); what it holds was encoded" +
                          (options.deleteSource ? ", and it was not deleted" : "")};
    }
    if (!options.deleteSource)
        return {true, {}};
    // The MP3 is complete; a source we cannot delete is worth a warning, not a failure.
    FileStatus now{};
    if (::stat(sourcePath.c_str(), &now) != 0 || !sameFile(now, source))
        return {true, sourcePath + " was not deleted: it was moved or replaced while encoding"};
    if (::unlink(sourcePath.c_str()) != 0) {
        const int error = errno;
        return {true, sourcePath + " was not deleted: " + errorText(error)};
    }
    return {true, {}};
}

} // namespace bladeenc
