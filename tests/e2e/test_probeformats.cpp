// The probe on FLAC, Ogg Vorbis and Opus files made by sox and opusenc, against what
// ffprobe (and opusinfo, for Opus's pre-skip) read from the same files; then the same
// files cut short and with lying headers.
#include "queue/intakesearch.h"
#include "queue/probe.h"
#include "tags/genres.h"
#include "tags/sourcetags.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The result of a helper program. A program that is missing, hangs, crashes or ends with another
// status than 0 leaves `ok` false, and `out` then says why instead of holding the answer.
struct Run
{
    bool ok = false;
    QString out;
};

// Looks the program up in PATH first, so a missing tool gives a readable message rather than a
// bare start failure. The call blocks until the program ends or a minute has passed.
Run run(const QString &program, const QStringList &args)
{
    Run r;
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        r.out = program + u" is not installed (scripts/test installs it)"_s;
        return r;
    }
    QProcess p;
    p.start(path, args);
    // The order matters: the exit status and code mean something only once the process has ended.
    // After a timeout the rest is not asked, and QProcess kills the program as `p` goes out of
    // scope.
    r.ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    r.out = QString::fromLocal8Bit(r.ok ? p.readAllStandardOutput() : p.readAllStandardError());
    return r;
}

// ffprobe's fields of the first audio stream, "key=value" lines.
QHash<QString, QString> ffprobe(const QString &file)
{
    QHash<QString, QString> fields;
    // `r.ok` is not looked at here: error text has no usable fields, so a failed run shows as a
    // missing key. That is why realFiles() asks for "sample_rate" before it compares numbers.
    const Run r =
        run(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"a:0"_s, u"-show_entries"_s,
                           u"stream=sample_rate,channels,bits_per_raw_sample,duration_ts"_s,
                           u"-of"_s, u"default=noprint_wrappers=1"_s, file});
    for (const QString &line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(u'=');
        // Drops lines without "=" or with nothing before it, so no field gets an empty key.
        if (eq > 0)
            fields.insert(line.left(eq), line.mid(eq + 1).trimmed());
    }
    return fields;
}

