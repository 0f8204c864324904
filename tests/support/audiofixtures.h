#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <utility>

// Small audio headers written byte by byte, so each test shows the bytes it means.
namespace fixtures {

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray be16(quint16 v)
{
    QByteArray b(2, 0);
    qToBigEndian(v, b.data());
    return b;
}
inline QByteArray be32(quint32 v)
{
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

// The canonical 44-byte header.
inline QByteArray waveHeader(quint32 dataSize, quint16 channels = 2, quint32 rate = 44100,
                             quint16 bits = 16, quint16 formatTag = 1)
{
    return "RIFF" + le32(36 + dataSize) + "WAVEfmt " + le32(16) + le16(formatTag) + le16(channels) +
           le32(rate) + le32(rate * channels * bits / 8) +
           le16(quint16(quint32(channels) * bits / 8)) + le16(bits) + "data" + le32(dataSize);
}

// The canonical header padded with silence to totalSize bytes.
inline QByteArray wave(qint64 totalSize = 44, quint16 channels = 2, quint32 rate = 44100,
                       quint16 bits = 16, quint16 formatTag = 1)
{
    const quint32 dataSize = quint32(qMax<qint64>(0, totalSize - 44));
    return waveHeader(dataSize, channels, rate, bits, formatTag) +
           QByteArray(qsizetype(dataSize), 0);
}

// 16-bit audio an encoder has to work at: two tones and a little noise, a
// different pitch for each seed.
inline QByteArray toneWave(quint32 rate, quint16 channels, double seconds, int seed = 0)
{
    const qsizetype frames = qsizetype(rate * seconds);
    QByteArray pcm(frames * channels * 2, 0);
    auto *out = reinterpret_cast<qint16 *>(pcm.data());
    quint32 noise = 1234567u + quint32(seed);
    for (qsizetype i = 0; i < frames; ++i) {
        noise = noise * 1664525u + 1013904223u;
        const double t = double(i) / rate;
        const double v = 6000 * std::sin(2 * M_PI * (220 + 30 * seed) * t) +
                         2000 * std::sin(2 * M_PI * 1250 * t) + double(qint16(noise >> 16)) / 16;
        for (int c = 0; c < channels; ++c)
            qToLittleEndian(qint16(v * (c == 0 ? 1.0 : 0.8)), out + i * channels + c);
    }
    return waveHeader(quint32(pcm.size()), channels, rate, 16) + pcm;
}

inline QByteArray extended44100()
{
    return QByteArray::fromHex("400EAC44000000000000");
}

// An AIFF file; `before` lands between the form header and the COMM chunk.
inline QByteArray aiff(quint16 channels = 2, const QByteArray &rate = extended44100(),
                       quint16 bits = 16, const QByteArray &before = {}, bool withComm = true)
{
    QByteArray body = "AIFF" + before;
    if (withComm)
        body += "COMM" + be32(18) + be16(channels) + be32(1000) + be16(bits) + rate;
    body += "SSND" + be32(8) + be32(0) + be32(0);
    return "FORM" + be32(quint32(body.size())) + body;
}

// One chunk as RIFF (little-endian size) or AIFF (big-endian size) lay it out: its
// name, its size, its body and, after a body of odd length, one pad byte. `declared`
// writes another size than the body's; `pad` false leaves the pad byte out.
inline QByteArray chunk(bool bigEndian, const QByteArray &id, const QByteArray &body,
                        qint64 declared = -1, bool pad = true)
{
    const quint32 size = declared < 0 ? quint32(body.size()) : quint32(declared);
    QByteArray out = id + (bigEndian ? be32(size) : le32(size)) + body;
    if (pad && body.size() % 2 != 0)
        out += '\0';
    return out;
}
inline QByteArray riffChunk(const QByteArray &id, const QByteArray &body, qint64 declared = -1,
                            bool pad = true)
{
    return chunk(false, id, body, declared, pad);
}
inline QByteArray aiffChunk(const QByteArray &id, const QByteArray &body, qint64 declared = -1,
                            bool pad = true)
{
    return chunk(true, id, body, declared, pad);
}

// The 16 bytes of a WAVE "fmt " chunk body (PCMWAVEFORMAT).
inline QByteArray fmtBody(quint16 channels = 2, quint32 rate = 44100, quint16 bits = 16,
                          quint16 formatTag = 1)
{
    return le16(formatTag) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8) +
           le16(quint16(channels * bits / 8)) + le16(bits);
}

// The 18 bytes of an AIFF "COMM" chunk body.
inline QByteArray commBody(quint16 channels = 2, const QByteArray &rate = extended44100(),
                           quint16 bits = 16, quint32 frames = 1000)
{
    return be16(channels) + be32(frames) + be16(bits) + rate;
}

// A RIFF WAVE or FORM AIFF file holding the given chunks, in that order.
inline QByteArray riffWave(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}
inline QByteArray formAiff(const QByteArray &chunks)
{
    return "FORM" + be32(quint32(4 + chunks.size())) + "AIFF" + chunks;
}

// A FLAC stream's head: "fLaC", STREAMINFO as the last metadata block (block sizes
// 4096, no frame sizes, no MD5) and the sync code of a first frame, which is all a
// probe reads.
inline QByteArray flac(quint32 rate = 44100, quint8 channels = 2, quint8 bits = 16,
                       quint64 samples = 44100)
{
    QByteArray info = be16(4096) + be16(4096) + QByteArray(6, 0);
    const quint64 packed = (quint64(rate) << 44) | (quint64(channels - 1) << 41) |
                           (quint64(bits - 1) << 36) | (samples & 0xFFFFFFFFFull);
    for (int shift = 56; shift >= 0; shift -= 8)
        info += char((packed >> shift) & 0xff);
    info += QByteArray(16, 0);
    return "fLaC" + QByteArray("\x80\x00\x00\x22", 4) + info + QByteArray("\xff\xf8\x69\x08", 4);
}

// One Ogg page of one packet (under 255 bytes), its checksum set.
inline QByteArray oggPage(quint8 flags, quint64 granule, quint32 page, const QByteArray &packet)
{
    QByteArray p = "OggS" + QByteArray(1, 0) + QByteArray(1, char(flags)) + le32(quint32(granule)) +
                   le32(quint32(granule >> 32)) + le32(0x57656e64) + le32(page) + le32(0) +
                   QByteArray(1, 1) + QByteArray(1, char(packet.size())) + packet;
    quint32 crc = 0;
    for (const char c : p) {
        crc ^= quint32(quint8(c)) << 24;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    p.replace(22, 4, le32(crc));
    return p;
}

// An Ogg Vorbis or Opus stream as the probe sees it: the identification header on the
// first page, some audio pages, and the last page with the length.
inline QByteArray oggVorbis(quint32 rate = 44100, quint8 channels = 2, quint64 frames = 44100)
{
    const QByteArray id = "\x01vorbis" + le32(0) + QByteArray(1, char(channels)) + le32(rate) +
                          le32(0) + le32(128000) + le32(0) + QByteArray("\xb8\x01", 2);
    return oggPage(0x02, 0, 0, id) + oggPage(0, frames / 2, 1, QByteArray(200, 'a')) +
           oggPage(0x04, frames, 2, QByteArray(100, 'b'));
}
inline QByteArray oggOpus(quint8 channels = 2, quint16 preSkip = 312, quint64 frames48k = 48000,
                          quint32 inputRate = 48000)
{
    const QByteArray id = "OpusHead" + QByteArray(1, 1) + QByteArray(1, char(channels)) +
                          le16(preSkip) + le32(inputRate) + le16(0) + QByteArray(1, 0);
    return oggPage(0x02, 0, 0, id) + oggPage(0, 0, 1, "OpusTags" + le32(0) + le32(0)) +
           oggPage(0, frames48k / 2, 2, QByteArray(200, 'a')) +
           oggPage(0x04, frames48k + preSkip, 3, QByteArray(100, 'b'));
}

// A RIFF "LIST" chunk of type INFO holding the given fields (ids like "INAM"), each
// text as the bytes given and a terminating zero byte.
inline QByteArray infoList(const QList<std::pair<QByteArray, QByteArray>> &fields)
{
    QByteArray body = "INFO";
    for (const auto &[id, text] : fields)
        body += riffChunk(id, text + '\0');
    return riffChunk("LIST", body);
}

// A WAV of silence whose LIST/INFO chunk follows its audio, as most writers put it.
inline QByteArray infoWave(const QList<std::pair<QByteArray, QByteArray>> &fields,
                           qsizetype audioBytes = 4000)
{
    return riffWave(riffChunk("fmt ", fmtBody()) + riffChunk("data", QByteArray(audioBytes, 0)) +
                    infoList(fields));
}

// An ID3v2.3 tag of text frames ("TIT2", ...). Texts that Latin-1 holds are stored so;
// the others as UTF-16 with a byte-order mark.
inline QByteArray id3v23(const QList<std::pair<QByteArray, QString>> &frames)
{
    QByteArray body;
    for (const auto &[id, text] : frames) {
        QByteArray payload;
        const bool latin1 =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
        if (latin1) {
            payload = '\0' + text.toLatin1();
        } else {
            payload = QByteArray("\x01\xff\xfe", 3);
            for (const QChar c : text)
                payload += le16(c.unicode());
        }
        body += id + be32(quint32(payload.size())) + QByteArray(2, 0) + payload;
    }
    const quint32 n = quint32(body.size());
    const char size[] = {char((n >> 21) & 0x7f), char((n >> 14) & 0x7f), char((n >> 7) & 0x7f),
                         char(n & 0x7f)};
    return QByteArray("ID3\x03\0\0", 6) + QByteArray(size, 4) + body;
}

inline QString write(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    dir.mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace fixtures
