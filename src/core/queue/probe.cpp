#include "queue/probe.h"

#include "encode/encodercontract.h"
#include "files/regularfile.h"
#include "space/numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QMimeDatabase>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The most chunks the walk looks at to find "fmt " or "COMM", the wanted one included.
// Recorders and editors put a handful before it; the bound keeps a file of many tiny
// chunks from being read to its end.
constexpr int kMaxChunks = 256;

// FLAC metadata blocks walked before the first audio frame; a tagger writes a handful.
constexpr int kMaxFlacBlocks = 256;

// The largest Vorbis comment block kept for the tag reader; a larger one, which holds
// lyrics or a picture, the reader takes from the file itself.
constexpr quint32 kMaxKeptComment = 64 * 1024;

// The longest Ogg page: header, 255 lacing values, 255 segments of 255 bytes.
constexpr int kMaxOggPage = 27 + 255 + 255 * 255;

// The first `size` bytes of a file, read at any offset: from an open file through one
// buffer, so the header fields and a run of small chunks cost one system call, or from
// memory. A read past `size`, or past what the file or the memory holds, fails.
class HeaderReader
{
public:
    HeaderReader(int fd, qint64 size) : m_fd(fd), m_size(qMax<qint64>(0, size)) {}
    HeaderReader(QByteArrayView bytes, qint64 size)
        : m_memory(bytes.first(qBound<qint64>(0, size, bytes.size()))),
          m_size(qMax<qint64>(0, size))
    {
    }

    [[nodiscard]] qint64 size() const { return m_size; }

    [[nodiscard]] bool read(qint64 offset, unsigned char *out, int count)
    {
        if (offset < 0 || count < 0 || count > m_size || offset > m_size - count)
            return false;
        if (m_fd < 0) {
            if (offset > m_memory.size() - count)
                return false;
            std::memcpy(out, m_memory.data() + offset, count);
            return true;
        }
        if (offset < m_start || offset + count > m_start + m_length) {
            if (!fill(offset))
                return false;
            if (offset + count > m_start + m_length)
                return false;
        }
        std::memcpy(out, m_buffer.data() + (offset - m_start), count);
        return true;
    }

