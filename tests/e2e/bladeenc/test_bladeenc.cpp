// The real bladeenc on small generated WAV and AIFF files: what reaches the frame
// headers, what a real decoder makes of the output, how the file grows, and what is
// left of the source and the MP3 when it gives up.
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
#include <functional>
#include <memory>
#include <random>
#include <vector>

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
constexpr double kFrequency[] = {440, 1000};
constexpr double kSineRms = 0.70710678;
using FileStatus = struct stat;
// Samples of one MPEG-1 layer III frame.
constexpr qint64 kFrameSamples = 1152;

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
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-0.3, 0.3);
    std::vector<double> block(4096 * std::size_t(channels));
    bool ok = true;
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
    return sf_close(file) == 0 && ok;
}

[[nodiscard]] bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Mp3Frame
{
    qsizetype offset = 0;
    qsizetype length = 0;
    int bitrate = 0;
    int rate = 0;
    int mode = 0; // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
    bool crc = false;
    bool crcValid = false;
    bool privateBit = false;
    bool copyright = false;
    bool original = false;
};

struct Mp3Stream
{
    QList<Mp3Frame> frames;
    QString error;
};

// CRC-16 of MPEG audio: polynomial 0x8005, most significant bit first.
quint16 mpegCrc(const uchar *data, qsizetype size, quint16 crc)
{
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
    static constexpr int kBitrates[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                          112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int kRates[4] = {44100, 48000, 32000, 0};
    Mp3Stream stream;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const uchar *h = data + at;
        if (bytes.size() - at < 6 || h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) {
            stream.error = u"no frame header at offset %1 of %2"_s.arg(at).arg(bytes.size());
            return stream;
        }
        if (((h[1] >> 3) & 3) != 3 || ((h[1] >> 1) & 3) != 1) {
            stream.error = u"not MPEG-1 layer III at offset %1"_s.arg(at);
            return stream;
        }
        Mp3Frame f;
        f.offset = at;
        f.crc = (h[1] & 1) == 0;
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
        f.length = 144000 * f.bitrate / f.rate + ((h[2] >> 1) & 1);
        if (at + f.length > bytes.size()) {
            stream.error = u"frame at offset %1 is cut short"_s.arg(at);
            return stream;
        }
        if (f.crc) {
            const int sideInfo = f.mode == 3 ? 17 : 32;
            const quint16 crc = mpegCrc(h + 6, sideInfo, mpegCrc(h + 2, 2, 0xFFFF));
            f.crcValid = crc == quint16(h[4] << 8 | h[5]);
        }
        stream.frames << f;
        at += f.length;
    }
    return stream;
}

// A Xing or Info frame names itself right after the side information.
bool startsWithInfoFrame(const QByteArray &bytes, const Mp3Frame &first)
{
    const qsizetype at = 4 + (first.crc ? 2 : 0) + (first.mode == 3 ? 17 : 32);
    const QByteArray id = bytes.mid(at, 4);
    return id == "Xing" || id == "Info";
}

struct Decoded
{
    QString error;
    int channels = 0;
    int rate = 0;
    qint64 frames = 0;
    QList<double> rms;
};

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
    std::vector<double> samples(std::size_t(info.frames * info.channels));
    const sf_count_t got = sf_readf_double(file, samples.data(), info.frames);
    sf_close(file);
    if (got != info.frames) {
        decoded.error = u"cannot read mpg123's output"_s;
        return decoded;
    }
    // The level of the steady middle, away from the codec's ramps at both ends.
    const qint64 margin = info.samplerate / 10;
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

struct Run
{
    bool started = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out;
    QByteArray err;
};

QString bladeencPath()
{
    return qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s;
}

Run runBladeenc(const QStringList &args, const QString &workDir,
                const std::function<void()> &childSetup = {})
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(bladeencPath(), args);
    Run run;
    run.started = process.waitForStarted(10000);
    if (!run.started || !process.waitForFinished(60000))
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
    const qsizetype end = stat.lastIndexOf(')');
    if (end < 0)
        return false;
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    // After the command come the fields from the third on: nice is the 19th, policy the 41st.
    if (fields.size() < 39)
        return false;
    nice = fields[16].toInt();
    policy = fields[38].toInt();
    return true;
}

enum class Setup
{
    Plain,
    NoSource,
    FolderSource,
    TextSource,
    FlacSource,
    Rate22050,
    Mp3IsFolder,
    DiskFull,
    SourceNamedMp3,
    HardLink,
    ExistingMp3BadInput,
    SizeLimitExisting,
    SizeLimitNew,
};

enum class Mp3After
{
    None,
    Empty,
    Unchanged,
    Any
};

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Mp3After)

class BladeencTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(bladeencPath()).isExecutable(), qPrintable(bladeencPath()));
    }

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
            row("copy then original")
                << format << 2 << 44100 << QStringList{u"-COPY"_s, u"-ORIGINAL"_s} << 128 << joint
                << u"o"_s;
            row("original then copy")
                << format << 2 << 44100 << QStringList{u"-ORIGINAL"_s, u"-COPY"_s} << 128 << joint
                << QString();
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
        QVERIFY(writeSignal(source, format, channels, rate, rate));
        const Run run = runBladeenc(args + QStringList{source}, m_dir->path());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);

        const QByteArray mp3 = readBytes(path(u"in.mp3"_s));
        const Mp3Stream stream = parseMp3(mp3);
        QVERIFY2(stream.error.isEmpty(), qPrintable(stream.error));
        QVERIFY(stream.frames.size() >= rate / 1152);
        QVERIFY(!startsWithInfoFrame(mp3, stream.frames.first()));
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
        QTest::addColumn<int>("outChannels");
        QTest::addColumn<double>("leftRms");
        QTest::addColumn<double>("rightRms");

        const double left = kAmplitude[0] * kSineRms;
        const double right = kAmplitude[1] * kSineRms;
        const QStringList none;
        QTest::newRow("wav u8 mono 44100")
            << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 1 << 44100 << none << 1 << left << 0.0;
        QTest::newRow("wav 16 stereo 44100")
            << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 2 << 44100 << none << 2 << left << right;
        QTest::newRow("wav 24 stereo 48000")
            << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 2 << 48000 << none << 2 << left << right;
        QTest::newRow("wav 32 stereo 32000")
            << (SF_FORMAT_WAV | SF_FORMAT_PCM_32) << 2 << 32000 << none << 2 << left << right;
        QTest::newRow("wav 24 mono 44100")
            << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 1 << 44100 << none << 1 << left << 0.0;
        QTest::newRow("wav float stereo 44100")
            << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 2 << 44100 << none << 2 << left << right;
        QTest::newRow("wav double mono 48000")
            << (SF_FORMAT_WAV | SF_FORMAT_DOUBLE) << 1 << 48000 << none << 1 << left << 0.0;
        QTest::newRow("wave extensible 16 stereo 44100")
            << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_16) << 2 << 44100 << none << 2 << left << right;
        QTest::newRow("aiff s8 mono 32000")
            << (SF_FORMAT_AIFF | SF_FORMAT_PCM_S8) << 1 << 32000 << none << 1 << left << 0.0;
        QTest::newRow("aiff 16 stereo 44100")
            << (SF_FORMAT_AIFF | SF_FORMAT_PCM_16) << 2 << 44100 << none << 2 << left << right;
        QTest::newRow("aiff 24 stereo 48000")
            << (SF_FORMAT_AIFF | SF_FORMAT_PCM_24) << 2 << 48000 << none << 2 << left << right;
        QTest::newRow("aiff 32 mono 44100")
            << (SF_FORMAT_AIFF | SF_FORMAT_PCM_32) << 1 << 44100 << none << 1 << left << 0.0;
        QTest::newRow("aiff float stereo 48000")
            << (SF_FORMAT_AIFF | SF_FORMAT_FLOAT) << 2 << 48000 << none << 2 << left << right;
        // Mono output is the average of both sides: two sines at half their level.
        QTest::newRow("wav 16 stereo mixed to mono")
            << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 2 << 44100 << QStringList{u"-MONO"_s} << 1
            << std::hypot(left / 2, right / 2) << 0.0;
        QTest::newRow("wav float stereo mixed to mono")
            << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 2 << 48000 << QStringList{u"-MONO"_s} << 1
            << std::hypot(left / 2, right / 2) << 0.0;
        // Without a channel map the first two channels are left and right; the others go to
        // both sides at -3 dB, and each side is scaled back so that it cannot clip.
        const double side = 1 + 2 * 0.70710678;
        QTest::newRow("wav 16 four channels") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 4 << 44100
                                              << none << 2 << left / side << right / side;
    }

    void decodes()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QStringList, args);
        QFETCH(int, outChannels);
        QFETCH(double, leftRms);
        QFETCH(double, rightRms);

        const QString mpg123 = QStandardPaths::findExecutable(u"mpg123"_s);
        QVERIFY2(!mpg123.isEmpty(), "mpg123 is not installed (scripts/test installs it)");
        // Not a whole number of frames, so the end has to be padded.
        const sf_count_t frames = rate * 3 / 2 + 77;
        const QString source =
            path((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_AIFF ? u"in.aiff"_s : u"in.wav"_s);
        QVERIFY(writeSignal(source, format, channels, rate, frames));
        const Run run = runBladeenc(args + QStringList{source}, m_dir->path());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.code, 0);

        const Decoded decoded = decodeWithMpg123(mpg123, path(u"in.mp3"_s), path(u"out.wav"_s));
        QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
        QCOMPARE(decoded.rate, rate);
        QCOMPARE(decoded.channels, outChannels);
        // LAME puts 576 samples of delay in front and needs 576 more to finish the last
        // granule; without an Info frame to say so, a decoder plays them. Beyond those,
        // only the padding to a whole frame may be added, and nothing may be missing.
        const qint64 excess = decoded.frames - frames - kFrameSamples;
        QVERIFY2(excess >= 0 && excess < kFrameSamples,
                 qPrintable(u"%1 samples decoded from %2"_s.arg(decoded.frames).arg(frames)));
        // LAME's presets turn the level down a little (by about 5% at 128 kbit/s, as in the
        // lame program); a fault in scaling or routing is off by far more.
        const QList<double> expected{leftRms, rightRms};
        for (int c = 0; c < outChannels; ++c) {
            QVERIFY2(std::abs(decoded.rms[c] - expected[c]) <= 0.1 * expected[c],
                     qPrintable(u"channel %1: level %2, expected %3"_s.arg(c)
                                    .arg(decoded.rms[c])
                                    .arg(expected[c])));
        }
    }

    void growsWhileEncoding_data()
    {
        QTest::addColumn<QString>("priority");
        QTest::addColumn<int>("nice");
        QTest::addColumn<int>("policy");

        QTest::newRow("Lowest") << u"Lowest"_s << 10 << int(SCHED_OTHER);
        QTest::newRow("Idle") << u"Idle"_s << 19 << int(SCHED_IDLE);
    }

    void growsWhileEncoding()
    {
        QFETCH(QString, priority);
        QFETCH(int, nice);
        QFETCH(int, policy);

        const int seconds = 90;
        const QString source = path(u"long.wav"_s);
        QVERIFY(writeSignal(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100,
                            sf_count_t(seconds) * 44100, true));
        // As the front end does: create the MP3 empty and watch it through a handle.
        const QString mp3 = path(u"long.mp3"_s);
        QVERIFY(writeBytes(mp3, {}));
        QFile watch(mp3);
        QVERIFY(watch.open(QIODevice::ReadOnly));
        FileStatus before{};
        QCOMPARE(::fstat(watch.handle(), &before), 0);

        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        process.start(bladeencPath(), {u"-QUIT"_s, u"-128"_s, u"-PRIO="_s + priority, source});
        QVERIFY(process.waitForStarted(10000));
        QList<qint64> sizes;
        int seenNice = INT_MIN;
        int seenPolicy = -1;
        QElapsedTimer clock;
        clock.start();
        while (process.state() != QProcess::NotRunning && !process.waitForFinished(10)) {
            FileStatus now{};
            QCOMPARE(::fstat(watch.handle(), &now), 0);
            sizes << qint64(now.st_size);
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
        QCOMPARE(qint64(after.st_size), QFileInfo(mp3).size());
        qint64 previous = 0;
        QSet<qint64> between;
        for (const qint64 size : sizes) {
            QVERIFY2(size >= previous, "the MP3 shrank while encoding");
            previous = size;
            if (size > 0 && size < after.st_size)
                between.insert(size);
        }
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
        QCOMPARE(qint64(after.st_size), QFileInfo(mp3).size());
        const Mp3Stream stream = parseMp3(readBytes(mp3));
        QVERIFY2(stream.error.isEmpty(), qPrintable(stream.error));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args"); // "@" stands for the source
        QTest::addColumn<Setup>("setup");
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
        QTest::newRow("text file") << QStringList{del, src} << Setup::TextSource
                                   << QStringList{u"is not a WAV or AIFF file"_s} << Mp3After::None;
        QTest::newRow("FLAC file") << QStringList{del, src} << Setup::FlacSource
                                   << QStringList{u"is not a WAV or AIFF file"_s} << Mp3After::None;
        QTest::newRow("22050 Hz") << QStringList{del, src} << Setup::Rate22050
                                  << QStringList{u"unsupported sample rate 22050 Hz"_s}
                                  << Mp3After::None;
        QTest::newRow("bad source keeps an old MP3")
            << QStringList{src} << Setup::ExistingMp3BadInput
            << QStringList{u"unsupported sample rate 22050 Hz"_s} << Mp3After::Unchanged;
        QTest::newRow("MP3 path is a folder")
            << QStringList{del, src} << Setup::Mp3IsFolder
            << QStringList{u"cannot create"_s, u"nothing was written"_s} << Mp3After::Any;
        QTest::newRow("source named .mp3")
            << QStringList{del, src} << Setup::SourceNamedMp3
            << QStringList{u"is the source file itself"_s} << Mp3After::Any;
        QTest::newRow("MP3 linked to the source")
            << QStringList{del, src} << Setup::HardLink
            << QStringList{u"is the source file itself"_s} << Mp3After::Any;
        QTest::newRow("disk full") << QStringList{del, src} << Setup::DiskFull
                                   << QStringList{u"No space left on device"_s} << Mp3After::Any;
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
        switch (setup) {
        case Setup::Plain:
        case Setup::Mp3IsFolder:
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
            QVERIFY(writeBytes(source, "RIFF and WAVE, but only as words\n"));
            break;
        case Setup::FlacSource:
            QVERIFY(writeSignal(source, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 44100, 44100));
            break;
        case Setup::Rate22050:
        case Setup::ExistingMp3BadInput:
            QVERIFY(writeSignal(source, pcm16, 2, 22050, 22050));
            break;
        case Setup::SourceNamedMp3:
            source = mp3;
            QVERIFY(writeSignal(source, pcm16, 2, 44100, 44100));
            break;
        }
        switch (setup) {
        case Setup::Mp3IsFolder:
            QVERIFY(QDir(m_dir->path()).mkdir(u"in.mp3"_s));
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
            QVERIFY(writeBytes(mp3, "an MP3 from before"));
            break;
        default:
            break;
        }
        if (setup == Setup::SizeLimitExisting || setup == Setup::SizeLimitNew) {
            // Writes past 8 KiB fail with EFBIG instead of killing the encoder.
            childSetup = [] {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{8192, 8192};
                setrlimit(RLIMIT_FSIZE, &limit);
            };
        }
        const QFileInfo sourceInfo(source);
        const QByteArray sourceBefore = sourceInfo.isFile() ? readBytes(source) : QByteArray();
        const QByteArray mp3Before = QFileInfo(mp3).isFile() ? readBytes(mp3) : QByteArray();

        QStringList resolved;
        for (const QString &arg : args)
            resolved << (arg == u"@"_s ? source : arg);
        const Run run = runBladeenc(resolved, m_dir->path(), childSetup);
        QVERIFY(run.started);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 255);
        const QString err = QString::fromLocal8Bit(run.err);
        QVERIFY2(err.startsWith(u"bladeenc: "_s) && err.endsWith(u'\n') && err.count(u'\n') == 1,
                 qPrintable(err));
        for (const QString &part : message)
            QVERIFY2(err.contains(part), qPrintable(err));
        QCOMPARE(run.out, QByteArray());

        if (sourceInfo.isFile())
            QVERIFY2(readBytes(source) == sourceBefore, "the source was changed");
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
        QVERIFY(stream.frames.size() >= 38);
    }

    void dashPaths_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("encoded");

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
        QCOMPARE(run.code, encoded ? 0 : 255);
        QCOMPARE(QFileInfo::exists(path(u"-x.mp3"_s)), encoded);
        QVERIFY(QFileInfo::exists(path(u"-x.wav"_s)));
    }

    void priorityThatCannotBeRaised()
    {
        const QString source = path(u"in.wav"_s);
        QVERIFY(writeSignal(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 44100));
        std::function<void()> childSetup;
        if (::geteuid() == 0) {
            // Root may raise its priority; run as nobody, who may not.
            QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0777), 0);
            childSetup = [] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(97);
            };
        }
        const Run run = runBladeenc({u"-PRIO=Highest"_s, source}, m_dir->path(), childSetup);
        if (run.code == 97)
            QSKIP("cannot switch to an unprivileged user");
        QCOMPARE(run.code, 0);
        QCOMPARE(QString::fromLocal8Bit(run.err),
                 u"bladeenc: cannot raise the priority to Highest (Permission denied); "
                 "encoding at the inherited priority\n"_s);
        QVERIFY(parseMp3(readBytes(path(u"in.mp3"_s))).error.isEmpty());
    }

    void versionMarker()
    {
        const QByteArray binary = readBytes(bladeencPath());
        const qsizetype at = binary.indexOf("MP3 Encoder v");
        QVERIFY(at >= 0);
        const QString version = QString::fromLatin1(binary.mid(at + 13, 4));
        QVERIFY2(QRegularExpression(u"^\\d\\.\\d\\d$"_s).match(version).hasMatch(),
                 qPrintable(version));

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
        const QRegularExpressionMatch original =
            QRegularExpression(u"^  -ORIGINAL .*$"_s, QRegularExpression::MultilineOption)
                .match(help);
        QVERIFY2(original.hasMatch() && !original.captured().contains(u"default"_s),
                 qPrintable(help));
    }
};

QTEST_GUILESS_MAIN(BladeencTest)
#include "test_bladeenc.moc"
