// The real bladeenc on small generated WAV, AIFF, FLAC, Ogg Vorbis and Opus files: what reaches the
// frame headers, what a real decoder makes of the output, how the file grows, what it makes of
// damaged or cut-off sources, and what is left of the source and the MP3 when it gives up.
#include "support/audiofixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Channel 1 carries a 440 Hz sine at 0.5, channel 2 a 1 kHz sine at 0.25, any further
// channel silence, so a decoded level shows where each channel went.
constexpr double kAmplitude[] = {0.5, 0.25};
// The two tones differ in frequency, so where they are mixed to mono their powers add, not their
// levels. That is why decodes_data() expects hypot() of the two halved levels there instead of
// their sum.
constexpr double kFrequency[] = {440, 1000};
// One over the square root of two. A sine's RMS level is its amplitude times this, so channel 1 at
// 0.5 measures 0.354 and channel 2 at 0.25 measures 0.177.
constexpr double kSineRms = 0.70710678;
using FileStatus = struct stat;
// Samples of one MPEG-1 layer III frame.
constexpr qint64 kFrameSamples = 1152;

// Writes the test signal through libsndfile, which makes the container and sample format a plain
// parameter of the tables. False means that the file could not be opened, a block was not written
// in full or the close failed. With noisy set the tone is scaled to 0.6 and noise of up to 0.3 is
// added: the peak is 0.5 * 0.6 + 0.3 = 0.9 at no point but 0.6, so nothing clips. The otherwise
// silent channels get the noise too.
[[nodiscard]] bool writeSignal(const QString &path, int format, int channels, int rate,
                               sf_count_t frames, bool noisy = false)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // The fixed seed gives the same noise on each run, so a failure that depends on the signal can
    // be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-0.3, 0.3);
    std::vector<double> block(4096 * std::size_t(channels));
    bool ok = true;
    // The loop has no step of its own: done grows by n in the body. A second at 44100 Hz takes ten
    // blocks of 4096 frames and a last one of 3140. The phase of the sine comes from done + i, so
    // the tone runs on across the blocks without a jump.
    for (sf_count_t done = 0; ok && done < frames;) {
        const sf_count_t n = std::min<sf_count_t>(4096, frames - done);
        for (sf_count_t i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c) {
                double v = 0;
                if (c < 2)
                    v = kAmplitude[c] *
                        std::sin(2 * M_PI * kFrequency[c] * double(done + i) / rate);
                if (noisy)
                    v = v * 0.6 + noise(random);
                block[std::size_t(i * channels + c)] = v;
            }
        }
        ok = sf_writef_double(file, block.data(), n) == n;
        done += n;
    }
    // The close comes first in the condition so that it also happens after a failed write; with ok
    // in front, the short circuit would leave the file open. Its result counts because closing is
    // what completes the file.
    return sf_close(file) == 0 && ok;
}

// A WAV of 4-byte floats or 8-byte doubles in which every channel carries a 440 Hz sine
// at 0.5, with the odd samples dropped in from the first frame to the last, each in the
// next channel.
QByteArray floatWave(int bytesPerSample, int channels, int rate, qint64 frames,
                     const QList<double> &odd)
{
    // Interleaved, as WAV data is: sample c of frame i stands at i * channels + c. The odd samples
    // are put in after the sine is complete, so they replace values and leave the length as it
    // was.
    std::vector<double> samples(std::size_t(frames * channels));
    for (qint64 i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            samples[std::size_t(i * channels + c)] =
                0.5 * std::sin(2 * M_PI * 440 * double(i) / rate);
    }
    for (qsizetype k = 0; k < odd.size(); ++k) {
        // Spreads the odd samples evenly with the first in frame 0 and the last in the final
        // frame. Six of them over 44100 frames land in frames 0, 8819, 17639, 26459, 35279 and
        // 44099. A list of one goes to frame 0, which also avoids a division by zero.
        const qint64 frame = odd.size() > 1 ? k * (frames - 1) / (odd.size() - 1) : 0;
        samples[std::size_t(frame * channels + k % channels)] = odd[k];
    }
    QByteArray pcm;
    for (const double v : samples) {
        if (bytesPerSample == 4) {
            const float f = float(v); // the rows give floats only what a float can hold
            quint32 bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            pcm += fixtures::le32(bits);
        } else {
            // A double is written as its low half and then its high half, each little-endian,
            // which together make the eight bytes little-endian. 1.0 has the bits 3FF00000
            // 00000000 and is written as 00 00 00 00 00 00 F0 3F.
            quint64 bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            pcm += fixtures::le32(quint32(bits)) + fixtures::le32(quint32(bits >> 32));
        }
    }
    // The format tag for floating point. Under the PCM tag the same bytes would be read as
    // integers, and the odd samples would no longer be NaN or infinity.
    constexpr quint16 kIeeeFloat = 3;
    return fixtures::waveHeader(quint32(pcm.size()), quint16(channels), quint32(rate),
                                quint16(bytesPerSample * 8), kIeeeFloat) +
           pcm;
}

// MPEG audio in a WAV file, with the format chunk Windows writes: layer 3 (format tag 85,
// 12 more bytes) or layers 1 and 2 (tag 80, 22 more bytes). By default the data is zeros,
// which an MPEG decoder cannot find a frame in and says so on standard error, if it is
// given it. Empty chunks before the format chunk make the header long to walk.
QByteArray mpegWave(quint16 formatTag, const QByteArray &data = QByteArray(20000, 0),
                    int emptyChunksBefore = 0)
{
    using fixtures::le16;
    using fixtures::le32;
    // The sixteen bytes common to the format chunks: tag, two channels, 44100 Hz, 16000 bytes a
    // second (128 kbit/s), block alignment and no bits per sample. Next comes the count of extra
    // bytes and then those bytes, so the chunk is 16 + 2 + 12 = 30 bytes for tag 85 and 16 + 2 +
    // 22 = 40 for tag 80. Both are even, so neither needs RIFF's padding byte.
    QByteArray fmt = le16(formatTag) + le16(2) + le32(44100) + le32(16000) + le16(1) + le16(0);
    if (formatTag == 85)
        fmt += le16(12) + le16(1) + le32(2) + le16(418) + le16(1) + le16(1393);
    else
        fmt += le16(22) + QByteArray(22, 0);
    QByteArray body = "WAVE";
    // An empty chunk takes 8 bytes, four of name and four of size. The 5000 that failures() asks
    // for therefore move the format chunk from byte 12 of the file to byte 40012.
    for (int i = 0; i < emptyChunksBefore; ++i)
        body += "skip" + le32(0);
    body += "fmt " + le32(quint32(fmt.size())) + fmt + "data" + le32(quint32(data.size())) + data;
    // The RIFF size counts what follows it, the word WAVE included, but not the 8 bytes of name
    // and size in front.
    return "RIFF" + le32(quint32(body.size())) + body;
}

// Replaces the content of a file that is there already and keeps the file itself, so a handle open
// on it goes on seeing it. The flush is part of the result: without it a write that fails late
// would pass unnoticed.
[[nodiscard]] bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// A file that cannot be opened and an empty one both give an empty array, so callers that must
// tell them apart check for existence as well. It also serves files in /proc, whose reported size
// is 0 although they have content to read.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One frame as parseMp3() found it. The offset and length are in bytes, the length counting the
// 4-byte header; the bit rate is in kbit/s and the sample rate in Hz.
struct Mp3Frame
{
    qsizetype offset = 0;
    qsizetype length = 0;
    int bitrate = 0;
    int rate = 0;
    int mode = 0; // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
    bool crc = false;
    // Has a meaning only where crc is set; a frame without a checksum leaves it false.
    bool crcValid = false;
    bool privateBit = false;
    bool copyright = false;
    bool original = false;
};

// An empty error means that the frames fill the input from its first byte to its last. With an
// error, the frames found before the fault are still in the list. Empty input gives neither frames
// nor an error.
struct Mp3Stream
{
    QList<Mp3Frame> frames;
    QString error;
};

// CRC-16 of MPEG audio: polynomial 0x8005, most significant bit first.
quint16 mpegCrc(const uchar *data, qsizetype size, quint16 crc)
{
    // Takes the start value as a parameter, so the sum can run on over pieces that do not adjoin:
    // parseMp3() feeds the result of one call into the next. For one bit from 0xFFFF, a 1 matches
    // the top bit and gives 0xFFFE, while a 0 differs from it and gives 0xFFFE ^ 0x8005 = 0x7FFB.
    for (qsizetype i = 0; i < size; ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool carry = ((crc >> 15) & 1) != ((data[i] >> bit) & 1);
            crc = quint16(crc << 1);
            if (carry)
                crc ^= 0x8005;
        }
    }
    return crc;
}

// Walks the whole file frame by frame: anything that is not an MPEG-1 layer III frame
// (an ID3 tag, stray bytes, a cut frame) is an error.
Mp3Stream parseMp3(const QByteArray &bytes)
{
    // Indexed by the four bit rate bits of the header, in kbit/s. Index 0 (free format) and index
    // 15 (not allowed) hold 0, which the walk below reports as an error before it divides or
    // advances by such a value.
    static constexpr int kBitrates[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                          112, 128, 160, 192, 224, 256, 320, 0};
    // Indexed by the two sample rate bits; the reserved fourth value is 0 and ends the walk like a
    // bad bit rate.
    static constexpr int kRates[4] = {44100, 48000, 32000, 0};
    Mp3Stream stream;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const uchar *h = data + at;
        // Six bytes are asked for because a frame with a checksum has two more after its 4-byte
        // header, and both are read below. The sync word is eleven set bits: the whole first byte
        // and the top three of the second.
        if (bytes.size() - at < 6 || h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) {
            stream.error = u"no frame header at offset %1 of %2"_s.arg(at).arg(bytes.size());
            return stream;
        }
        // Bits 4 and 3 of the second byte are the version, where 3 is MPEG-1, and bits 2 and 1 the
        // layer, where 1 is layer III. A second byte of 0xFB passes and has its lowest bit set,
        // which means no checksum; 0xFA passes as well and announces one.
        if (((h[1] >> 3) & 3) != 3 || ((h[1] >> 1) & 3) != 1) {
            stream.error = u"not MPEG-1 layer III at offset %1"_s.arg(at);
            return stream;
        }
        Mp3Frame f;
        f.offset = at;
        f.crc = (h[1] & 1) == 0;
        // A third byte of 0x90 reads as index 9, 128 kbit/s, and rate index 0, 44100 Hz, with the
        // padding and private bits clear.
        f.bitrate = kBitrates[h[2] >> 4];
        f.rate = kRates[(h[2] >> 2) & 3];
        if (f.bitrate == 0 || f.rate == 0) {
            stream.error = u"bad bit rate or sample rate at offset %1"_s.arg(at);
            return stream;
        }
        f.privateBit = h[2] & 1;
        f.mode = h[3] >> 6;
        f.copyright = (h[3] >> 3) & 1;
        f.original = (h[3] >> 2) & 1;
        // A frame lasts 1152 samples, or 144 bytes for each bit per second divided by the sample
        // rate, and the rate in the table is in thousands. At 128 kbit/s and 44100 Hz this is 417
        // after the division drops the fraction, and 418 where the padding bit adds its byte.
        f.length = 144000 * f.bitrate / f.rate + ((h[2] >> 1) & 1);
        if (at + f.length > bytes.size()) {
            stream.error = u"frame at offset %1 is cut short"_s.arg(at);
            return stream;
        }
        // The checksum covers the last two header bytes and the side information, but not the two
        // bytes that hold it, so the sum is made in two steps that jump from h + 4 to h + 6. The
        // side information is 17 bytes for mono and 32 otherwise. The smallest frame is 96 bytes
        // (32 kbit/s at 48000 Hz), so these reads stay inside a frame whose length has been
        // checked.
        if (f.crc) {
            const int sideInfo = f.mode == 3 ? 17 : 32;
            const quint16 crc = mpegCrc(h + 6, sideInfo, mpegCrc(h + 2, 2, 0xFFFF));
            f.crcValid = crc == quint16(h[4] << 8 | h[5]);
        }
        stream.frames << f;
        // The next header must stand exactly here. Nothing searches for a sync word further on,
        // which is how stray bytes between two frames come out as an error.
        at += f.length;
    }
    return stream;
}

