/*
 * Checks the functions that turn encoder counters into numbers and display text: durations,
 * rounding, switches, output paths and the progress sample. A slot ending in _data fills a table,
 * and QTest then runs the slot of the same name once per row, with QTEST comparing a result
 * against the named column. The progress tests build their input through cdTick, change the fields
 * under test and pass it to progressSample. No state passes from one test to the next, so they can
 * run alone or in any order.
 */
#include "encode/encoderargs.h"
#include "encode/mp3path.h"
#include "encode/progresssample.h"
#include "space/numbers.h"
#include "space/textformats.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The limits at which rounding is expected to stop, instead of wrapping round, when a value does
// not fit.
constexpr qint32 int32Max = std::numeric_limits<qint32>::max();
constexpr qint32 int32Min = std::numeric_limits<qint32>::min();

// 44100 Hz, 16 bits, stereo at 128 kbit/s: each MP3 byte stands for 11.025 source
// bytes.
TickInput cdTick(qint64 mp3Size, qint64 sourceSize)
{
    // The ratio comes from 44100 x 2 x 16 = 1411200 bit/s of source against 128000 bit/s of MP3.
    // Fields not set here keep the defaults of TickInput, so a test sets the elapsed times it
    // depends on.
    TickInput in;
    in.mp3Size = mp3Size;
    in.sourceSize = sourceSize;
    in.bitrate = 128;
    in.channels = 2;
    in.bitsPerSample = 16;
    in.sampleRate = 44100;
    // 80 s is the true playing time only of a 14112000 byte source, at 176400 bytes a second. The
    // speed results use this field and do not derive it from the size.
    in.duration = 80;
    // The batch is taken to be this one file. A test with more files, or none, has to overwrite
    // the total.
    in.batchSourceBytes = static_cast<long double>(sourceSize);
    return in;
}

} // namespace

class ProgressTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondsToHms_data()
    {
        QTest::addColumn<qint32>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << u"00:00:00"_s;
        QTest::newRow("59") << 59 << u"00:00:59"_s;
        QTest::newRow("60") << 60 << u"00:01:00"_s;
        QTest::newRow("3725") << 3725 << u"01:02:05"_s;
        QTest::newRow("359999") << 359999 << u"99:59:59"_s;
        QTest::newRow("360000 hours unlimited") << 360000 << u"100:00:00"_s;
        // The sign lands in the seconds field, and "-1" already fills its two places, so no zero
        // is put in front.
        QTest::newRow("-1 keeps the sign") << -1 << u"00:00:-1"_s;
        // 2147483647 s is 596523 x 3600 + 847, and 847 s is 14:07. The hours field grows as
        // needed; two digits are its least width, not its limit.
        QTest::newRow("largest") << int32Max << u"596523:14:07"_s;
    }
    void secondsToHms()
    {
        QFETCH(qint32, seconds);
        QTEST(SecondsToHms(seconds), "text");
    }

    void roundTo32_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint32>("rounded");
        // Ties go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2. Rounding half away
        // from zero would give 1 and 3 for the first and last.
        QTest::newRow("half to even down") << 0.5 << 0;
        QTest::newRow("half to even up") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("above 32 bits") << 1e12 << int32Max;
        QTest::newRow("below 32 bits") << -1e12 << int32Min;
        // Infinity saturates like any value that is too large, but NaN has no nearest limit and
        // becomes 0.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << int32Max;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void roundTo32()
    {
        QFETCH(double, value);
        // The leading :: is needed because this slot has the same name as the free function and
        // would hide it inside the class.
        QTEST(::roundTo32(value), "rounded");
    }

    void completion_data()
    {
        QTest::addColumn<qint32>("elapsedMs");
        QTest::addColumn<qint32>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("under half a second") << 499 << 0 << u"Completed in 00:00:00"_s;
        // In 80 bits 0.001 lies a little under a thousandth, so 1500 ms is just
        // under 1.5 s; 2500 ms comes out as exactly 2.5 and goes to even.
        QTest::newRow("1500 ms") << 1500 << 1 << u"Completed in 00:00:01"_s;
        QTest::newRow("2500 ms") << 2500 << 2 << u"Completed in 00:00:02"_s;
        QTest::newRow("1501 ms") << 1501 << 2 << u"Completed in 00:00:02"_s;
        QTest::newRow("an hour and more") << 3725000 << 3725 << u"Completed in 01:02:05"_s;
    }
    void completion()
    {
        QFETCH(qint32, elapsedMs);
        QFETCH(qint32, seconds);
        QCOMPARE(completionSeconds(elapsedMs), seconds);
        // The text is built from the rounded seconds, not from the milliseconds, so both checks
        // have to agree on the same rounding.
        QTEST(completedText(completionSeconds(elapsedMs)), "text");
    }

    void arguments_data()
    {
        QTest::addColumn<qint32>("bitrate");
        QTest::addColumn<qint32>("priority");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");

        // The expected order is fixed: -QUIT, the attributes, the bit rate, the priority and the
        // path last. Only the one-line form puts quotes round the path; in the list the blank in
        // the name needs none.
        QTest::newRow("checksums and original")
            << 128 << 2 << u"CRC ORIGINAL"_s << u"/home/ann/Music/Take 1.wav"_s
            << QStringList{u"-QUIT"_s, u"-CRC"_s,        u"-ORIGINAL"_s,
                           u"-128"_s,  u"-PRIO=Lower"_s, u"/home/ann/Music/Take 1.wav"_s}
            << u"-QUIT -CRC -ORIGINAL -128 -PRIO=Lower \"/home/ann/Music/Take 1.wav\""_s;
        QTest::newRow("no attribute")
            << 320 << 5 << QString() << u"/d/a.wav"_s
            << QStringList{u"-QUIT"_s, u"-320"_s, u"-PRIO=Highest"_s, u"/d/a.wav"_s}
            << u"-QUIT -320 -PRIO=Highest \"/d/a.wav\""_s;
        QTest::newRow("every attribute in order")
            << 64 << 0 << u"CRC MONO DELETE PRIVATE COPY COPYRIGHT ORIGINAL"_s << u"/a.aiff"_s
            << QStringList{u"-QUIT"_s,    u"-CRC"_s,       u"-MONO"_s,      u"-DELETE"_s,
                           u"-PRIVATE"_s, u"-COPY"_s,      u"-COPYRIGHT"_s, u"-ORIGINAL"_s,
                           u"-64"_s,      u"-PRIO=Idle"_s, u"/a.aiff"_s}
            << u"-QUIT -CRC -MONO -DELETE -PRIVATE -COPY -COPYRIGHT -ORIGINAL -64 -PRIO=Idle "
               "\"/a.aiff\""_s;
        // A bare name starting with a dash would read as another switch, so "./" goes in front. It
        // still names the same file.
        QTest::newRow("path like a switch")
            << 128 << 3 << QString() << u"-x.wav"_s
            << QStringList{u"-QUIT"_s, u"-128"_s, u"-PRIO=Normal"_s, u"./-x.wav"_s}
            << u"-QUIT -128 -PRIO=Normal \"./-x.wav\""_s;
        // Priorities outside the table, here 9 and -1, fall back to Normal, the same word that
        // priority 3 gives.
        QTest::newRow("priority beyond the table")
            << 128 << 9 << QString() << u"/a.wav"_s
            << QStringList{u"-QUIT"_s, u"-128"_s, u"-PRIO=Normal"_s, u"/a.wav"_s}
            << u"-QUIT -128 -PRIO=Normal \"/a.wav\""_s;
        QTest::newRow("negative priority")
            << 128 << -1 << QString() << u"/a.wav"_s
            << QStringList{u"-QUIT"_s, u"-128"_s, u"-PRIO=Normal"_s, u"/a.wav"_s}
            << u"-QUIT -128 -PRIO=Normal \"/a.wav\""_s;
    }
    void arguments()
    {
        QFETCH(qint32, bitrate);
        QFETCH(qint32, priority);
        QFETCH(QString, attributes);
        QFETCH(QString, path);
        const QStringList set = attributes.split(u' ', Qt::SkipEmptyParts);
        TFileData file;
        file.Bitrate = bitrate;
        file.Priority = priority;
        file.Path = path;
        file.Checksums = set.contains(u"CRC"_s);
        file.Mono = set.contains(u"MONO"_s);
        file.DeleteSource = set.contains(u"DELETE"_s);
        file.PrivateBit = set.contains(u"PRIVATE"_s);
        file.CopyBit = set.contains(u"COPY"_s);
        file.CopyrightBit = set.contains(u"COPYRIGHT"_s);
        file.OriginalBit = set.contains(u"ORIGINAL"_s);
        QTEST(encoderArguments(file), "arguments");
        QTEST(encoderArgumentString(file), "line");
    }

    void paths_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("mp3");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("target");
        QTest::newRow("last dot only")
            << u"/m/a.b.wav"_s << u"/m/a.b.mp3"_s << u"/out"_s << u"/out/a.b.mp3"_s;
        // Only a dot after the last slash starts an extension. Cutting at the last dot of the
        // whole path would turn /x.y/track into /x.mp3. The folder's closing slash is not doubled
        // in the target.
        QTest::newRow("dot in the folder only")
            << u"/x.y/track"_s << u"/x.y/track.mp3"_s << u"/out/"_s << u"/out/track.mp3"_s;
        QTest::newRow("blank in the name")
            << u"/m/Take 1.aiff"_s << u"/m/Take 1.mp3"_s << u"/"_s << u"/Take 1.mp3"_s;
        // An empty folder gives an empty target, not a path relative to the current directory.
        QTest::newRow("trailing dot") << u"/m/a."_s << u"/m/a.mp3"_s << QString() << QString();
        QTest::newRow("bare name") << u"a.wav"_s << u"a.mp3"_s << u"/out"_s << u"/out/a.mp3"_s;
    }
    void paths()
    {
        QFETCH(QString, source);
        QFETCH(QString, folder);
        QTEST(mp3PathFor(source), "mp3");
        QTEST(targetPathFor(folder, mp3PathFor(source)), "target");
    }

    void encodedBytes_data()
    {
        QTest::addColumn<qint64>("mp3Size");
        QTest::addColumn<qint32>("bitrate");
        QTest::addColumn<qint64>("encodedBytes");
        // The casts are needed because QTest wants each value to have exactly the type of its
        // column, and a plain 0 is an int.
        QTest::newRow("nothing yet") << qint64(0) << 128 << qint64(0);
        // Round(160000 x 0.001 / 128 x 1411200)
        QTest::newRow("160000 at 128") << qint64(160000) << 128 << qint64(1764000);
        // 400000 x 0.001 / 320 x 1411200 = 1.25 x 1411200, so a higher bit rate reaches the same
        // source position with more MP3 bytes.
        QTest::newRow("400000 at 320") << qint64(400000) << 320 << qint64(1764000);
        // Beyond 2 GiB of source the count must not stop at 32 bits.
        QTest::newRow("3.3 GB source") << qint64(300000000) << 128 << qint64(3307500000);
        // A bit rate of 0 would divide by zero; the count is expected to be 0 instead.
        QTest::newRow("no bit rate") << qint64(160000) << 0 << qint64(0);
    }
    void encodedBytes()
    {
        QFETCH(qint64, mp3Size);
        QFETCH(qint32, bitrate);
        TickInput in = cdTick(mp3Size, 4000000000);
        in.bitrate = bitrate;
        QTEST(progressSample(in).encodedBytes, "encodedBytes");
    }

    void percent_data()
    {
        QTest::addColumn<qint64>("mp3Size");
        QTest::addColumn<qint64>("sourceSize");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("picture");
        // 160000 MP3 bytes stand for 1764000 source bytes.
        QTest::newRow("12.5 to even")
            << qint64(160000) << qint64(14112000) << u"12% completed"_s << 0;
        // 24000 x 11.025 = 264600 source bytes, and 264600 / 1960000 = 13.5 %.
        QTest::newRow("13.5 up") << qint64(24000) << qint64(1960000) << u"14% completed"_s << 0;
        QTest::newRow("37.5 up to even")
            << qint64(160000) << qint64(4704000) << u"38% completed"_s << 1;
        // The text rounds to 25 %, yet the picture stays 0: the quarter is taken from the
        // unrounded share, so it changes only once 25 % is really reached.
        QTest::newRow("24.99") << qint64(160000) << qint64(7058824) << u"25% completed"_s << 0;
        QTest::newRow("25") << qint64(160000) << qint64(7056000) << u"25% completed"_s << 1;
        QTest::newRow("50") << qint64(160000) << qint64(3528000) << u"50% completed"_s << 2;
        QTest::newRow("75") << qint64(160000) << qint64(2352000) << u"75% completed"_s << 3;
        QTest::newRow("100") << qint64(160000) << qint64(1764000) << u"100% completed"_s << 4;
        // 125 % would be picture 5, the ID3 mark.
        QTest::newRow("MP3 longer than foreseen")
            << qint64(160000) << qint64(1411200) << u"125% completed"_s << 4;
        QTest::newRow("no source bytes") << qint64(160000) << qint64(0) << u"0% completed"_s << 0;
    }
    void percent()
    {
        QFETCH(qint64, mp3Size);
        QFETCH(qint64, sourceSize);
        const TickOutput out = progressSample(cdTick(mp3Size, sourceSize));
        QTEST(out.statusText, "status");
        QTEST(out.picture, "picture");
    }

    void speed_data()
    {
        QTest::addColumn<qint32>("duration");
        QTest::addColumn<qint32>("fileElapsedMs");
        QTest::addColumn<QString>("speedText");
        // At 50 %: fileRemaining = Round(e / 500 - e x 0.001) = e / 1000 s, and
        // speed = 50 x duration / fileRemaining x 0.01.
        QTest::newRow("not started") << 241 << 0 << u"0.00x"_s;
        QTest::newRow("2.37x") << 474 << 100000 << u"2.37x"_s;  // 50 x 474 / 100 x 0.01
        QTest::newRow("12.05x") << 241 << 10000 << u"12.05x"_s; // 50 x 241 / 10 x 0.01
    }
    void speed()
    {
        QFETCH(qint32, duration);
        QFETCH(qint32, fileElapsedMs);
        // 160000 MP3 bytes stand for 1764000 of 3528000 source bytes, the 50 % that the expected
        // speeds rest on.
        TickInput in = cdTick(160000, 3528000);
        in.duration = duration;
        in.fileElapsedMs = fileElapsedMs;
        QTEST(progressSample(in).speedText, "speedText");
    }

    // Row 7 of a batch whose other file of 14112000 bytes is done, 4 s into this
    // file and 20 s into the batch. The file is at 1764000 of 14112000 bytes = 12.5 %:
    //   fileRemaining = Round(4000 / 125 - 4000 x 0.001) = Round(32 - 4) = 28 s
    //   speed = (100 - 12.5) x 80 / 28 x 0.01 = 2.5
    // The previous sample counted 1000000 bytes, so the batch holds
    // 14112000 + 1000000 - 1000000 + 1764000 = 15876000 of 28224000 = 56.25 %:
    //   remaining = Round(20000 / 562.5 - 20000 x 0.001) = Round(15.56) = 16 s
    void remaining_data()
    {
        QTest::addColumn<int>("estimateMode");
        QTest::addColumn<qint32>("remaining");
        QTest::addColumn<QString>("remainingText");
        QTest::newRow("current file") << 0 << 28 << u"00:00:28"_s;
        QTest::newRow("batch") << 1 << 16 << u"00:00:16"_s;
    }
    void remaining()
    {
        QFETCH(int, estimateMode);
        TickInput in = cdTick(160000, 14112000);
        in.encodedBytes = 1000000;
        in.fileElapsedMs = 4000;
        in.batchElapsedMs = 20000;
        in.batchSourceBytes = 28224000;
        // The batch count already includes the 1000000 bytes of this file's previous sample. That
        // share has to be taken off before the new 1764000 is added, or it would count twice.
        in.batchEncodedBytes = 14112000 + 1000000;
        in.estimateMode = estimateMode;
        // Row indexes start at 0 while the position shown starts at 1 and is padded to three
        // digits, so 6 reads 007.
        in.rowIndex = 6;

        const TickOutput out = progressSample(in);
        QTEST(out.remaining, "remaining");
        QTEST(out.remainingText, "remainingText");
        QCOMPARE(out.encodedBytes, qint64(1764000));
        QCOMPARE(double(out.batchEncodedBytes), 15876000.0);
        // The file's own estimate and the speed stay the same in both modes; estimateMode only
        // selects which estimate goes into remaining and its text.
        QCOMPARE(out.fileRemaining, 28);
        QCOMPARE(out.speedText, u"2.50x"_s);
        QCOMPARE(out.positionText, u"007"_s);
        QCOMPARE(out.elapsedText, u"00:00:20"_s);
        QCOMPARE(out.batchPercentRounded, 56);
        QCOMPARE(out.batchPercentText, u"56%"_s);
        QCOMPARE(out.title, u"56% -=- Wendrow"_s);
    }

    void firstSample()
    {
        // Time has passed but no byte is written, so projecting from 0 % would give an infinite
        // quotient. Saturated as roundTo32 does, that would read 596523:14:07 instead of 00:00:00.
        TickInput in = cdTick(0, 14112000);
        in.fileElapsedMs = 1000;
        in.batchElapsedMs = 1000;
        const TickOutput out = progressSample(in);
        QCOMPARE(out.statusText, u"0% completed"_s);
        QCOMPARE(out.speedText, u"0.00x"_s);
        QCOMPARE(out.remainingText, u"00:00:00"_s);
        QCOMPARE(out.title, u"0% -=- Wendrow"_s);
    }

    // Sizes of zero leave the quotients undefined; they read as no progress.
    void emptyBatch()
    {
        TickInput in = cdTick(160000, 0);
        in.batchSourceBytes = 0;
        in.fileElapsedMs = 5000;
        in.batchElapsedMs = 5000;
        in.estimateMode = 1;
        const TickOutput out = progressSample(in);
        // A NaN left over from a division by zero would fail here, as QCOMPARE takes NaN as equal
        // only to NaN.
        QCOMPARE(double(out.percent), 0.0);
        QCOMPARE(double(out.batchPercent), 0.0);
        QCOMPARE(out.remaining, 0);
        QCOMPARE(out.speedText, u"0.00x"_s);
        QCOMPARE(out.batchPercentText, u"0%"_s);
    }

    // A tiny share after a long time projects more seconds than 32 bits hold.
    void remainingBeyond32Bits()
    {
        // One MP3 byte is about 11 of 2^40 source bytes, or 1e-9 %. The projection is then near
        // 2e17 s, far beyond int32Max, and the speed of 100 x 80 / 2147483647 x 0.01 prints as
        // zero.
        TickInput in = cdTick(1, qint64(1) << 40);
        in.fileElapsedMs = int32Max;
        const TickOutput out = progressSample(in);
        QCOMPARE(out.fileRemaining, int32Max);
        QCOMPARE(out.remainingText, u"596523:14:07"_s);
        QCOMPARE(out.speedText, u"0.00x"_s);
    }
};

// The test class is defined in a .cpp file, so the output of moc has to be included after it. The
// main made here creates no application object.
QTEST_APPLESS_MAIN(ProgressTest)
#include "test_progress.moc"