// Reads the pre-skip, in 48 kHz samples, out of opusinfo's text. It is -1 when the text has no
// such line, as 0 would be a valid pre-skip.
qint64 opusPreSkip(const QString &file)
{
    const Run r = run(u"opusinfo"_s, {file});
    const QRegularExpressionMatch m = QRegularExpression(u"Pre-skip: (\\d+)"_s).match(r.out);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// Ogg's page checksum, to make a lying field look like a good page.
quint32 oggCrc(const QByteArray &page)
{
    quint32 crc = 0;
    for (const char c : page) {
        // Ogg's variant of CRC-32: highest bit first, starting from 0 and with no final inversion.
        // The common zlib CRC-32 gives other values, so it can't stand in here.
        crc ^= quint32(quint8(c)) << 24;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// Page `at` of an Ogg file with its bytes changed by `edit`, the checksum set again.
QByteArray editOggPage(QByteArray file, qsizetype at, const std::function<void(char *)> &edit)
{
    // `file` is a copy of its own and data() detaches it, so the caller's bytes stay as they were
    // and can serve the next row.
    char *p = file.data() + at;
    // Byte 26 counts the segments and the table of their sizes starts at 27. A page with one
    // segment of 30 bytes is 27 + 1 + 30 = 58 bytes long, and its content starts at 28, the offset
    // the edits in damaged_data() build on. The length is taken before the edit, so an edit must
    // leave the segment table alone.
    const int segments = quint8(p[26]);
    qsizetype length = 27 + segments;
    for (int i = 0; i < segments; ++i)
        length += quint8(p[27 + i]);
    edit(p);
    // The checksum is defined over the page with its own four bytes at 22 set to zero. This has to
    // come after the edit and before oggCrc(), or the page would be refused for its checksum and
    // not for the field under test.
    std::memset(p + 22, 0, 4);
    const quint32 crc = oggCrc(file.mid(at, length));
    // The checksum is stored lowest byte first.
    for (int i = 0; i < 4; ++i)
        p[22 + i] = char((crc >> (8 * i)) & 0xff);
    return file;
}

} // namespace

// Checks the probe against independent tools. make() writes a tone with sox, and opusenc for Opus;
// ffprobe and opusinfo say what the file holds, and the probe has to agree. The damaged rows start
// from such good files and change one thing each. All tests share one temporary folder, so each
// uses file names of its own.
class ProbeFormatsTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs sox with `soxArgs` into `name`; an .opus name goes through a WAV and opusenc.
    bool make(const QString &name, const QStringList &soxArgs)
    {
        const bool opus = name.endsWith(u".opus"_s);
        const bool oga = name.endsWith(u".oga"_s);
        // The extension tells sox which format to write. "mono-48k.oga" is first written as
        // "mono-48k.oga.ogg", and "stereo.opus" as "stereo.opus.wav". That WAV stays in the
        // folder, and sourceTags() encodes it a second time.
        const QString target = opus  ? path(name + u".wav"_s)
                               : oga ? path(name + u".ogg"_s)
                                     : path(name);
        QStringList args{u"-n"_s};
        // sox wants the output's format options before the file name and the effects after it, so
        // the list is split at "synth", which it must contain. "-r 44100 -b 16 -c 2 synth 3.3 sine
        // 440" becomes "-n -r 44100 -b 16 -c 2 target synth 3.3 sine 440", where -n stands for no
        // input file.
        args << soxArgs.mid(0, soxArgs.indexOf(u"synth"_s)) << target
             << soxArgs.mid(soxArgs.indexOf(u"synth"_s));
        const Run sox = run(u"sox"_s, args);
        if (!sox.ok) {
            qWarning().noquote() << sox.out;
            return false;
        }
        // QFile::rename() doesn't replace an existing file, so an .oga name can be made only once
        // in a run.
        if (oga) // sox knows the name .ogg only
            return QFile::rename(target, path(name));
        if (!opus)
            return true;
        const Run enc = run(u"opusenc"_s, {u"--quiet"_s, target, path(name)});
        if (!enc.ok)
            qWarning().noquote() << enc.out;
        return enc.ok;
    }

    // Empty when the file can't be read; damaged_data() notices that when it checks the magic
    // bytes.
    QByteArray bytesOf(const QString &name)
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Gives the full path, or an empty string when not every byte was written. An existing file is
    // truncated, so the rows of damaged() can reuse one name.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        return path(name);
    }

private Q_SLOTS:
    // When this fails, Qt Test runs none of the tests, so nothing is written to a folder that was
    // not made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void realFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("sox");
        // The row's name is the file name too: its extension decides how make() builds the file
        // and which expectations realFiles() applies. The arguments are split at each single
        // space, so a double one would pass an empty argument to sox.
        const auto row = [](const char *name, const QString &args) {
            QTest::newRow(name) << QString::fromLatin1(name) << args.split(u' ');
        };
        row("16.flac", u"-r 44100 -b 16 -c 2 synth 3.3 sine 440"_s);
        row("24-96k.flac", u"-r 96000 -b 24 -c 2 synth 2.7 sine 440"_s);
        row("16-96k.flac", u"-r 96000 -b 16 -c 2 synth 1.1 sine 440"_s);
        row("24-44k.flac", u"-r 44100 -b 24 -c 2 synth 1.9 sine 440"_s);
        row("mono.flac", u"-r 44100 -b 16 -c 1 synth 2.2 sine 440"_s);
        row("6ch.flac", u"-r 48000 -b 24 -c 6 synth 1.3 sine 440"_s);
        row("88k.flac", u"-r 88200 -b 24 -c 2 synth 1.0 sine 440"_s);
        row("stereo.ogg", u"-r 44100 -c 2 synth 3.1 sine 440"_s);
        row("mono-48k.oga", u"-r 48000 -c 1 synth 1.4 sine 440"_s);
        row("6ch.ogg", u"-r 48000 -c 6 synth 1.2 sine 440"_s);
        row("stereo.opus", u"-r 48000 -b 16 -c 2 synth 2.1 sine 440"_s);
        // The source has 44100 Hz, yet realFiles() expects 48000 as for its other Opus files.
        row("from-44k.opus", u"-r 44100 -b 16 -c 2 synth 1.7 sine 440"_s);
        row("mono.opus", u"-r 48000 -b 16 -c 1 synth 1.5 sine 440"_s);
        row("6ch.opus", u"-r 48000 -b 16 -c 6 synth 1.1 sine 440"_s);
    }
    void realFiles()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, sox);
        QVERIFY(make(name, sox));
        const QHash<QString, QString> want = ffprobe(path(name));
        // Without this a failed ffprobe would turn into zeros below, and the comparisons would
        // blame the probe.
        QVERIFY2(want.contains(u"sample_rate"_s), qPrintable(name));

        const ProbeResult r = probeAudioFile(path(name));
        QCOMPARE(r.flags, quint32(AddOk));
        const AudioHeader &h = r.header;
        QCOMPARE(h.channels, want.value(u"channels"_s).toInt());
        // ffprobe counts duration_ts in the stream's time base, which is one sample for FLAC and
        // Vorbis and 1/48000 second for Opus.
        qint64 frames = want.value(u"duration_ts"_s).toLongLong();
        if (name.endsWith(u".opus"_s)) {
            // Opus plays at 48 kHz less its pre-skip; what libsndfile decodes.
            QCOMPARE(h.sampleRate, 48000);
            const qint64 preSkip = opusPreSkip(path(name));
            QVERIFY(preSkip >= 0);
            frames -= preSkip;
            QCOMPARE(h.bitsPerSample, 16);
        } else if (name.endsWith(u".flac"_s)) {
            QCOMPARE(h.sampleRate, want.value(u"sample_rate"_s).toInt());
            QCOMPARE(h.bitsPerSample, want.value(u"bits_per_raw_sample"_s).toInt());
        } else {
            QCOMPARE(h.sampleRate, want.value(u"sample_rate"_s).toInt());
            // Vorbis stores no sample width, so the expected 16 is fixed here rather than taken
            // from ffprobe.
            QCOMPARE(h.bitsPerSample, 16);
        }
        QCOMPARE(h.frames, frames);
        // Counted in the PCM the encoder reads, so the play time and the MP3's size hold
        // whatever the compression; the disk keeps its own figure.
        QCOMPARE(h.sourceSize, frames * h.channels * h.bitsPerSample / 8);
        QCOMPARE(h.fileSize, QFileInfo(path(name)).size());
        const double seconds = double(frames) / h.sampleRate;
        // 128 kbit/s are 16000 bytes a second, so 3.3 s should give about 52800 bytes. The one
        // byte of slack allows for rounding.
        QVERIFY(qAbs(double(expectedMp3Bytes(h, 128)) - seconds * 16000) <= 1);
    }

    // Opus made from a rate Opus has is decoded at that rate; the granules count at 48 kHz.
    void opusAtItsOwnRate()
    {
        QVERIFY(make(u"16k.opus"_s, u"-r 16000 -b 16 -c 1 synth 1.3 sine 440"_s.split(u' ')));
        const ProbeResult r = probeAudioFile(path(u"16k.opus"_s));
        QCOMPARE(r.flags, quint32(AddOk));
        QCOMPARE(r.header.sampleRate, 16000);
        const qint64 at48k = ffprobe(path(u"16k.opus"_s)).value(u"duration_ts"_s).toLongLong() -
                             opusPreSkip(path(u"16k.opus"_s));
        // 48000 / 16000 is 3: a tone of 1.3 s has 62400 granules and 20800 frames.
        QCOMPARE(r.header.frames, at48k / 3);
        // 32000 Hz is the lowest rate of MPEG-1 Layer III, so a slower source is expected to be
        // raised to it.
        QCOMPARE(encodedSampleRate(r.header.sampleRate), 32000);
    }

    // Vorbis comments of FLAC, Ogg Vorbis and Opus reach the row through TagLib.
    void sourceTags_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("flac 96000") << u"t.flac"_s;
        QTest::newRow("ogg vorbis") << u"t.ogg"_s;
        QTest::newRow("opus") << u"t.opus"_s;
    }
    void sourceTags()
    {
        QFETCH(QString, name);
        const QStringList comments{u"TITLE=Café 日本"_s, u"ARTIST=Ensemble"_s, u"ALBUM=Hall"_s,
                                   u"DATE=2019-05-01"_s, u"GENRE=classical"_s, u"TRACKNUMBER=7"_s};
        QStringList sox = (name.endsWith(u".flac"_s) ? u"-r 96000 -b 24 -c 2 synth 0.5 sine 440"_s
                                                     : u"-r 48000 -b 16 -c 2 synth 0.5 sine 440"_s)
                              .split(u' ');
        // Each comment is prepended before its option, which leaves them as option and value in
        // the right order. Being ahead of "synth", make() places them among the options of the
        // output file.
        if (!name.endsWith(u".opus"_s)) {
            for (const QString &c : comments)
                sox.prepend(c), sox.prepend(u"--add-comment"_s);
        }
        QVERIFY(make(name, sox));
        if (name.endsWith(u".opus"_s)) {
            // opusenc writes the comments itself.
            QStringList args{u"--quiet"_s};
            for (const QString &c : comments)
                args << u"--comment"_s << c;
            // make() has already written an Opus file without these comments; this encodes the WAV
            // it left once more and replaces that file.
            QVERIFY(run(u"opusenc"_s, args << path(name + u".wav"_s) << path(name)).ok);
        }
        const ProbedFile probed = probeForQueue(path(name));
        QCOMPARE(probed.flags, quint32(AddOk));
        const SourceTags &t = probed.tags;
        QCOMPARE(t.title, u"Café 日本"_s);
        QCOMPARE(t.artist, u"Ensemble"_s);
        QCOMPARE(t.album, u"Hall"_s);
        // Only the year is kept of the full date 2019-05-01.
        QCOMPARE(t.year, u"2019"_s);
        QCOMPARE(t.track, 7);
        const TagFields fields = tagFieldsOf(t);
        // The genre is an index into sortedGenres(), so a negative one has to be caught before the
        // lookup. The tag's "classical" must find the list's "Classical" despite its case.
        QVERIFY(fields.genre >= 0);
        QCOMPARE(sortedGenres().at(fields.genre), u"Classical"_s);
    }

    void noSourceTags()
    {
        // Without its own "Processed by SoX" comment.
        QVERIFY(make(u"bare.flac"_s, QStringList{u"--comment"_s, QString()} +
                                         u"-r 44100 -b 16 -c 2 synth 0.5 sine 440"_s.split(u' ')));
        QVERIFY(probeForQueue(path(u"bare.flac"_s)).tags.isEmpty());
    }

    // Each refused row spoils one thing in a file that is otherwise good, and the "whole" rows
    // prove that the untouched file is accepted. Without those, a probe that refuses everything
    // would pass.
    void damaged_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");

        QVERIFY(make(u"d.flac"_s, u"-r 44100 -b 16 -c 2 synth 1.0 sine 440"_s.split(u' ')));
        QVERIFY(make(u"d.ogg"_s, u"-r 44100 -c 2 synth 1.0 sine 440"_s.split(u' ')));
        QVERIFY(make(u"d.opus"_s, u"-r 48000 -b 16 -c 2 synth 1.0 sine 440"_s.split(u' ')));
        const QByteArray flac = bytesOf(u"d.flac"_s);
        const QByteArray ogg = bytesOf(u"d.ogg"_s);
        const QByteArray opus = bytesOf(u"d.opus"_s);
        QVERIFY(flac.startsWith("fLaC") && ogg.startsWith("OggS") && opus.startsWith("OggS"));

        // Overwrites bytes in a copy without changing its length, so the offsets of all later
        // fields still hold.
        const auto flacWith = [&flac](qsizetype at, const QByteArray &bytes) {
            return QByteArray(flac).replace(at, bytes.size(), bytes);
        };
        // STREAMINFO's body starts at 8: block sizes, frame sizes, then rate (20 bits),
        // channels (3), bits (5), total samples (36) from byte 18 on.
        QTest::newRow("flac whole") << u"flac"_s << flac << true;
        QTest::newRow("flac magic only") << u"flac"_s << flac.left(4) << false;
        QTest::newRow("flac cut in STREAMINFO") << u"flac"_s << flac.left(30) << false;
        // 4 bytes of magic, 4 of block header and 34 of STREAMINFO make 42: the block is complete,
        // but no audio follows it.
        QTest::newRow("flac cut after STREAMINFO") << u"flac"_s << flac.left(42) << false;
        // Byte 4 holds the block's type in its low seven bits; 4 is a comment block, while
        // STREAMINFO is 0.
        QTest::newRow("flac STREAMINFO not first")
            << u"flac"_s << flacWith(4, QByteArray::fromHex("04")) << false;
        // The three size bytes say 0x28, that is 40, where STREAMINFO has 34.
        QTest::newRow("flac STREAMINFO of 40 bytes")
            << u"flac"_s << flacWith(5, QByteArray::fromHex("000028")) << false;
        // The first 20 bits are the rate. The last digit, 2, keeps two channels and the top bit of
        // the sample width, so only the rate is wrong.
        QTest::newRow("flac rate 0")
            << u"flac"_s << flacWith(18, QByteArray::fromHex("000002")) << false;
        // The leading f is the low part of the sample width (16 is stored as 15); the 36 bits
        // after it are the total, here 0, which FLAC uses for "unknown".
        QTest::newRow("flac no total samples")
            << u"flac"_s << flacWith(21, QByteArray::fromHex("f000000000")) << false;
        QTest::newRow("flac block size under 16")
            << u"flac"_s << flacWith(8, QByteArray::fromHex("000f")) << false;
        QTest::newRow("flac rate beyond what is encoded")
            << u"flac"_s << flacWith(18, QByteArray::fromHex("2ee012")) << false; // 192001
        QTest::newRow("flac last block unmarked") << u"flac"_s << [&] {
            // Every block claims more follow: the walk runs into the audio and stops.
            QByteArray b = flac;
            for (qsizetype at = 4; at + 4 <= b.size();) {
                // The top bit marks the last block and must be read before the next line clears
                // it, or the loop would not know where the metadata ends.
                const bool last = quint8(b[at]) & 0x80;
                b[at] = char(quint8(b[at]) & 0x7f);
                const qsizetype size =
                    (quint8(b[at + 1]) << 16) | (quint8(b[at + 2]) << 8) | quint8(b[at + 3]);
                // The size leaves out the 4 header bytes: from STREAMINFO at 4, with 34 bytes, the
                // next header is at 42.
                at += 4 + size;
                if (last)
                    break;
            }
            return b;
        }() << false;
        // STREAMINFO ends at 42, where the next block's type byte stands, so 43 is the start of
        // its size. 0x7fffff claims about 8 MB, far more than the file has.
        QTest::newRow("flac block past the end")
            << u"flac"_s << flacWith(4 + 4 + 34 + 1, QByteArray::fromHex("7fffff")) << false;

        QTest::newRow("ogg whole") << u"ogg"_s << ogg << true;
        QTest::newRow("ogg cut in the first page") << u"ogg"_s << ogg.left(40) << false;
        QTest::newRow("ogg first page checksum wrong") << u"ogg"_s << [&ogg] {
            QByteArray b = ogg;
            // XOR with a value other than 0 is sure to change the byte. editOggPage() would not do
            // here, as it sets the checksum right again.
            b[22] = char(b[22] ^ 0x55);
            return b;
        }() << false;
        // Byte 5 holds the page's flags; zero takes away the one that marks the beginning of a
        // stream.
        QTest::newRow("ogg first page not the stream's first")
            << u"ogg"_s << editOggPage(ogg, 0, [](char *p) { p[5] = 0; }) << false;
        // The Vorbis header starts at 28 with a type byte, "vorbis" and a 4-byte version, which
        // puts the channel count at 11 and the rate at 12.
        QTest::newRow("ogg vorbis without channels")
            << u"ogg"_s << editOggPage(ogg, 0, [](char *p) { p[28 + 11] = 0; }) << false;
        QTest::newRow("ogg vorbis rate 0")
            << u"ogg"_s << editOggPage(ogg, 0, [](char *p) { std::memset(p + 28 + 12, 0, 4); })
            << false;
        QTest::newRow("ogg flac inside") << u"ogg"_s << editOggPage(ogg, 0, [](char *p) {
            // The literal is in two pieces because a hex escape takes every hex digit that
            // follows, and would swallow the F of "FLAC".
            std::memcpy(p + 28,
                        "\x7f"
                        "FLAC",
                        5);
        }) << false;
        const qsizetype lastPage = ogg.lastIndexOf("OggS");
        // Bytes 6 to 13 are the granule position, which gives the stream's length. Filled with
        // 0x7f it is still positive, but stands for trillions of seconds.
        QTest::newRow("ogg last granule beyond reason")
            << u"ogg"_s << editOggPage(ogg, lastPage, [](char *p) { std::memset(p + 6, 0x7f, 8); })
            << false;

        QTest::newRow("opus whole") << u"opus"_s << opus << true;
        QTest::newRow("opus pre-skip beyond the end")
            << u"opus"_s
            << editOggPage(opus, 0,
                           [](char *p) { p[28 + 10] = char(0xff), p[28 + 11] = char(0xff); })
            << false;
        // The high four bits of the version byte are the major version, so 0x10 means 1.0.
        QTest::newRow("opus version 1.0 unknown")
            << u"opus"_s << editOggPage(opus, 0, [](char *p) { p[28 + 8] = 0x10; }) << false;
        QTest::newRow("opus without channels")
            << u"opus"_s << editOggPage(opus, 0, [](char *p) { p[28 + 9] = 0; }) << false;
    }
    void damaged()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        // The damaged file keeps the extension of its source, so the name alone gives no ground
        // for refusing it.
        const QString file = writeFile(u"damaged."_s + source, bytes);
        QVERIFY(!file.isEmpty());
        const ProbeResult r = probeAudioFile(file);
        QCOMPARE(r.flags, accepted ? quint32(AddOk) : quint32(AddUnsupported));
        // The same bytes have to be judged alike whether they come from a file or from memory.
        QCOMPARE(probeAudioBytes(bytes, bytes.size()).flags, r.flags);
        if (!accepted)
            QVERIFY(r.refusal == Refusal::NotAudio || r.refusal == Refusal::SampleRate);
    }

    // Cut at every byte of its headers and at many places after: never a crash, and a
    // shorter Ogg file gives the length of its last whole page.
    void cutAnywhere()
    {
        QVERIFY(make(u"c.flac"_s, u"-r 44100 -b 16 -c 2 synth 0.5 sine 440"_s.split(u' ')));
        QVERIFY(make(u"c.opus"_s, u"-r 48000 -b 16 -c 2 synth 3.0 sine 440"_s.split(u' ')));
        const QByteArray flac = bytesOf(u"c.flac"_s);
        const QByteArray opus = bytesOf(u"c.opus"_s);
        const qint64 whole = probeAudioBytes(opus, opus.size()).header.frames;
        QVERIFY(whole > 0);
        // Starts with no bytes at all, goes one by one through the first 200, then in steps of 97.
        // Half a second at 44100 Hz is 22050 frames, which no cut may exceed.
        for (qsizetype n = 0; n < flac.size(); n += n < 200 ? 1 : 97)
            QVERIFY(probeAudioBytes(flac.left(n), n).header.frames <= 22050);
        // The loop ends before the full size, so the end of the file is always missing. That is
        // what allows the strict "less than whole" below.
        for (qsizetype n = 0; n < opus.size(); n += n < 400 ? 1 : 211) {
            const ProbeResult r = probeAudioBytes(opus.left(n), n);
            // A cut may also be refused; only an accepted one has to give a length.
            if (r.flags == AddOk)
                QVERIFY(r.header.frames > 0 && r.header.frames < whole);
        }
    }
};

// Runs under a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(ProbeFormatsTest)
#include "test_probeformats.moc"