// A Xing or Info frame names itself where the side information ends without a CRC,
// with one too (so LAME writes it, and decoders look for it).
bool startsWithInfoFrame(const QByteArray &bytes, const Mp3Frame &first)
{
    // Counts from the start of the bytes, so the frame passed in has to be the one at offset 0.
    // The name is looked for at byte 36 for two channels and at byte 21 for mono. Input too short
    // for it gives false.
    const qsizetype at = 4 + (first.mode == 3 ? 17 : 32);
    const QByteArray id = bytes.mid(at, 4);
    return id == "Xing" || id == "Info";
}

// LAME writes its Info frame only where its 156 bytes fit after the side information
// (and the CRC): not at the lowest bit rates.
bool infoFrameFits(const Mp3Frame &first)
{
    // At 128 kbit/s and 44100 Hz a stereo frame of 417 bytes leaves 381 after 36 bytes of header
    // and side information, so the Info frame fits. At 32 kbit/s the frame is 104 bytes and leaves
    // 68, so it does not. At 64 kbit/s it still does, with 208 - 36 = 172.
    const int sideInfo = 4 + (first.crc ? 2 : 0) + (first.mode == 3 ? 17 : 32);
    return 144000 * first.bitrate / first.rate - sideInfo >= 156;
}

// The MPEG frames of an MP3 file: an ID3v2 tag at the front and an ID3v1 block at the
// end are left out.
QByteArray mpegFrames(QByteArray bytes)
{
    // Takes its argument by value and trims that copy. Without a tag at either end the bytes come
    // back as they were, so it can be applied to the output of both encoders alike.
    if (bytes.startsWith("ID3") && bytes.size() >= 10) {
        const auto *h = reinterpret_cast<const uchar *>(bytes.constData());
        // The tag size is stored seven bits to a byte, so that it never looks like an MPEG sync
        // word. The bytes 00 00 02 01 mean 2 * 128 + 1 = 257.
        const qsizetype size =
            qsizetype(h[6]) << 21 | qsizetype(h[7]) << 14 | qsizetype(h[8]) << 7 | qsizetype(h[9]);
        // The stored size leaves out the 10-byte tag header, and also a 10-byte footer, whose
        // presence is flagged by 0x10. A size of 257 without a footer removes 267 bytes.
        bytes.remove(0, 10 + size + ((h[5] & 0x10) ? 10 : 0));
    }
    if (bytes.size() >= 128 && bytes.sliced(bytes.size() - 128).startsWith("TAG"))
        bytes.chop(128);
    return bytes;
}

// What came out of the decoder, with one RMS level per channel on a scale where full scale is 1.
// The other fields mean something only while error is empty.
struct Decoded
{
    QString error;
    int channels = 0;
    int rate = 0;
    qint64 frames = 0;
    QList<double> rms;
};

// Decodes the MP3 to a WAV file with a program that shares no code with the encoder's writer here,
// then measures that file through libsndfile. The caller names a WAV path that may be overwritten.
Decoded decodeWithMpg123(const QString &mpg123, const QString &mp3, const QString &wav)
{
    Decoded decoded;
    QProcess process;
    process.start(mpg123, {u"-q"_s, u"-w"_s, wav, mp3});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        decoded.error =
            u"mpg123 failed: "_s + QString::fromLocal8Bit(process.readAllStandardError());
        return decoded;
    }
    // A decoder can repair or skip a broken frame and still exit with 0. Run with -q it has
    // nothing to say about a good stream, so a line on standard error counts as a failure.
    if (const QByteArray complaints = process.readAllStandardError(); !complaints.isEmpty()) {
        decoded.error = u"mpg123 complained: "_s + QString::fromLocal8Bit(complaints);
        return decoded;
    }
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(wav).constData(), SFM_READ, &info);
    if (!file) {
        decoded.error = u"cannot read mpg123's output"_s;
        return decoded;
    }
    decoded.channels = info.channels;
    decoded.rate = info.samplerate;
    decoded.frames = info.frames;
    // Room for the decoded file as a whole, since the levels are taken over its length. A read
    // that returns fewer frames than the header names is an error, because the rest of the buffer
    // would be zeros and pull the level down.
    std::vector<double> samples(std::size_t(info.frames * info.channels));
    const sf_count_t got = sf_readf_double(file, samples.data(), info.frames);
    sf_close(file);
    if (got != info.frames) {
        decoded.error = u"cannot read mpg123's output"_s;
        return decoded;
    }
    // The level of the steady middle, away from the codec's ramps at both ends.
    const qint64 margin = info.samplerate / 10;
    // The margin is a tenth of a second, 4410 frames at 44100 Hz, left out at both ends. Output of
    // a fifth of a second or less has no middle; its count stays 0 and its level is given as 0.0
    // instead of dividing by zero.
    for (int c = 0; c < info.channels; ++c) {
        double sum = 0;
        qint64 count = 0;
        for (qint64 i = margin; i < info.frames - margin; ++i, ++count) {
            const double v = samples[std::size_t(i * info.channels + c)];
            sum += v * v;
        }
        decoded.rms << (count > 0 ? std::sqrt(sum / double(count)) : 0.0);
    }
    return decoded;
}

// The result of a child process. The start values are those of a failure, so a run that did not
// start or finish cannot pass for a good one with exit code 0 and a normal exit.
struct Run
{
    bool started = false;
    bool finished = false; // within the time given; a bladeenc that hangs is killed
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end and collects what it wrote. The wait also drains both output pipes
// into QProcess, so a program that writes a lot does not block on a full one. On a timeout the Run
// is returned early, and the process is killed as the local QProcess goes out of scope.
Run runProgram(const QString &program, const QStringList &args, const QString &workDir)
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    process.start(program, args);
    Run run;
    run.started = process.waitForStarted(10000);
    run.finished = run.started && process.waitForFinished(60000);
    if (!run.finished)
        return run;
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The samples per channel that ffprobe counts in the audio frames it hands out, after
// the trimming an Info frame asks for; -1 when it fails.
qint64 ffprobeSamples(const QString &ffprobe, const QString &file, const QString &workDir)
{
    const Run run =
        runProgram(ffprobe,
                   {u"-v"_s, u"error"_s, u"-select_streams"_s, u"a:0"_s, u"-show_entries"_s,
                    u"frame=nb_samples"_s, u"-of"_s, u"csv=p=0"_s, file},
                   workDir);
    // A complaint on standard error counts as failure although ffprobe may still have printed a
    // sum. The -1 cannot pass in the caller, which expects tens of thousands of samples and allows
    // a difference of one frame.
    if (!run.finished || run.code != 0 || !run.err.isEmpty())
        return -1;
    qint64 samples = 0;
    // The output is one number a line, one line for each audio frame. Blank lines, such as the one
    // after the last line break, are passed over.
    for (const QByteArray &line : run.out.split('\n')) {
        if (!line.trimmed().isEmpty())
            samples += line.trimmed().toLongLong();
    }
    return samples;
}

QString bladeencPath()
{
    // The folder comes from the environment, so the tests run against the build they are told
    // about. initTestCase() checks that the program is there before a test starts it.
    return qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s;
}

// Like runProgram(), but for bladeenc and with two additions. childSetup runs in the child between
// fork and exec, so limits or user ids it sets hold for bladeenc and leave the test process alone.
// A time limit of its own lets failures() notice a hang after 20 seconds.
Run runBladeenc(const QStringList &args, const QString &workDir,
                const std::function<void()> &childSetup = {}, int msecs = 60000)
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    // Has to be set before start(), which is when the child is forked.
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(bladeencPath(), args);
    Run run;
    run.started = process.waitForStarted(10000);
    run.finished = run.started && process.waitForFinished(msecs);
    if (!run.finished)
        return run;
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The nice value and scheduling policy of a running process, from /proc.
bool readScheduling(qint64 pid, int &nice, int &policy)
{
    const QByteArray stat = readBytes(u"/proc/%1/stat"_s.arg(pid));
    // The command name stands in parentheses and may itself hold spaces or a closing parenthesis.
    // Searching from the end finds the one that closes it; a file that could not be read has none
    // and gives false.
    const qsizetype end = stat.lastIndexOf(')');
    if (end < 0)
        return false;
    // Skipping the parenthesis and the space makes the third field of the line number 0 in the
    // list. The n-th field is thus at n - 3: nice, the 19th, at 16 and the policy, the 41st, at
    // 38, which needs a list of at least 39.
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    // After the command come the fields from the third on: nice is the 19th, policy the 41st.
    if (fields.size() < 39)
        return false;
    nice = fields[16].toInt();
    policy = fields[38].toInt();
    return true;
}

// What failures() puts in place before it starts bladeenc: its first switch makes the source and
// its second whatever stands at the MP3 path. The first switch has no default, so a compiler that
// warns about unhandled enumerators points at a value added here and forgotten there.
enum class Setup
{
    Plain,
    NoSource,
    FolderSource,
    TextSource,
    FlacSource,
    RateTooLow,
    Mp3IsFolder,
    DiskFull,
    SourceNamedMp3,
    HardLink,
    ExistingMp3BadInput,
    SizeLimitExisting,
    SizeLimitNew,
    FifoSource,
    DeviceSource,
    Mp3InWav,
    MpegInWav,
    MpegBehindManyChunks,
    BareMpeg,
    Mp3IsFifo,
};

// What failures() asks of in.mp3 after the run: that it does not exist, that it is a regular file
// of 0 bytes, or that it holds the bytes from before. Any is for rows where that path is a folder,
// a pipe, a full device or the source itself; for the last of these the check on the source does
// the work.
enum class Mp3After
{
    None,
    Empty,
    Unchanged,
    Any
};

} // namespace