    // Like read, for more than the buffer holds: straight into `out`.
    [[nodiscard]] bool readLong(qint64 offset, unsigned char *out, int count)
    {
        if (offset < 0 || count < 0 || count > m_size || offset > m_size - count)
            return false;
        if (m_fd < 0) {
            if (offset > m_memory.size() - count)
                return false;
            std::memcpy(out, m_memory.data() + offset, count);
            return true;
        }
        for (int done = 0; done < count;) {
            const ssize_t got = ::pread(m_fd, out + done, count - done, offset + done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            done += int(got);
        }
        return true;
    }

    // Through the buffer when it holds that much, else straight into `out`.
    [[nodiscard]] bool readAny(qint64 offset, unsigned char *out, int count)
    {
        return count <= int(m_buffer.size()) ? read(offset, out, count)
                                             : readLong(offset, out, count);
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

    int m_fd = -1;
    QByteArrayView m_memory;
    qint64 m_size;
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
quint32 be24(const unsigned char *p)
{
    return (quint32(p[0]) << 16) | (quint32(p[1]) << 8) | quint32(p[2]);
}
quint64 le64(const unsigned char *p)
{
    return quint64(le32(p)) | (quint64(le32(p + 4)) << 32);
}

struct Chunk
{
    qint64 body = 0; // offset of the body, after the 8-byte chunk header
    quint32 size = 0;
};

// Walks the chunks that follow the 12-byte RIFF or FORM header to the first one named
// `id`. A chunk is a 4-byte name, a 32-bit size (little-endian in RIFF, big-endian in
// AIFF) and a body padded to an even length. Only the chunk headers are read. Fails when
// a chunk header is cut off, a chunk (the wanted one too) runs past the end of the file,
// or the wanted chunk is not among the first kMaxChunks; each step moves forward by at
// least 8 bytes and the offsets stay within the file, so nothing wraps.
bool findChunk(HeaderReader &in, const char id[4], bool bigEndian, Chunk &found)
{
    qint64 at = 12;
    for (int n = 0; n < kMaxChunks; ++n) {
        unsigned char head[8];
        if (in.size() - at < 8 || !in.read(at, head, sizeof head))
            return false;
        const quint32 size = bigEndian ? be32(head + 4) : le32(head + 4);
        if (qint64(size) > in.size() - (at + 8))
            return false;
        if (std::memcmp(head, id, 4) == 0) {
            found = {at + 8, size};
            return true;
        }
        at += 8 + qint64(size) + (size & 1);
    }
    return false;
}

bool readWave(HeaderReader &in, AudioHeader &h)
{
    // Where "fmt " opens the first chunk, the fields are read at the fixed offsets of
    // the canonical layout; otherwise the chunks are walked to it.
    qint64 fields = 20;
    unsigned char id[4];
    if (!in.read(12, id, sizeof id))
        return false;
    if (std::memcmp(id, "fmt ", 4) != 0) {
        Chunk fmt;
        if (!findChunk(in, "fmt ", false, fmt) || fmt.size < 16)
            return false;
        fields = fmt.body;
    }
    unsigned char fmt[16];
    if (!in.read(fields, fmt, sizeof fmt))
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
    Chunk chunk;
    if (!findChunk(in, "COMM", true, chunk) || chunk.size < 18)
        return false;
    unsigned char comm[18]; // channels, frames, bits, rate
    if (!in.read(chunk.body, comm, sizeof comm))
        return false;
    h.channels = qint32(be16(comm));
    h.bitsPerSample = qint32(be16(comm + 6));
    h.sampleRate = ExtendedToInt(comm + 8);
    return true;
}

// Where a FLAC's tags are, as the block walk saw them.
struct FlacBlocks
{
    int comments = 0;   // VORBIS_COMMENT blocks
    Chunk comment;      // the first of them
    bool empty = false; // a block after STREAMINFO of length 0, which tag readers refuse
};

// STREAMINFO first, as the format demands; then the other blocks' headers to the first
// audio frame, whose 14-bit sync code (and reserved bit) must be there.
bool readFlac(HeaderReader &in, AudioHeader &h, FlacBlocks &blocks)
{
    unsigned char block[4 + 34];
    if (!in.read(4, block, sizeof block))
        return false;
    const unsigned char *info = block + 4;
    if ((block[0] & 0x7f) != 0 || be24(block + 1) != 34)
        return false;
    const quint32 minBlock = be16(info);
    const quint32 maxBlock = be16(info + 2);
    if (minBlock < 16 || maxBlock < minBlock)
        return false;
    const quint32 rate = (quint32(info[10]) << 12) | (quint32(info[11]) << 4) | (info[12] >> 4);
    const int channels = ((info[12] >> 1) & 0x07) + 1;
    const int bits = (((info[12] & 0x01) << 4) | (info[13] >> 4)) + 1;
    const quint64 samples = (quint64(info[13] & 0x0f) << 32) | be32(info + 14);
    if (rate == 0 || bits < 4 || samples == 0)
        return false;
    qint64 at = 4;
    bool last = false;
    for (int n = 0; !last; ++n) {
        unsigned char head[4];
        if (n == kMaxFlacBlocks || !in.read(at, head, sizeof head))
            return false;
        last = head[0] & 0x80;
        const quint32 length = be24(head + 1);
        if (n > 0 && length == 0)
            blocks.empty = true;
        if (n > 0 && (head[0] & 0x7f) == 4 && blocks.comments++ == 0)
            blocks.comment = {at + 4, length};
        at += 4 + qint64(length);
    }
    unsigned char sync[2];
    if (!in.read(at, sync, sizeof sync) || sync[0] != 0xff || (sync[1] & 0xfe) != 0xf8)
        return false;
    h.channels = channels;
    h.bitsPerSample = bits;
    h.sampleRate = qint32(rate);
    h.frames = qint64(samples);
    return true;
}

// A tag reader takes the first Vorbis comment block and lets an ID3v1 tag fill what it
// lacks; blocks it would refuse the stream for, or several comment blocks, are left to it.
void seeFlacTags(HeaderReader &in, const FlacBlocks &blocks, SeenTags &seen)
{
    if (blocks.empty || blocks.comments > 1 || in.size() < 128 ||
        blocks.comment.size > kMaxKeptComment)
        return;
    QByteArray comment;
    if (blocks.comments == 1) {
        comment.resize(qsizetype(blocks.comment.size));
        auto *out = reinterpret_cast<unsigned char *>(comment.data());
        if (!in.readAny(blocks.comment.body, out, int(blocks.comment.size)))
            return;
    }
    unsigned char id3v1[3];
    if (!in.read(in.size() - 128, id3v1, sizeof id3v1) || std::memcmp(id3v1, "TAG", 3) == 0)
        return;
    seen.kind = SeenTags::Kind::Flac;
    seen.vorbisComment = std::move(comment);
}

// Every chunk walked to the end of the file, none of them a tag chunk: a tag reader
// finds none. Odd sizes (whose padding readers treat in different ways), a chunk that
// runs past the end or too many chunks leave it to the reader.
void seeWaveTags(HeaderReader &in, SeenTags &seen)
{
    qint64 at = 12;
    for (int n = 0; n < kMaxChunks; ++n) {
        if (at == in.size()) {
            seen.kind = SeenTags::Kind::WaveNone;
            return;
        }
        unsigned char head[8];
        if (in.size() - at < 8 || !in.read(at, head, sizeof head))
            return;
        const quint32 size = le32(head + 4);
        if ((size & 1) || qint64(size) > in.size() - (at + 8))
            return;
        if (std::memcmp(head, "LIST", 4) == 0 || std::memcmp(head, "ID3 ", 4) == 0 ||
            std::memcmp(head, "id3 ", 4) == 0)
            return;
        at += 8 + qint64(size);
    }
}

// Ogg's checksum: CRC-32 with the polynomial 0x04c11db7, not reflected, starting at 0.
quint32 oggCrc(quint32 crc, const unsigned char *p, qsizetype size)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    for (qsizetype i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ p[i]) & 0xff];
    return crc;
}

// The length of the Ogg page at `p`, which has `size` bytes at most, when it is a
// whole page with a good checksum; 0 otherwise.
qsizetype oggPageLength(const unsigned char *p, qsizetype size)
{
    if (size < 27 || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0)
        return 0;
    const int segments = p[26];
    if (size < 27 + segments)
        return 0;
    qsizetype length = 27 + segments;
    for (int i = 0; i < segments; ++i)
        length += p[27 + i];
    if (length > size)
        return 0;
    // The checksum is computed with its own field as zeros.
    constexpr unsigned char zeros[4]{};
    quint32 crc = oggCrc(0, p, 22);
    crc = oggCrc(crc, zeros, 4);
    crc = oggCrc(crc, p + 26, length - 26);
    return crc == le32(p + 22) ? length : 0;
}

bool readOgg(HeaderReader &in, AudioHeader &h)
{
    // The first page opens the stream and carries the identification header alone.
    std::vector<unsigned char> page(kMaxOggPage); // a fixed size, whatever the file says
    // Its header and lacing values first, then just the page: mostly from the buffer the
    // container's name was read through.
    if (!in.read(0, page.data(), 27) || !in.read(0, page.data(), 27 + page[26]))
        return false;
    qsizetype pageSize = 27 + page[26];
    for (int i = 0; i < page[26]; ++i)
        pageSize += page[27 + i];
    if (!in.readAny(0, page.data(), int(pageSize)))
        return false;
    const qsizetype firstLength = oggPageLength(page.data(), pageSize);
    if (firstLength == 0 || !(page[5] & 0x02) || page[26] == 0)
        return false;
    const quint32 serial = le32(page.data() + 14);
    const unsigned char *packet = page.data() + 27 + page[26];
    const qsizetype packetSize = firstLength - (27 + page[26]);
    qint64 preSkip = 0;
    int decodeFactor = 1; // Opus granules count at 48 kHz
    if (packetSize >= 30 && std::memcmp(packet, "\x01vorbis", 7) == 0) {
        const quint32 rate = le32(packet + 12);
        if (le32(packet + 7) != 0 || packet[11] == 0 || rate == 0 || rate > 0x7fffffff ||
            !(packet[29] & 0x01))
            return false;
        h.channels = packet[11];
        h.sampleRate = qint32(rate);
    } else if (packetSize >= 19 && std::memcmp(packet, "OpusHead", 8) == 0) {
        if ((packet[8] >> 4) != 0 || packet[9] == 0)
            return false;
        h.channels = packet[9];
        preSkip = le16(packet + 10);
        // libsndfile decodes at the rate the stream was made from when Opus has it.
        const quint32 made = le32(packet + 12);
        h.sampleRate = 48000;
        for (const quint32 rate : {8000u, 12000u, 16000u, 24000u}) {
            if (made == rate) {
                h.sampleRate = qint32(rate);
                decodeFactor = int(48000 / rate);
            }
        }
    } else {
        return false;
    }
    h.bitsPerSample = 16;

    // The last page of this stream that ends a packet holds the length. Pages are
    // searched backwards from the end; a false "OggS" in the audio fails its checksum.
    const qint64 tailStart = std::max<qint64>(0, in.size() - kMaxOggPage);
    const qint64 tailSize = in.size() - tailStart;
    if (!in.readLong(tailStart, page.data(), int(tailSize)))
        return false;
    for (qint64 at = tailSize - 27; at >= 0; --at) {
        unsigned char *p = page.data() + at;
        if (p[0] != 'O' || oggPageLength(p, tailSize - at) == 0 || le32(p + 14) != serial)
            continue;
        const quint64 granule = le64(p + 6);
        if (granule == ~quint64(0)) // no packet ends on this page
            continue;
        if (granule > quint64(std::numeric_limits<qint64>::max()) / 2)
            return false;
        const qint64 frames = (qint64(granule) - preSkip) / decodeFactor;
        if (frames <= 0)
            return false;
        h.frames = frames;
        return true;
    }
    return false;
}

ProbeResult probe(HeaderReader &in)
{
    ProbeResult result;
    AudioHeader &h = result.header;
    h.sourceSize = in.size();
    bool recognised = false;
    bool wave = false;
    FlacBlocks flac;
    bool isFlac = false;
    unsigned char riff[12];
    if (in.read(0, riff, sizeof riff)) {
        wave = std::memcmp(riff, "RIFF", 4) == 0 && std::memcmp(riff + 8, "WAVE", 4) == 0;
        isFlac = std::memcmp(riff, "fLaC", 4) == 0;
        if (wave)
            recognised = readWave(in, h);
        else if (std::memcmp(riff, "FORM", 4) == 0 && std::memcmp(riff + 8, "AIFF", 4) == 0)
            recognised = readAiff(in, h);
        else if (isFlac)
            recognised = readFlac(in, h, flac);
        else if (std::memcmp(riff, "OggS", 4) == 0)
            recognised = readOgg(in, h);
    }
    h.fileSize = in.size();
    // Compressed sources count in the PCM the encoder reads; a length no file holds is
    // a lying header.
    if (recognised && h.frames >= 0) {
        if (h.frames > std::numeric_limits<qint64>::max() / (qint64(h.channels) * h.bitsPerSample))
            recognised = false;
        else
            h.sourceSize = h.frames * h.channels * h.bitsPerSample / 8;
    }
    // A header with no channels or no sample size has no play time, and one whose
    // bytes per second overflow 32 bits is no audio the encoder takes.
    const qint64 perSecond = qint64(h.channels) * h.bitsPerSample * h.sampleRate;
    if (!recognised || h.channels <= 0 || h.bitsPerSample <= 0 ||
        perSecond > std::numeric_limits<qint32>::max()) {
        result.flags = AddUnsupported;
        result.refusal = Refusal::NotAudio;
    } else if (encodedSampleRate(h.sampleRate) == 0) {
        result.flags = AddUnsupported;
        result.refusal = Refusal::SampleRate;
    } else if (wave) {
        seeWaveTags(in, result.seenTags);
    } else if (isFlac) {
        seeFlacTags(in, flac, result.seenTags);
    }
    return result;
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
    return encodercontract::isAcceptedSampleRate(rate);
}

qint32 encodedSampleRate(qint64 rate)
{
    return qint32(encodercontract::encodedSampleRate(rate));
}

ProbeResult probeAudioFile(const QString &path)
{
    ProbeResult unsupported;
    unsupported.flags = AddUnsupported;
    // Its MP3 would be written over the source itself.
    if (path.endsWith(u".mp3", Qt::CaseInsensitive)) {
        unsupported.refusal = Refusal::NamedMp3;
        return unsupported;
    }
    const RegularFile file = openRegularFile(path, O_RDONLY);
    if (file.fd < 0) {
        unsupported.refusal = file.opened ? Refusal::NotAudio : Refusal::CannotOpen;
        return unsupported;
    }
    HeaderReader in(file.fd, file.size);
    ProbeResult result = probe(in);
    result.identity = file.identity;
    ::close(file.fd);
    return result;
}

QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::Missing:
        return QCoreApplication::translate("Probe", "does not exist");
    case Refusal::CannotOpen:
        return QCoreApplication::translate("Probe", "cannot be opened");
    case Refusal::NotAudio:
        return QCoreApplication::translate("Probe", "not a supported format");
    case Refusal::SampleRate:
        return QCoreApplication::translate("Probe", "a sample rate that cannot be encoded");
    case Refusal::NamedMp3:
        return QCoreApplication::translate("Probe",
                                           "named like its MP3, which would be written over it");
    case Refusal::Duplicate:
        return QCoreApplication::translate("Probe", "already queued");
    case Refusal::BadName:
        return QCoreApplication::translate("Probe", "its name is not valid UTF-8");
    case Refusal::NotLocal:
        return QCoreApplication::translate("Probe", "not a local file");
    case Refusal::NoAudio:
        return QCoreApplication::translate("Probe", "no audio files in it");
    }
    return {};
}

