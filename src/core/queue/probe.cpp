#include "queue/probe.h"

#include "space/numbers.h"

#include <QFile>

#include <array>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads a file at any offset through one buffer, so the header fields and the
// AIFF chunk search cost a handful of system calls.
class HeaderReader
{
public:
    explicit HeaderReader(int fd) : m_fd(fd) {}

    [[nodiscard]] bool read(qint64 offset, unsigned char *out, int count)
    {
        if (offset < m_start || offset + count > m_start + m_length) {
            if (!fill(offset))
                return false;
            if (offset + count > m_start + m_length)
                return false;
        }
        std::memcpy(out, m_buffer.data() + (offset - m_start), count);
        return true;
    }

private:
    [[nodiscard]] bool fill(qint64 offset)
    {
        m_start = offset;
        m_length = 0;
        const ssize_t got = ::pread(m_fd, m_buffer.data(), m_buffer.size(), offset);
        if (got <= 0)
            return false;
        m_length = got;
        return true;
    }

    int m_fd;
    std::array<unsigned char, 8192> m_buffer{};
    qint64 m_start = 0;
    qint64 m_length = 0;
};

quint32 le16(const unsigned char *p)
{
    return p[0] | (p[1] << 8);
}
quint32 le32(const unsigned char *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}
quint32 be16(const unsigned char *p)
{
    return (p[0] << 8) | p[1];
}
quint32 be32(const unsigned char *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

bool readWave(HeaderReader &in, AudioHeader &h)
{
    unsigned char fmt[16];
    if (!in.read(20, fmt, sizeof fmt))
        return false;
    if (le16(fmt) == 85) // MPEG layer 3 inside a WAVE container
        return false;
    h.channels = qint32(le16(fmt + 2));
    const quint32 rate = le32(fmt + 4);
    h.sampleRate = rate > quint32(std::numeric_limits<qint32>::max()) ? 0 : qint32(rate);
    h.bitsPerSample = qint32(le16(fmt + 14));
    return true;
}

bool readAiff(HeaderReader &in, AudioHeader &h)
{
    unsigned char group[4];
    qint64 at = 12;
    for (;; at += 4) {
        if (!in.read(at, group, 4))
            return false; // the end came before a COMM group
        if (std::memcmp(group, "COMM", 4) == 0)
            break;
    }
    unsigned char comm[22]; // size, channels, frames, bits, rate
    if (!in.read(at + 4, comm, sizeof comm))
        return false;
    h.channels = qint32(be16(comm + 4));
    h.bitsPerSample = qint32(be16(comm + 10));
    h.sampleRate = ExtendedToInt(comm + 12);
    return true;
}

// The file size over the bits of one second: an eighth of the play time. The
// product is checked to fit 32 bits before a record is made.
long double secondsQuotient(const AudioHeader &h)
{
    const qint64 perSecond = qint64(h.channels) * h.bitsPerSample * h.sampleRate;
    return static_cast<long double>(h.sourceSize) / static_cast<long double>(perSecond);
}

} // namespace

qint32 ExtendedToInt(const unsigned char b[10])
{
    const bool negative = b[0] & 0x80;
    const int exponent = ((b[0] & 0x7f) << 8) | b[1];
    const quint32 hi = be32(b + 2);
    const quint32 lo = be32(b + 6);
    if ((exponent == 0 && hi == 0 && lo == 0) || exponent == 32767)
        return 0;
    long double value = std::ldexp(static_cast<long double>(hi), exponent - 16414) +
                        std::ldexp(static_cast<long double>(lo), exponent - 16446);
    if (negative)
        value = -value;
    if (!(std::fabs(value) <= std::numeric_limits<qint32>::max()))
        return 0;
    return qint32(roundHalfEven(value));
}

bool isAcceptedSampleRate(qint64 rate)
{
    return rate == 32000 || rate == 44100 || rate == 48000;
}

ProbeResult probeAudioFile(const QString &path)
{
    ProbeResult result;
    AudioHeader &h = result.header;
    // Its MP3 would be written over the source itself.
    if (path.endsWith(u".mp3", Qt::CaseInsensitive)) {
        result.flags = AddUnsupported;
        return result;
    }
    // Non-blocking, so a named pipe or a device cannot hang the window.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.flags = AddUnsupported;
        return result;
    }
    struct stat st
    {
    };
    bool recognised = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        h.sourceSize = st.st_size;
        HeaderReader in(fd);
        unsigned char riff[12];
        if (in.read(0, riff, sizeof riff)) {
            if (std::memcmp(riff, "RIFF", 4) == 0 && std::memcmp(riff + 8, "WAVE", 4) == 0)
                recognised = readWave(in, h);
            else if (std::memcmp(riff, "FORM", 4) == 0 && std::memcmp(riff + 8, "AIFF", 4) == 0)
                recognised = readAiff(in, h);
        }
    }
    ::close(fd);

    // A header with no channels or no sample size has no play time, and one whose
    // bytes per second overflow 32 bits is no audio the encoder takes.
    const qint64 perSecond = qint64(h.channels) * h.bitsPerSample * h.sampleRate;
    if (!recognised || !isAcceptedSampleRate(h.sampleRate) || h.channels <= 0 ||
        h.bitsPerSample <= 0 || perSecond > std::numeric_limits<qint32>::max())
        result.flags = AddUnsupported;
    return result;
}

qint32 expectedDuration(const AudioHeader &header)
{
    return qint32(8 * roundHalfEven(secondsQuotient(header)));
}

qint64 expectedMp3Bytes(const AudioHeader &header, qint32 bitrateKbps)
{
    return roundHalfEven(secondsQuotient(header) * (static_cast<long double>(bitrateKbps) * 1000));
}

QString displayNameOf(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}