// Lets the two enums be column types in the test tables. The macro specialises a template of Qt's,
// which cannot be done from inside the unnamed namespace, so it stands after its end.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Mp3After)

class BladeencTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;

    // Names a file in the folder of the test now running. It needs the folder that init() makes,
    // so it cannot be used from the table functions or initTestCase().
    QString path(const QString &name) const { return m_dir->filePath(name); }

private Q_SLOTS:
    // Runs once before the tests. A failure here ends the whole run with one clear message instead
    // of a failed start in each test.
    void initTestCase()
    {
        QVERIFY2(QFileInfo(bladeencPath()).isExecutable(), qPrintable(bladeencPath()));
    }

    // Runs before each test function and again for each row of a table. Replacing the pointer
    // deletes the folder of the row before with its content, so an in.mp3 left by one row cannot
    // satisfy the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void headers_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("bitrate");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("bits"); // c rc, p rivate, C opyright, o riginal

        const int joint = 1;
        const int mono = 3;
        const QList<std::pair<const char *, int>> containers{
            {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16}, {"aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16}};
        for (const auto &container : containers) {
            const char *name = container.first;
            const int format = container.second;
            // Puts the container's name in front of the row's, as in "wav crc" and "aiff crc", so
            // the rows that run for both containers can be told apart and started singly.
            const auto row = [name](const char *what) -> QTestData & {
                return QTest::addRow("%s %s", name, what);
            };
            row("defaults") << format << 2 << 44100 << QStringList{} << 128 << joint << QString();
            row("as the front end starts it")
                << format << 2 << 44100 << QStringList{u"-QUIT"_s, u"-128"_s, u"-PRIO=Lower"_s}
                << 128 << joint << QString();
            row("crc") << format << 2 << 44100 << QStringList{u"-CRC"_s} << 128 << joint << u"c"_s;
            row("mono") << format << 2 << 44100 << QStringList{u"-MONO"_s} << 128 << mono
                        << QString();
            row("private") << format << 2 << 44100 << QStringList{u"-PRIVATE"_s} << 128 << joint
                           << u"p"_s;
            row("copyright") << format << 2 << 44100 << QStringList{u"-COPYRIGHT"_s} << 128 << joint
                             << u"C"_s;
            row("original") << format << 2 << 44100 << QStringList{u"-ORIGINAL"_s} << 128 << joint
                            << u"o"_s;
            row("copy") << format << 2 << 44100 << QStringList{u"-COPY"_s} << 128 << joint
                        << QString();
            // This row and the next give the same two switches in both orders: the later one
            // decides the original bit.
            row("copy then original")
                << format << 2 << 44100 << QStringList{u"-COPY"_s, u"-ORIGINAL"_s} << 128 << joint
                << u"o"_s;
            row("original then copy")
                << format << 2 << 44100 << QStringList{u"-ORIGINAL"_s, u"-COPY"_s} << 128 << joint
                << QString();
            // The rate column is the source's rate and also the one expected in the frames. This
            // row therefore fails if the encoder turns the sample rate down to suit the low bit
            // rate. It is also the row in which no Info frame fits.
            row("32 kbit keeps 44100 Hz")
                << format << 2 << 44100 << QStringList{u"-32"_s} << 32 << joint << QString();
            row("320 kbit") << format << 2 << 44100 << QStringList{u"-320"_s} << 320 << joint
                            << QString();
            row("last bit rate wins") << format << 2 << 44100 << QStringList{u"-320"_s, u"-64"_s}
                                      << 64 << joint << QString();
            row("lower case") << format << 2 << 44100
                              << QStringList{u"-crc"_s,       u"-mono"_s, u"-private"_s,
                                             u"-copyright"_s, u"-copy"_s, u"-192"_s}
                              << 192 << mono << u"cpC"_s;
            // -COPY comes before -ORIGINAL here, so the original bit is expected although both are
            // given.
            row("every switch") << format << 2 << 44100
                                << QStringList{u"-QUIT"_s,     u"-CRC"_s,  u"-MONO"_s,
                                               u"-PRIVATE"_s,  u"-COPY"_s, u"-COPYRIGHT"_s,
                                               u"-ORIGINAL"_s, u"-256"_s,  u"-PRIO=Normal"_s}
                                << 256 << mono << u"cpCo"_s;
            row("mono source") << format << 1 << 44100 << QStringList{} << 128 << mono << QString();
            row("mono source crc at 48000 Hz")
                << format << 1 << 48000 << QStringList{u"-CRC"_s} << 128 << mono << u"c"_s;
            row("32000 Hz crc") << format << 2 << 32000 << QStringList{u"-CRC"_s, u"-96"_s} << 96
                                << joint << u"c"_s;
        }
    }

    void headers()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QStringList, args);
        QFETCH(int, bitrate);
        QFETCH(int, mode);
        QFETCH(QString, bits);

        const QString source =
            path((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_AIFF ? u"in.aiff"_s : u"in.wav"_s);
        // The frame count is the rate, which makes the source one second long whatever its rate.
        QVERIFY(writeSignal(source, format, channels, rate, rate));
        const Run run = runBladeenc(args + QStringList{source}, m_dir->path());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);

        const QByteArray mp3 = readBytes(path(u"in.mp3"_s));
        const Mp3Stream stream = parseMp3(mp3);
        QVERIFY2(stream.error.isEmpty(), qPrintable(stream.error));
        // A second of sound needs at least this many frames: 38 at 44100 Hz, 41 at 48000 and 27 at
        // 32000. The check also keeps the calls to first() below from meeting an empty list.
        QVERIFY(stream.frames.size() >= rate / 1152);
        // Checked in both directions: the Info frame must be there where it fits and must be
        // absent where it does not.
        QCOMPARE(startsWithInfoFrame(mp3, stream.frames.first()),
                 infoFrameFits(stream.frames.first()));
        // The Info frame is the first in this list and has to meet the same conditions, its
        // checksum included, because a player reads the stream's properties from it.
        for (const Mp3Frame &frame : stream.frames) {
            QCOMPARE(frame.bitrate, bitrate);
            QCOMPARE(frame.rate, rate);
            QCOMPARE(frame.mode, mode);
            QCOMPARE(frame.crc, bits.contains(u'c'));
            if (frame.crc)
                QVERIFY2(frame.crcValid, qPrintable(u"bad CRC at %1"_s.arg(frame.offset)));
            QCOMPARE(frame.privateBit, bits.contains(u'p'));
            QCOMPARE(frame.copyright, bits.contains(u'C'));
            QCOMPARE(frame.original, bits.contains(u'o'));
        }
    }

    void decodes_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("outRate");
        QTest::addColumn<int>("outChannels");
        QTest::addColumn<double>("leftRms");
        QTest::addColumn<double>("rightRms");

        // The levels expected without mixing: 0.5 * 0.7071 = 0.354 on the left and 0.25 * 0.7071 =
        // 0.177 on the right. Mono rows give 0.0 for the right, which decodes() does not look at.
        const double left = kAmplitude[0] * kSineRms;
        const double right = kAmplitude[1] * kSineRms;
        const QStringList none;
        QTest::newRow("wav u8 mono 44100") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 1 << 44100
                                           << none << 44100 << 1 << left << 0.0;
        QTest::newRow("wav 16 stereo 44100") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 2 << 44100
                                             << none << 44100 << 2 << left << right;
        QTest::newRow("wav 24 stereo 48000") << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 2 << 48000
                                             << none << 48000 << 2 << left << right;
        QTest::newRow("wav 32 stereo 32000") << (SF_FORMAT_WAV | SF_FORMAT_PCM_32) << 2 << 32000
                                             << none << 32000 << 2 << left << right;
        QTest::newRow("wav 24 mono 44100") << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 1 << 44100
                                           << none << 44100 << 1 << left << 0.0;
        QTest::newRow("wav float stereo 44100") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 2 << 44100
                                                << none << 44100 << 2 << left << right;
        QTest::newRow("wav double mono 48000") << (SF_FORMAT_WAV | SF_FORMAT_DOUBLE) << 1 << 48000
                                               << none << 48000 << 1 << left << 0.0;
        QTest::newRow("wave extensible 16 stereo 44100")
            << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_16) << 2 << 44100 << none << 44100 << 2 << left
            << right;
        QTest::newRow("aiff s8 mono 32000") << (SF_FORMAT_AIFF | SF_FORMAT_PCM_S8) << 1 << 32000
                                            << none << 32000 << 1 << left << 0.0;
        QTest::newRow("aiff 16 stereo 44100") << (SF_FORMAT_AIFF | SF_FORMAT_PCM_16) << 2 << 44100
                                              << none << 44100 << 2 << left << right;
        QTest::newRow("aiff 24 stereo 48000") << (SF_FORMAT_AIFF | SF_FORMAT_PCM_24) << 2 << 48000
                                              << none << 48000 << 2 << left << right;
        QTest::newRow("aiff 32 mono 44100") << (SF_FORMAT_AIFF | SF_FORMAT_PCM_32) << 1 << 44100
                                            << none << 44100 << 1 << left << 0.0;
        QTest::newRow("aiff float stereo 48000") << (SF_FORMAT_AIFF | SF_FORMAT_FLOAT) << 2 << 48000
                                                 << none << 48000 << 2 << left << right;
        // Mono output is the average of both sides: two sines at half their level.
        QTest::newRow("wav 16 stereo mixed to mono")
            << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 2 << 44100 << QStringList{u"-MONO"_s} << 44100
            << 1 << std::hypot(left / 2, right / 2) << 0.0;
        QTest::newRow("wav float stereo mixed to mono")
            << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 2 << 48000 << QStringList{u"-MONO"_s} << 48000
            << 1 << std::hypot(left / 2, right / 2) << 0.0;
        // Without a channel map the first two channels are left and right; the others go to
        // both sides at -3 dB, and each side is scaled back so that it cannot clip.
        const double side = 1 + 2 * 0.70710678;
        // With four channels each side is divided by 1 + 2 * 0.7071 = 2.414, so 0.354 becomes
        // 0.146 and 0.177 becomes 0.073. Channels 3 and 4 are silent in the source, so they affect
        // the levels through this divisor alone.
        QTest::newRow("wav 16 four channels") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 4 << 44100
                                              << none << 44100 << 2 << left / side << right / side;
        QTest::newRow("flac 16 stereo 44100") << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 2 << 44100
                                              << none << 44100 << 2 << left << right;
        QTest::newRow("flac 24 mono 48000") << (SF_FORMAT_FLAC | SF_FORMAT_PCM_24) << 1 << 48000
                                            << none << 48000 << 1 << left << 0.0;
        // Four channels beyond the front pair make the divisor 1 + 4 * 0.7071 = 3.828, and the
        // levels 0.092 and 0.046.
        QTest::newRow("flac 6 channels 44100")
            << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 6 << 44100 << none << 44100 << 2
            << left / (1 + 4 * 0.70710678) << right / (1 + 4 * 0.70710678);
        QTest::newRow("ogg vorbis stereo 44100") << (SF_FORMAT_OGG | SF_FORMAT_VORBIS) << 2 << 44100
                                                 << none << 44100 << 2 << left << right;
        QTest::newRow("opus stereo 48000") << (SF_FORMAT_OGG | SF_FORMAT_OPUS) << 2 << 48000 << none
                                           << 48000 << 2 << left << right;
        // Rates that MPEG-1 layer III cannot hold are resampled by LAME.
        QTest::newRow("flac 24 stereo 96000 to 48000")
            << (SF_FORMAT_FLAC | SF_FORMAT_PCM_24) << 2 << 96000 << none << 48000 << 2 << left
            << right;
        QTest::newRow("flac 16 stereo 88200 to 44100")
            << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 2 << 88200 << none << 44100 << 2 << left
            << right;
        QTest::newRow("wav 16 stereo 192000 to 48000")
            << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 2 << 192000 << none << 48000 << 2 << left
            << right;
        QTest::newRow("wav 16 stereo 22050 to 32000")
            << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 2 << 22050 << none << 32000 << 2 << left
            << right;
        // The lowest rate in this table. failures_data() has 7999 Hz as a rate that is refused, so
        // the two rows together pin the limit at 8000.
        QTest::newRow("wav 16 mono 8000 to 32000")
            << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 1 << 8000 << none << 32000 << 1 << left << 0.0;
        QTest::newRow("opus mono 16000 to 32000")
            << (SF_FORMAT_OGG | SF_FORMAT_OPUS) << 1 << 16000 << none << 32000 << 1 << left << 0.0;
    }

    void decodes()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QStringList, args);
        QFETCH(int, outRate);
        QFETCH(int, outChannels);
        QFETCH(double, leftRms);
        QFETCH(double, rightRms);

        const QString mpg123 = QStandardPaths::findExecutable(u"mpg123"_s);
        QVERIFY2(!mpg123.isEmpty(), "mpg123 is not installed (scripts/test installs it)");
        // Not a whole number of frames, so the end has to be padded.
        const sf_count_t frames = rate * 3 / 2 + 77;
        // libsndfile keeps the container in the type bits of the format and the sample encoding in
        // the others. The mask leaves the container, so FLAC at 16 and at 24 bits both become
        // in.flac.
        const int container = format & SF_FORMAT_TYPEMASK;
        const QString source = path(container == SF_FORMAT_AIFF   ? u"in.aiff"_s
                                    : container == SF_FORMAT_FLAC ? u"in.flac"_s
                                    : container == SF_FORMAT_OGG  ? u"in.ogg"_s
                                                                  : u"in.wav"_s);
        QVERIFY(writeSignal(source, format, channels, rate, frames));
        const Run run = runBladeenc(args + QStringList{source}, m_dir->path());
        // Nothing at all may appear on standard error, so a warning fails the row even when the
        // MP3 is good.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);

        const Decoded decoded = decodeWithMpg123(mpg123, path(u"in.mp3"_s), path(u"out.wav"_s));
        QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
        QCOMPARE(decoded.rate, outRate);
        QCOMPARE(decoded.channels, outChannels);
        // The Info frame tells mpg123 LAME's delay and padding, which it trims: the
        // source's length comes back, at the MP3's rate to the nearest sample.
        const double expectedFrames = double(frames) * outRate / rate;
        QVERIFY2(std::abs(double(decoded.frames) - expectedFrames) <= 1,
                 qPrintable(u"%1 samples decoded from %2"_s.arg(decoded.frames).arg(frames)));
        // LAME's presets turn the level down a little (by about 5% at 128 kbit/s, as in the
        // lame program); a fault in scaling or routing is off by far more.
        const QList<double> expected{leftRms, rightRms};
        // The tolerance is relative to the expected level: 0.354 may come out between 0.318 and
        // 0.389. The sides differ by a factor of two, so exchanged channels fail. Only the
        // channels of the output are compared.
        for (int c = 0; c < outChannels; ++c) {
            QVERIFY2(std::abs(decoded.rms[c] - expected[c]) <= 0.1 * expected[c],
                     qPrintable(u"channel %1: level %2, expected %3"_s.arg(c)
                                    .arg(decoded.rms[c])
                                    .arg(expected[c])));
        }
    }

    // ffprobe takes the length from the Info frame: LAME's delay in front and its
    // padding at the end are trimmed, and the source's length is left.
    void infoFrameGivesTheLength_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("outRate");

        const int wav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        QTest::newRow("wav 16 stereo 44100") << wav16 << 2 << 44100 << QStringList{} << 44100;
        QTest::newRow("wav 16 stereo 48000") << wav16 << 2 << 48000 << QStringList{} << 48000;
        QTest::newRow("wav 16 mono 44100 crc")
            << wav16 << 1 << 44100 << QStringList{u"-CRC"_s} << 44100;
        // The frames are largest here, 144000 * 320 / 32000 = 1440 bytes.
        QTest::newRow("wav 16 stereo 32000 at 320 kbit")
            << wav16 << 2 << 32000 << QStringList{u"-320"_s} << 32000;
        // Resampled, the length is the source's times the ratio of the rates.
        QTest::newRow("flac 24 stereo 96000 to 48000")
            << (SF_FORMAT_FLAC | SF_FORMAT_PCM_24) << 2 << 96000 << QStringList{} << 48000;
    }

    void infoFrameGivesTheLength()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QStringList, args);
        QFETCH(int, outRate);

        const QString ffprobe = QStandardPaths::findExecutable(u"ffprobe"_s);
        QVERIFY2(!ffprobe.isEmpty(), "ffprobe is not installed (scripts/test installs ffmpeg)");
        // Two seconds and 333 frames, so the source does not end on a frame border: at 44100 Hz it
        // holds 88533 samples, between 76 and 77 frames of 1152.
        const sf_count_t frames = rate * 2 + 333;
        const bool flac = (format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC;
        const QString source = path(flac ? u"in.flac"_s : u"in.wav"_s);
        QVERIFY(writeSignal(source, format, channels, rate, frames, true));
        const Run run = runBladeenc(args + QStringList{source}, m_dir->path());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);

        const QByteArray mp3 = readBytes(path(u"in.mp3"_s));
        const Mp3Stream stream = parseMp3(mp3);
        QVERIFY2(stream.error.isEmpty(), qPrintable(stream.error));
        // Required here without a condition, since the bit rates in this table leave room for it.
        // Without the Info frame the length would include the delay and the padding, and the count
        // below would be measuring something else.
        QVERIFY(startsWithInfoFrame(mp3, stream.frames.first()));
        // ffprobe adds up what it decodes, which is independent of mpg123 in decodes(). The
        // difference allowed is one frame. For the 96000 Hz row 192333 samples become an expected
        // 96166.5, so a rate ratio that is off would miss by far more than 1152.
        const qint64 counted = ffprobeSamples(ffprobe, path(u"in.mp3"_s), m_dir->path());
        const double expected = double(frames) * outRate / rate;
        QVERIFY2(std::abs(double(counted) - expected) <= double(kFrameSamples),
                 qPrintable(u"ffprobe counts %1 samples, the source holds %2"_s.arg(counted).arg(
                     expected)));
    }

    // The same library with the same settings as the lame program: only the first frame,
    // the Info frame with lame's own notes in it, may differ.
    void audioFramesMatchLame_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("lameArgs");

        const int wav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        const int wav24 = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
        // bladeenc leaves the original bit clear unless asked, lame sets it unless -o.
        QTest::newRow("16 stereo 44100, defaults")
            << wav16 << 2 << 44100 << QStringList{}
            << QStringList{u"-b"_s, u"128"_s, u"-m"_s, u"j"_s, u"-o"_s};
        QTest::newRow("24 stereo 48000 at 192 kbit")
            << wav24 << 2 << 48000 << QStringList{u"-192"_s}
            << QStringList{u"-b"_s, u"192"_s, u"-m"_s, u"j"_s, u"-o"_s};
        QTest::newRow("16 mono 44100") << wav16 << 1 << 44100 << QStringList{}
                                       << QStringList{u"-b"_s, u"128"_s, u"-m"_s, u"m"_s, u"-o"_s};
        QTest::newRow("16 stereo mixed to mono at 96 kbit")
            << wav16 << 2 << 44100 << QStringList{u"-MONO"_s, u"-96"_s}
            << QStringList{u"-b"_s, u"96"_s, u"-m"_s, u"m"_s, u"-o"_s};
        QTest::newRow("crc, copyright and original at 256 kbit")
            << wav16 << 2 << 44100
            << QStringList{u"-CRC"_s, u"-COPYRIGHT"_s, u"-ORIGINAL"_s, u"-256"_s}
            << QStringList{u"-b"_s, u"256"_s, u"-m"_s, u"j"_s, u"-p"_s, u"-c"_s};
        QTest::newRow("320 kbit at 32000")
            << wav16 << 2 << 32000 << QStringList{u"-320"_s}
            << QStringList{u"-b"_s, u"320"_s, u"-m"_s, u"j"_s, u"-o"_s};
        // No room for an Info frame in either; lame would also pick a lower rate.
        QTest::newRow("32 kbit") << wav16 << 2 << 44100 << QStringList{u"-32"_s}
                                 << QStringList{u"-b"_s, u"32"_s,         u"-m"_s,  u"j"_s,
                                                u"-o"_s, u"--resample"_s, u"44.1"_s};
        QTest::newRow("16 stereo 96000 resampled to 48000")
            << wav16 << 2 << 96000 << QStringList{}
            << QStringList{u"-b"_s, u"128"_s, u"-m"_s, u"j"_s, u"-o"_s, u"--resample"_s, u"48"_s};
    }

    void audioFramesMatchLame()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QStringList, args);
        QFETCH(QStringList, lameArgs);

        const QString lame = QStandardPaths::findExecutable(u"lame"_s);
        QVERIFY2(!lame.isEmpty(), "lame is not installed (scripts/test installs it)");
        // Both encoders read this one file, so differences in the output cannot come from the
        // source.
        const QString source = path(u"in.wav"_s);
        QVERIFY(writeSignal(source, format, channels, rate, rate * 3 / 2 + 77, true));
        const Run run = runBladeenc(args + QStringList{source}, m_dir->path());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);
        // LAME's default quality, CBR, its tag on (the default): what bladeenc asks for.
        const Run byLame = runProgram(lame,
                                      QStringList{u"--quiet"_s, u"--cbr"_s, u"-q"_s, u"3"_s} +
                                          lameArgs + QStringList{source, path(u"lame.mp3"_s)},
                                      m_dir->path());
        QCOMPARE(byLame.code, 0);

        // Tags are cut from both files first: parseMp3() would report an ID3 block as an error,
        // and one present in just one file would shift the comparison.
        const QByteArray ours = mpegFrames(readBytes(path(u"in.mp3"_s)));
        const QByteArray theirs = mpegFrames(readBytes(path(u"lame.mp3"_s)));
        const Mp3Stream ourStream = parseMp3(ours);
        const Mp3Stream theirStream = parseMp3(theirs);
        QVERIFY2(ourStream.error.isEmpty(), qPrintable(ourStream.error));
        QVERIFY2(theirStream.error.isEmpty(), qPrintable(theirStream.error));
        const Mp3Frame &ourFirst = ourStream.frames.first();
        const Mp3Frame &theirFirst = theirStream.frames.first();
        QCOMPARE(startsWithInfoFrame(ours, ourFirst), startsWithInfoFrame(theirs, theirFirst));
        // The first frames may differ in content but must agree in their four header bytes, which
        // hold the bit rate, sample rate, channel mode and flags.
        QCOMPARE(ours.first(4).toHex(), theirs.first(4).toHex());
        // Each stream is cut by the length of its own first frame. In the 32 kbit row neither has
        // an Info frame, so the frame left out there is one of audio.
        const QByteArray ourAudio = ours.sliced(ourFirst.length);
        const QByteArray theirAudio = theirs.sliced(theirFirst.length);
        // Finds the first differing byte for the message alone; the verdict comes from comparing
        // the two arrays, which also catches one that is merely longer.
        qsizetype differ = 0;
        while (differ < ourAudio.size() && differ < theirAudio.size() &&
               ourAudio[differ] == theirAudio[differ]) {
            ++differ;
        }
        QVERIFY2(ourAudio == theirAudio,
                 qPrintable(u"after the first frame, %1 and %2 bytes, first differing at %3"_s
                                .arg(ourAudio.size())
                                .arg(theirAudio.size())
                                .arg(differ)));
    }

    void growsWhileEncoding_data()
    {
        QTest::addColumn<QString>("priority");
        QTest::addColumn<int>("nice");
        QTest::addColumn<int>("policy");

        // The columns are the values that /proc must show for the running process. Idle differs in
        // the policy as well as the nice value, so reading the nice value alone would not be
        // enough.
        QTest::newRow("Lowest") << u"Lowest"_s << 10 << int(SCHED_OTHER);
        QTest::newRow("Idle") << u"Idle"_s << 19 << int(SCHED_IDLE);
    }

    void growsWhileEncoding()
    {
        QFETCH(QString, priority);
        QFETCH(int, nice);
        QFETCH(int, policy);

        // The length gives the polling loop time to see the file at several sizes. At 128 kbit/s
        // the MP3 grows to about 1.44 MB.
        const int seconds = 90;
        const QString source = path(u"long.wav"_s);
        QVERIFY(writeSignal(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100,
                            sf_count_t(seconds) * 44100, true));
        // As the front end does: create the MP3 empty and watch it through a handle.
        const QString mp3 = path(u"long.mp3"_s);
        QVERIFY(writeBytes(mp3, {}));
        // Opened before bladeenc starts and kept open to the end. It stays on the file created
        // above, whatever the name may come to stand for later.
        QFile watch(mp3);
        QVERIFY(watch.open(QIODevice::ReadOnly));
        FileStatus before{};
        QCOMPARE(::fstat(watch.handle(), &before), 0);

        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        process.start(bladeencPath(), {u"-QUIT"_s, u"-128"_s, u"-PRIO="_s + priority, source});
        QVERIFY(process.waitForStarted(10000));
        QList<qint64> sizes;
        // Values that no process has, so the comparison after the loop fails if /proc was never
        // read with success.
        int seenNice = INT_MIN;
        int seenPolicy = -1;
        QElapsedTimer clock;
        clock.start();
        // The wait of 10 ms paces the loop and also notices the end of the process. Each turn
        // notes the size seen through the handle.
        while (process.state() != QProcess::NotRunning && !process.waitForFinished(10)) {
            FileStatus now{};
            QCOMPARE(::fstat(watch.handle(), &now), 0);
            sizes << qint64(now.st_size);
            // bladeenc sets its priority some time after it has started, so /proc is read again
            // until the expected pair shows up. Once it has, the values are left alone.
            if (seenNice != nice || seenPolicy != policy)
                readScheduling(process.processId(), seenNice, seenPolicy);
            QVERIFY(clock.elapsed() < 60000);
        }
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(seenNice, nice);
        QCOMPARE(seenPolicy, policy);

        FileStatus after{};
        QCOMPARE(::fstat(watch.handle(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        // The size through the old handle must equal the size under the name. If bladeenc had
        // written a new file and renamed it into place, the handle would still show the empty one.
        QCOMPARE(qint64(after.st_size), QFileInfo(mp3).size());
        qint64 previous = 0;
        QSet<qint64> between;
        // Goes through the sizes in the order they were seen: none may be smaller than the one
        // before. Sizes strictly between nothing and the final one are collected in a set, so a
        // size seen ten times counts once.
        for (const qint64 size : sizes) {
            QVERIFY2(size >= previous, "the MP3 shrank while encoding");
            previous = size;
            if (size > 0 && size < after.st_size)
                between.insert(size);
        }
        // Five different sizes in between show that the data arrives bit by bit; a file written in
        // one go at the end would give none. The check after it allows 1254 bytes, three of the
        // largest frames at this rate, around 90 * 16000 = 1440000.
        QVERIFY2(between.size() >= 5,
                 qPrintable(u"only %1 sizes seen while encoding"_s.arg(between.size())));
        // Constant bit rate: the size is the play time at 16000 bytes a second, give or take
        // the codec's lead and padding.
        QVERIFY(std::abs(qint64(after.st_size) - qint64(seconds) * 16000) < 3 * 418);
        QVERIFY(parseMp3(readBytes(mp3)).error.isEmpty());
    }

    void writesIntoTheExistingFile()
    {
        const QString source = path(u"in.wav"_s);
        QVERIFY(writeSignal(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 44100));
        const QString mp3 = path(u"in.mp3"_s);
        // Longer than the MP3 will be: left-overs would show at its end.
        QVERIFY(writeBytes(mp3, QByteArray(200000, 'x')));
        QFile watch(mp3);
        QVERIFY(watch.open(QIODevice::ReadOnly));
        FileStatus before{};
        QCOMPARE(::fstat(watch.handle(), &before), 0);

        const Run run = runBladeenc({u"-QUIT"_s, source}, m_dir->path());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);
        FileStatus after{};
        QCOMPARE(::fstat(watch.handle(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        // Equal sizes through the handle and through the name show that the MP3 went into the file
        // that was there and that its old length is gone.
        QCOMPARE(qint64(after.st_size), QFileInfo(mp3).size());
        const Mp3Stream stream = parseMp3(readBytes(mp3));
        QVERIFY2(stream.error.isEmpty(), qPrintable(stream.error));
    }

    void failures_data()
    {
        // Most rows pass -DELETE as well, so that failures() shows at the same time that a failed
        // run leaves its source in place.
        QTest::addColumn<QStringList>("args"); // "@" stands for the source
        QTest::addColumn<Setup>("setup");
        // Parts that must all occur in the error line, in no particular order. The paths around
        // them change with the temporary folder and are therefore not compared.
        QTest::addColumn<QStringList>("message");
        QTest::addColumn<Mp3After>("mp3After");

        const QString src = u"@"_s;
        const QString del = u"-DELETE"_s;
        QTest::newRow("no arguments") << QStringList{} << Setup::Plain
                                      << QStringList{u"no source file given"_s} << Mp3After::None;
        QTest::newRow("unknown switch") << QStringList{del, u"-FAST"_s, src} << Setup::Plain
                                        << QStringList{u"unknown switch -FAST"_s} << Mp3After::None;
        QTest::newRow("bad bit rate")
            << QStringList{del, u"-129"_s, src} << Setup::Plain
            << QStringList{u"unsupported bit rate 129 kbit/s"_s} << Mp3After::None;
        QTest::newRow("bad priority") << QStringList{del, u"-PRIO=Fast"_s, src} << Setup::Plain
                                      << QStringList{u"unknown priority"_s} << Mp3After::None;
        QTest::newRow("two sources")
            << QStringList{del, src, src} << Setup::Plain
            << QStringList{u"unexpected argument after the source"_s} << Mp3After::None;
        QTest::newRow("source missing")
            << QStringList{del, src} << Setup::NoSource
            << QStringList{u"cannot open"_s, u"No such file"_s} << Mp3After::None;
        QTest::newRow("source is a folder") << QStringList{del, src} << Setup::FolderSource
                                            << QStringList{u"is a folder"_s} << Mp3After::None;
        // Opened without waiting for a writer, so these end at once instead of never.
        QTest::newRow("source is a named pipe")
            << QStringList{del, src} << Setup::FifoSource
            << QStringList{u"is a named pipe, not a WAV, AIFF, FLAC, Ogg Vorbis or Opus file"_s}
            << Mp3After::None;
        QTest::newRow("source is a device")
            << QStringList{del, src} << Setup::DeviceSource
            << QStringList{u"is a character device, not a WAV, AIFF, FLAC, Ogg Vorbis or Opus file"_s}
            << Mp3After::None;
        // Refused before libsndfile's MPEG decoder can add lines of its own.
        QTest::newRow("MP3 inside a WAV file")
            << QStringList{del, src} << Setup::Mp3InWav
            << QStringList{u"holds MPEG audio (WAVE format tag 85)"_s} << Mp3After::None;
        QTest::newRow("MPEG layer 2 inside a WAV file")
            << QStringList{del, src} << Setup::MpegInWav
            << QStringList{u"holds MPEG audio (WAVE format tag 80)"_s} << Mp3After::None;
        // Further in than bladeenc looks itself: libsndfile finds the MPEG data, and it is
        // refused all the same (no decoder complaint: these are real MP3 frames).
        QTest::newRow("MP3 inside a WAV file, behind many chunks")
            << QStringList{del, src} << Setup::MpegBehindManyChunks
            << QStringList{u"holds MPEG audio, which bladeenc does not encode again"_s}
            << Mp3After::None;
        QTest::newRow("bare MPEG stream")
            << QStringList{del, src} << Setup::BareMpeg
            << QStringList{u"is not a WAV, AIFF, FLAC, Ogg Vorbis or Opus file"_s}
            << Mp3After::None;
        QTest::newRow("text file")
            << QStringList{del, src} << Setup::TextSource
            << QStringList{u"is not a WAV, AIFF, FLAC, Ogg Vorbis or Opus file"_s}
            << Mp3After::None;
        QTest::newRow("FLAC file cut in its header")
            << QStringList{del, src} << Setup::FlacSource
            << QStringList{u"is not a WAV, AIFF, FLAC, Ogg Vorbis or Opus file that can be read"_s}
            << Mp3After::None;
        // One below the lowest rate that decodes_data() encodes, which is 8000 Hz.
        QTest::newRow("7999 Hz") << QStringList{del, src} << Setup::RateTooLow
                                 << QStringList{u"unsupported sample rate 7999 Hz"_s}
                                 << Mp3After::None;
        // The counterpart to the row before: the same source is refused, but an MP3 already
        // exists. The error must be found before that file is opened for writing, or its old
        // content would be lost.
        QTest::newRow("bad source keeps an old MP3")
            << QStringList{src} << Setup::ExistingMp3BadInput
            << QStringList{u"unsupported sample rate 7999 Hz"_s} << Mp3After::Unchanged;
        QTest::newRow("MP3 path is a folder")
            << QStringList{del, src} << Setup::Mp3IsFolder
            << QStringList{u"cannot create"_s, u"nothing was written"_s} << Mp3After::Any;
        QTest::newRow("MP3 path is a named pipe that nothing reads")
            << QStringList{del, src} << Setup::Mp3IsFifo
            << QStringList{u"in.mp3 is a named pipe that nothing reads; nothing was written"_s}
            << Mp3After::Any;
        // The source itself is in.mp3 here, so writing the output would destroy it. The comparison
        // of the source before and after is what proves that it was not touched.
        QTest::newRow("source named .mp3")
            << QStringList{del, src} << Setup::SourceNamedMp3
            << QStringList{u"is the source file itself"_s} << Mp3After::Any;
        QTest::newRow("MP3 linked to the source")
            << QStringList{del, src} << Setup::HardLink
            << QStringList{u"is the source file itself"_s} << Mp3After::Any;
        QTest::newRow("disk full") << QStringList{del, src} << Setup::DiskFull
                                   << QStringList{u"No space left on device"_s} << Mp3After::Any;
        // This row and the next hit the same limit and differ in who made the MP3. A file that was
        // there before is emptied but kept, and one that bladeenc made itself is removed.
        QTest::newRow("file too large, MP3 made beforehand")
            << QStringList{del, src} << Setup::SizeLimitExisting
            << QStringList{u"File too large"_s, u"in.mp3 is left empty"_s} << Mp3After::Empty;
        QTest::newRow("file too large, MP3 made by bladeenc")
            << QStringList{del, src} << Setup::SizeLimitNew
            << QStringList{u"File too large"_s, u"no MP3 was left"_s} << Mp3After::None;
    }

    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(Setup, setup);
        QFETCH(QStringList, message);
        QFETCH(Mp3After, mp3After);

        QString source = path(u"in.wav"_s);
        const QString mp3 = path(u"in.mp3"_s);
        const int pcm16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        std::function<void()> childSetup;
        // Makes the source. It has to come before the second switch, because the hard link there
        // needs a file to point to.
        switch (setup) {
        case Setup::Plain:
        case Setup::Mp3IsFolder:
        case Setup::Mp3IsFifo:
        case Setup::HardLink:
        case Setup::DiskFull:
        case Setup::SizeLimitExisting:
        case Setup::SizeLimitNew:
            QVERIFY(writeSignal(source, pcm16, 2, 44100, 44100));
            break;
        case Setup::NoSource:
            break;
        case Setup::FolderSource:
            QVERIFY(QDir(m_dir->path()).mkdir(u"in.wav"_s));
            break;
        case Setup::TextSource:
            // Begins with RIFF as a WAV file does, but WAVE stands at byte 9 instead of byte 8, so
            // a check that merely searched for the words would be fooled.
            QVERIFY(writeBytes(source, "RIFF and WAVE, but only as words\n"));
            break;
        case Setup::FlacSource: {
            source = path(u"in.flac"_s);
            QVERIFY(writeSignal(source, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 44100, 44100));
            // The stream marker, the block header and STREAMINFO take 4 + 4 + 34 = 42 bytes, so 30
            // leaves the marker whole and the block incomplete.
            QVERIFY(QFile::resize(source, 30)); // inside STREAMINFO
            break;
        }
        case Setup::RateTooLow:
        case Setup::ExistingMp3BadInput:
            QVERIFY(writeSignal(source, pcm16, 2, 7999, 7999));
            break;
        case Setup::SourceNamedMp3:
            source = mp3;
            QVERIFY(writeSignal(source, pcm16, 2, 44100, 44100));
            break;
        case Setup::FifoSource:
            QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
            break;
        case Setup::DeviceSource:
            // A link is used because making a device node needs privileges. bladeenc follows it
            // and meets the character device.
            QVERIFY(QFile::link(u"/dev/null"_s, source));
            break;
        case Setup::Mp3InWav:
            QVERIFY(writeBytes(source, mpegWave(85)));
            break;
        case Setup::MpegInWav:
            QVERIFY(writeBytes(source, mpegWave(80)));
            break;
        // Lets bladeenc make a real MP3 under another name first and wraps that in a WAV file
        // behind 5000 empty chunks. The helper files are made.wav and made.mp3, so in.mp3 does not
        // exist when the tested run begins.
        case Setup::MpegBehindManyChunks: {
            const QString wav = path(u"made.wav"_s);
            QVERIFY(writeSignal(wav, pcm16, 2, 44100, 44100));
            QCOMPARE(runBladeenc({wav}, m_dir->path()).code, 0);
            QVERIFY(writeBytes(source, mpegWave(85, readBytes(path(u"made.mp3"_s)), 5000)));
            break;
        }
        case Setup::BareMpeg:
            // A frame header and then nothing a decoder can sync to.
            QVERIFY(writeBytes(source, QByteArray("\xff\xfb\x90\x00", 4) + QByteArray(20000, 0)));
            break;
        }
        // Puts something at the MP3 path for the rows that need it. In the others the path stays
        // free, which Mp3After::None relies on.
        switch (setup) {
        case Setup::Mp3IsFolder:
            QVERIFY(QDir(m_dir->path()).mkdir(u"in.mp3"_s));
            break;
        case Setup::Mp3IsFifo:
            QCOMPARE(::mkfifo(QFile::encodeName(mp3).constData(), 0600), 0);
            break;
        case Setup::HardLink:
            QCOMPARE(
                ::link(QFile::encodeName(source).constData(), QFile::encodeName(mp3).constData()),
                0);
            break;
        case Setup::DiskFull:
            if (!QFileInfo::exists(u"/dev/full"_s))
                QSKIP("no /dev/full here");
            QVERIFY(QFile::link(u"/dev/full"_s, mp3));
            break;
        case Setup::ExistingMp3BadInput:
        case Setup::SizeLimitExisting:
            // Short and not MPEG, so content that was kept, emptied or replaced can be told apart
            // afterwards.
            QVERIFY(writeBytes(mp3, "an MP3 from before"));
            break;
        default:
            break;
        }
        // One second at 128 kbit/s is about 16000 bytes, so the encoder runs into the limit while
        // writing and not before.
        if (setup == Setup::SizeLimitExisting || setup == Setup::SizeLimitNew) {
            // Writes past 8 KiB fail with EFBIG; bladeenc ignores the SIGXFSZ that would
            // otherwise kill it.
            childSetup = [] {
                // Sets the soft and the hard limit alike. It is called in the child, and limits
                // survive exec, so they hold for bladeenc while the files this test writes are not
                // affected.
                const rlimit limit{8192, 8192};
                setrlimit(RLIMIT_FSIZE, &limit);
            };
        }
        // Only a regular source is read back: reading a named pipe would wait for a writer.
        FileStatus sourceStatus{};
        // stat() follows links, so the link to /dev/null counts as the device it names. A missing
        // source, a folder and a pipe also come out as not regular and are not read.
        const bool regularSource =
            ::stat(QFile::encodeName(source).constData(), &sourceStatus) == 0 &&
            S_ISREG(sourceStatus.st_mode);
        const QByteArray sourceBefore = regularSource ? readBytes(source) : QByteArray();
        // isFile() is false for the pipe and for the link to /dev/full. Reading the first could
        // wait and reading the second would never end, as it gives zeros without limit.
        const QByteArray mp3Before = QFileInfo(mp3).isFile() ? readBytes(mp3) : QByteArray();

        QStringList resolved;
        for (const QString &arg : args)
            resolved << (arg == u"@"_s ? source : arg);
        // The shorter limit of 20 seconds turns a bladeenc that waits on a pipe into a failed row
        // instead of a long stall.
        const Run run = runBladeenc(resolved, m_dir->path(), childSetup, 20000);
        QVERIFY(run.started);
        QVERIFY2(run.finished, "bladeenc did not end");
        QCOMPARE(run.status, QProcess::NormalExit);
        // The exit code of a bladeenc that refuses or gives up, the same for each row. A crash is
        // told apart by the exit status above, which must be normal.
        QCOMPARE(run.code, 255);
        const QString err = QString::fromLocal8Bit(run.err);
        // Exactly one line, with the program's name in front and a line break at its end. An extra
        // line from a library, such as a decoder's complaint, fails the row.
        QVERIFY2(err.startsWith(u"bladeenc: "_s) && err.endsWith(u'\n') && err.count(u'\n') == 1,
                 qPrintable(err));
        for (const QString &part : message)
            QVERIFY2(err.contains(part), qPrintable(err));
        QCOMPARE(run.out, QByteArray());

        if (regularSource)
            QVERIFY2(readBytes(source) == sourceBefore, "the source was changed");
        // Looks at the MP3 path last, against the state the row names. QFileInfo::exists() is also
        // false for a link that leads nowhere.
        switch (mp3After) {
        case Mp3After::None:
            QVERIFY(!QFileInfo::exists(mp3));
            break;
        case Mp3After::Empty:
            QVERIFY(QFileInfo(mp3).isFile());
            QCOMPARE(QFileInfo(mp3).size(), 0);
            break;
        case Mp3After::Unchanged:
            QCOMPARE(readBytes(mp3), mp3Before);
            break;
        case Mp3After::Any:
            break;
        }
    }

    void deletesTheSourceWhenComplete()
    {
        const QString source = path(u"in.aiff"_s);
        QVERIFY(writeSignal(source, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 2, 44100, 44100));
        const Run run = runBladeenc({u"-QUIT"_s, u"-DELETE"_s, source}, m_dir->path());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);
        QVERIFY(!QFileInfo::exists(source));
        const Mp3Stream stream = parseMp3(readBytes(path(u"in.mp3"_s)));
        QVERIFY2(stream.error.isEmpty(), qPrintable(stream.error));
        // 44100 / 1152 is a little over 38, so the MP3 is as long as the source was. Without this
        // a deleted source could go with an empty but faultless stream.
        QVERIFY(stream.frames.size() >= 38);
    }

    void nonFiniteSamples_data()
    {
        QTest::addColumn<int>("bytesPerSample");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QList<double>>("odd");

        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        constexpr double inf = std::numeric_limits<double>::infinity();
        // Holds both infinities, NaN at both ends of the file and finite values far beyond full
        // scale. 1e30 still fits a float, whose largest value is about 3.4e38.
        const QList<double> floats{nan, inf, -inf, 1e30, -1e30, nan};
        const QStringList none;
        QTest::newRow("float stereo") << 4 << 2 << 44100 << none << floats;
        QTest::newRow("float mono") << 4 << 1 << 48000 << none << floats;
        QTest::newRow("float stereo mixed to mono")
            << 4 << 2 << 44100 << QStringList{u"-MONO"_s} << floats;
        QTest::newRow("float four channels") << 4 << 4 << 44100 << none << floats;
        // 1e300 is finite as a double but becomes infinite when turned into a float, so checking
        // for odd values before such a conversion would miss it.
        QTest::newRow("double stereo, beyond a float's range")
            << 8 << 2 << 32000 << none << QList<double>{nan, inf, -inf, 1e30, 1e300, -1e300};
    }

    // LAME aborts on such samples; they become silence or full scale.
    void nonFiniteSamples()
    {
        QFETCH(int, bytesPerSample);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QStringList, args);
        QFETCH(QList<double>, odd);

        const QString mpg123 = QStandardPaths::findExecutable(u"mpg123"_s);
        QVERIFY2(!mpg123.isEmpty(), "mpg123 is not installed (scripts/test installs it)");
        const QString source = path(u"in.wav"_s);
        // The rate is passed as the frame count too, which makes the file one second long.
        QVERIFY(writeBytes(source, floatWave(bytesPerSample, channels, rate, rate, odd)));
        const Run run = runBladeenc(args + QStringList{source}, m_dir->path());
        QVERIFY(run.finished);
        // An abort inside LAME would show here as a crash and not as an exit code.
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);

        const Mp3Stream stream = parseMp3(readBytes(path(u"in.mp3"_s)));
        QVERIFY2(stream.error.isEmpty(), qPrintable(stream.error));
        const Decoded decoded = decodeWithMpg123(mpg123, path(u"in.mp3"_s), path(u"out.wav"_s));
        QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
        // One channel comes out for a mono source or with -MONO, and two otherwise, also for the
        // source with four.
        QCOMPARE(decoded.channels, channels == 1 || args.contains(u"-MONO"_s) ? 1 : 2);
        // Every channel, and so every mix of them, is the same sine: a few odd samples
        // made silent or full scale leave its level as it was.
        for (int c = 0; c < decoded.channels; ++c) {
            // Each source channel carries 0.5, so averaging or the scaled mix of four leaves
            // 0.354. The odd samples hardly count: at 44100 Hz the measured middle is 35280
            // samples with squares adding up to about 4410, and one sample at full scale adds at
            // most 1.
            const double expected = 0.5 * kSineRms;
            QVERIFY2(std::abs(decoded.rms[c] - expected) <= 0.1 * expected,
                     qPrintable(u"channel %1: level %2, expected %3"_s.arg(c)
                                    .arg(decoded.rms[c])
                                    .arg(expected)));
        }
    }

    void cutShortSource_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("beyondHalf"); // bytes kept beyond half of the file
        QTest::addColumn<QStringList>("args");

        const int pcm16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        const QStringList del{u"-DELETE"_s};
        QTest::newRow("WAV cut in half, -DELETE") << pcm16 << 0 << del;
        QTest::newRow("WAV cut in half") << pcm16 << 0 << QStringList{};
        QTest::newRow("AIFF cut in half, -DELETE")
            << (SF_FORMAT_AIFF | SF_FORMAT_PCM_16) << 0 << del;
        // Half the file and three bytes more: a frame is 8 bytes here, so the data ends in the
        // middle of one and the remainder cannot be used as a sample.
        QTest::newRow("float WAV cut inside a sample, -DELETE")
            << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 3 << del;
    }

    // A recording cut off after its header was written: the header claims more audio than
    // the file holds. What is there makes a good MP3; the source is never deleted.
    void cutShortSource()
    {
        QFETCH(int, format);
        QFETCH(int, beyondHalf);
        QFETCH(QStringList, args);

        const QString mpg123 = QStandardPaths::findExecutable(u"mpg123"_s);
        QVERIFY2(!mpg123.isEmpty(), "mpg123 is not installed (scripts/test installs it)");
        const QString source =
            path((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_AIFF ? u"in.aiff"_s : u"in.wav"_s);
        QVERIFY(writeSignal(source, format, 2, 44100, 44100));
        const QByteArray whole = readBytes(source);
        // The header at the front is kept as it was written and so still claims 44100 frames, of
        // which roughly half are left.
        const QByteArray cut = whole.left(whole.size() / 2 + beyondHalf);
        QVERIFY(writeBytes(source, cut));
        SF_INFO info{};
        // Asks libsndfile how many frames it finds in the cut file. That number, not one worked
        // out from the byte count, is what the decoded MP3 has to match.
        SNDFILE *file = sf_open(QFile::encodeName(source).constData(), SFM_READ, &info);
        QVERIFY(file);
        sf_close(file);
        const qint64 held = info.frames;
        // Makes sure that the cut did its work: some audio is left, but less than the header
        // claims.
        QVERIFY(held > 0 && held < 44100);

        const Run run = runBladeenc(args + QStringList{source}, m_dir->path());
        QVERIFY(run.finished);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 0);
        const QString err = QString::fromLocal8Bit(run.err);
        // A short source is a warning and not a failure, so the exit code is 0 and yet there is
        // one line on standard error.
        QVERIFY2(err.startsWith(u"bladeenc: "_s + source + u" is shorter than its header says"_s) &&
                     err.endsWith(u'\n') && err.count(u'\n') == 1,
                 qPrintable(err));
        // The remark about deleting has to appear with -DELETE and must not appear without it.
        QCOMPARE(err.contains(u"it was not deleted"_s), args.contains(u"-DELETE"_s));
        // Compares the bytes, which covers both that the source still exists and that nothing in
        // it was changed.
        QCOMPARE(readBytes(source), cut);

        const Mp3Stream stream = parseMp3(readBytes(path(u"in.mp3"_s)));
        QVERIFY2(stream.error.isEmpty(), qPrintable(stream.error));
        const Decoded decoded = decodeWithMpg123(mpg123, path(u"in.mp3"_s), path(u"out.wav"_s));
        QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
        // All that the file holds, as in decodes(): the Info frame trims the rest.
        QVERIFY2(decoded.frames == held,
                 qPrintable(u"%1 samples decoded from %2"_s.arg(decoded.frames).arg(held)));
    }

    // A source cut while bladeenc reads it: the header was whole when it was opened.
    void sourceShrinksWhileEncoding()
    {
        const QString source = path(u"long.wav"_s);
        // Sixty seconds make about 10.6 MB of samples, so there is a good deal left to read when
        // the process is stopped after its first output.
        const int seconds = 60;
        QVERIFY(writeSignal(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100,
                            sf_count_t(seconds) * 44100, true));
        const qint64 size = QFileInfo(source).size();
        const QString mp3 = path(u"long.mp3"_s);

        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        process.start(bladeencPath(), {u"-QUIT"_s, u"-DELETE"_s, source});
        QVERIFY(process.waitForStarted(10000));
        const qint64 pid = process.processId();
        QElapsedTimer clock;
        clock.start();
        // A new QFileInfo on each turn, as one object would remember its first answer. The size of
        // a file that does not exist yet is 0, so the loop also waits for the MP3 to be created.
        while (QFileInfo(mp3).size() == 0) {
            // Waits a millisecond and so paces the loop. A bladeenc that ends here was too fast,
            // or failed, and the rest of the test would mean nothing.
            QVERIFY2(!process.waitForFinished(1), "bladeenc ended before it could be stopped");
            QVERIFY(clock.elapsed() < 30000);
        }
        // Stopped, bladeenc has read the source up to the offset of its descriptor.
        QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
        // kill() returns before the stop has necessarily taken effect. The state T after the
        // command name shows that the process is halted and its file offset no longer moves.
        while (!readBytes(u"/proc/%1/stat"_s.arg(pid)).contains(") T ")) {
            QVERIFY(clock.elapsed() < 30000);
            QTest::qWait(1);
        }
        qint64 readUpTo = -1;
        const QDir fds(u"/proc/%1/fd"_s.arg(pid));
        // The links in /proc name the resolved path, so the temporary folder must be resolved too
        // in case it lies behind a symbolic link.
        const QByteArray sourceName = QFile::encodeName(QFileInfo(source).canonicalFilePath());
        // QDir::System is needed because the descriptors of pipes appear as links to names that do
        // not exist, and an ordinary listing leaves such entries out.
        for (const QString &fd :
             fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char target[4096];
            const ssize_t n =
                ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
            // readlink() does not end the name with a zero byte, so the array is built with the
            // length it returned. Descriptors for other files are passed over.
            if (n <= 0 || QByteArray(target, n) != sourceName)
                continue;
            // The pos line in fdinfo is the current offset of that descriptor, in bytes from the
            // start of the file and with the header counted.
            const QByteArray info = readBytes(u"/proc/%1/fdinfo/%2"_s.arg(pid).arg(fd));
            const QRegularExpressionMatch pos =
                QRegularExpression(u"^pos:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption)
                    .match(QString::fromLatin1(info));
            if (pos.hasMatch())
                readUpTo = pos.captured(1).toLongLong();
        }
        // Bytes in one second of the source: 44100 frames of two 16-bit samples, 176400.
        const qint64 second = 44100 * 4;
        // At least two seconds must be unread. The file is cut one second past the offset, so this
        // guarantees that the cut really takes something away. If no descriptor matched, the -1
        // fails here.
        QVERIFY2(readUpTo > 0 && readUpTo + 2 * second < size,
                 qPrintable(u"stopped at byte %1 of %2"_s.arg(readUpTo).arg(size)));
        // Shortens the file in place, so the descriptor bladeenc holds sees the new end. The
        // second left beyond the offset means that it first reads on as usual and then meets the
        // end too early.
        QCOMPARE(::truncate(QFile::encodeName(source).constData(), off_t(readUpTo + second)), 0);
        QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
        QVERIFY(process.waitForFinished(60000));

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(err, u"bladeenc: "_s + source +
                          u" is shorter than its header says (cut off?); what it holds was "
                          "encoded, and it was not deleted\n"_s);
        // The source is still there with the size the cut gave it, so -DELETE was not carried out.
        QCOMPARE(QFileInfo(source).size(), readUpTo + second);
        QVERIFY(parseMp3(readBytes(mp3)).error.isEmpty());
    }

    // The reader of an MP3 that is a named pipe goes away: the write fails, and bladeenc
    // says so instead of dying of SIGPIPE.
    void mp3PathIsAPipeWhoseReaderLeaves()
    {
        const QString source = path(u"in.wav"_s);
        // Ten seconds at 128 kbit/s come to about 160000 bytes, more than the 64 KiB that a pipe
        // holds on Linux by default.
        QVERIFY(writeSignal(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 10 * 44100));
        const QString mp3 = path(u"in.mp3"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(mp3).constData(), 0600), 0);
        // Close-on-exec: a bladeenc holding a read end itself would wait on a full pipe.
        const int reader =
            ::open(QFile::encodeName(mp3).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // The read end has to be open before bladeenc starts, because a pipe without a reader is
        // refused, as a row in failures_data() shows. O_NONBLOCK lets this open return although
        // nobody has the other end yet.
        QVERIFY(reader >= 0);

        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        process.start(bladeencPath(), {source});
        QVERIFY(process.waitForStarted(10000));
        // The 160 kB of MP3 do not fit the pipe: bladeenc is still writing when we leave.
        char buffer[4096];
        QElapsedTimer clock;
        clock.start();
        // A read gives 0 while no writer has opened the pipe and -1 while it is open but empty.
        // Both mean waiting on; the first byte proves that bladeenc is in the middle of writing.
        while (::read(reader, buffer, sizeof buffer) <= 0) {
            // The wait of 1 ms paces the loop. The descriptor is closed by hand before QFAIL,
            // which returns from the function.
            if (process.waitForFinished(1) || clock.elapsed() > 30000) {
                ::close(reader);
                QFAIL("bladeenc wrote nothing into the pipe");
            }
        }
        ::close(reader);
        QVERIFY(process.waitForFinished(60000));
        // Death by SIGPIPE would be a crash exit. A normal exit with 255 shows that the failed
        // write was noticed and reported.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 255);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(err.startsWith(u"bladeenc: cannot write "_s + mp3 + u": Broken pipe"_s) &&
                     err.count(u'\n') == 1,
                 qPrintable(err));
        QVERIFY(QFileInfo::exists(source));
    }

    // A pipe cannot be gone back in for the Info frame: the frame kept free for it stays,
    // and the MP3 is whole all the same, its audio that of an MP3 written to a file.
    void mp3PathIsAPipeReadToTheEnd()
    {
        const QString source = path(u"in.wav"_s);
        QVERIFY(writeSignal(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 3 * 44100, true));
        // The same source is first encoded to an ordinary file, for comparison. That file is then
        // removed, because the pipe needs its name.
        QCOMPARE(runBladeenc({source}, m_dir->path()).code, 0);
        const QByteArray inFile = readBytes(path(u"in.mp3"_s));
        QVERIFY(QFile::remove(path(u"in.mp3"_s)));

        const QString mp3 = path(u"in.mp3"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(mp3).constData(), 0600), 0);
        const int reader =
            ::open(QFile::encodeName(mp3).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        process.start(bladeencPath(), {source});
        QVERIFY(process.waitForStarted(10000));
        QByteArray piped;
        char buffer[4096];
        QElapsedTimer clock;
        clock.start();
        // Until bladeenc has ended and the pipe is empty.
        for (bool ended = false;;) {
            const ssize_t n = ::read(reader, buffer, sizeof buffer);
            if (n > 0) {
                piped.append(buffer, n);
                continue;
            }
            if (ended && n == 0)
                break;
            // Once set, it stays set, so waitForFinished() is not asked again about a process that
            // has already ended.
            ended = ended || process.waitForFinished(1);
            if (clock.elapsed() > 30000) {
                ::close(reader);
                QFAIL("bladeenc did not end");
            }
        }
        ::close(reader);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 0);

        const Mp3Stream stream = parseMp3(piped);
        QVERIFY2(stream.error.isEmpty(), qPrintable(stream.error));
        const qsizetype first = stream.frames.first().length;
        // Equal sizes mean that the frame kept free takes exactly the room of the Info frame that
        // replaces it in a file.
        QCOMPARE(piped.size(), inFile.size());
        QVERIFY(startsWithInfoFrame(inFile, parseMp3(inFile).frames.first()));
        // Behind the first frame the two outputs must agree byte for byte. The first is left out
        // because the file has its Info frame there and the pipe does not.
        QVERIFY(piped.sliced(first) == inFile.sliced(first));
    }

    void dashPaths_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("encoded");

        // The names are relative, so the rows depend on runBladeenc() starting the program in the
        // temporary folder.
        QTest::newRow("dot slash") << QStringList{u"./-x.wav"_s} << true;
        QTest::newRow("after double dash") << QStringList{u"-MONO"_s, u"--"_s, u"-x.wav"_s} << true;
        QTest::newRow("bare, taken for a switch") << QStringList{u"-x.wav"_s} << false;
    }

    void dashPaths()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, encoded);

        QVERIFY(writeSignal(path(u"-x.wav"_s), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 44100));
        const Run run = runBladeenc(args, m_dir->path());
        // The bare name must be refused as an unknown switch, with exit code 255 and no MP3.
        // Taking it for a file anyway would make the meaning of an argument depend on what lies in
        // the folder.
        QCOMPARE(run.code, encoded ? 0 : 255);
        QCOMPARE(QFileInfo::exists(path(u"-x.mp3"_s)), encoded);
        QVERIFY(QFileInfo::exists(path(u"-x.wav"_s)));
    }

    void priorityThatCannotBeRaised()
    {
        const QString source = path(u"in.wav"_s);
        QVERIFY(writeSignal(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 44100));
        std::function<void()> childSetup;
        // For an ordinary user the raise is refused without further steps. For root the child
        // gives up its rights first, which is why the folder is opened to others: the MP3 has to
        // be created in it by another user.
        if (::geteuid() == 0) {
            // Root may raise its priority; run as nobody, who may not.
            QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0777), 0);
            childSetup = [] {
                // The order is fixed: groups and group id need root's rights, which are gone after
                // setuid(). 97 is an exit code of this test's own, distinct from the 0 and 255
                // that bladeenc gives here, and _exit() leaves without running the parent's
                // clean-up in the forked child.
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(97);
            };
        }
        const Run run = runBladeenc({u"-PRIO=Highest"_s, source}, m_dir->path(), childSetup);
        // Some containers do not let root change its user id. The test is then skipped, as it
        // would say nothing about bladeenc.
        if (run.code == 97)
            QSKIP("cannot switch to an unprivileged user");
        // A priority that cannot be had costs a warning and not the encoding: the exit code is 0
        // and the MP3 is checked as usual.
        QCOMPARE(run.code, 0);
        QCOMPARE(QString::fromLocal8Bit(run.err),
                 u"bladeenc: cannot raise the priority to Highest (Permission denied); "
                 "encoding at the inherited priority\n"_s);
        QVERIFY(parseMp3(readBytes(path(u"in.mp3"_s))).error.isEmpty());
    }

    void versionMarker()
    {
        // Searches the program file itself, so the text has to be in it as one piece. A version
        // put together at run time would print well and still fail here.
        const QByteArray binary = readBytes(bladeencPath());
        const qsizetype at = binary.indexOf("MP3 Encoder v");
        QVERIFY(at >= 0);
        // The marker is 13 characters long and the version is the 4 behind it: a digit, a dot and
        // two digits, as in 1.23.
        const QString version = QString::fromLatin1(binary.mid(at + 13, 4));
        QVERIFY2(QRegularExpression(u"^\\d\\.\\d\\d$"_s).match(version).hasMatch(),
                 qPrintable(version));

        // The version printed must be the one found in the file, followed at once by the line
        // break. The output must also name the LAME release in use.
        const Run run = runBladeenc({u"--version"_s}, m_dir->path());
        QCOMPARE(run.code, 0);
        const QString out = QString::fromLocal8Bit(run.out);
        QVERIFY2(out.startsWith(u"bladeenc MP3 Encoder v"_s + version + u'\n'), qPrintable(out));
        QVERIFY2(QRegularExpression(u"LAME \\d+\\.\\d+"_s).match(out).hasMatch(), qPrintable(out));
    }

    void help()
    {
        const Run run = runBladeenc({u"--help"_s}, m_dir->path());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        QVERIFY(run.out.startsWith("Usage: bladeenc "));
        // The original bit is clear unless asked for.
        const QString help = QString::fromLocal8Bit(run.out);
        // The multiline option lets the pattern pick the one line about this switch, so the word
        // default may occur elsewhere in the help.
        const QRegularExpressionMatch original =
            QRegularExpression(u"^  -ORIGINAL .*$"_s, QRegularExpression::MultilineOption)
                .match(help);
        QVERIFY2(original.hasMatch() && !original.captured().contains(u"default"_s),
                 qPrintable(help));
    }
};

// Uses a QCoreApplication, so the tests run without a display. The moc output has to be included
// after the class because that is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(BladeencTest)
#include "test_bladeenc.moc"