ProbeResult probeAudioBytes(QByteArrayView head, qint64 wholeSize)
{
    HeaderReader in(head, wholeSize);
    return probe(in);
}

qint32 expectedDuration(const AudioHeader &header)
{
    // A sparse file can claim more play time than 32 bits of seconds hold.
    constexpr std::int64_t most = std::numeric_limits<qint32>::max() / 8;
    return qint32(8 * std::min(roundHalfEven(secondsQuotient(header)), most));
}

qint64 expectedMp3Bytes(const AudioHeader &header, qint32 bitrateKbps)
{
    // Beyond 64 bits only for a sparse file of exabytes.
    return roundClamped<qint64>(secondsQuotient(header) *
                                (static_cast<long double>(bitrateKbps) * 1000));
}

const QStringList &sourcePatterns()
{
    static const QStringList patterns{u"*.wav"_s, u"*.aif"_s, u"*.aiff"_s, u"*.flac"_s,
                                      u"*.ogg"_s, u"*.oga"_s, u"*.opus"_s};
    return patterns;
}

QStringList sourceMimeTypes()
{
    const QMimeDatabase database;
    QStringList types;
    for (const QString &pattern : sourcePatterns()) {
        // A name with nothing before its extension matches no pattern.
        const QMimeType type =
            database.mimeTypeForFile(u"x"_s + pattern.mid(1), QMimeDatabase::MatchExtension);
        // The default type stands for every file.
        if (type.isValid() && !type.isDefault())
            types << type.name();
    }
    types.removeDuplicates();
    return types;
}

QString displayNameOf(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}
