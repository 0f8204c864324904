/*
 * Feeds hand-built audio heads to the probe and checks what it reports: whether a file is
 * accepted, its channels, bits and rate, and the play time and MP3 size worked out from them. The
 * fixtures build the bytes chunk by chunk, so a row can damage one field and leave the rest good.
 * headers() runs each row twice, through a real file and through memory, and wants the same answer
 * from both. Huge sparse files check that the chunk walk jumps over bodies instead of reading
 * them, by comparing this process's read counters before and after.
 */
#include "queue/probe.h"
#include "support/audiofixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace fixtures;

// Qt Test runs the functions on one object, so they share one temporary folder, which goes when
// the object does. File names within it must not collide.
class ProbeTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // The name ends in .wav for AIFF bytes too, so rows accepted as AIFF also show that the
    // content decides the type, not the suffix.
    ProbeResult probeBytes(const QByteArray &bytes)
    {
        // Counts on across calls, so each call writes a file of its own and no row can meet the
        // bytes of an earlier one.
        static int n = 0;
        return probeAudioFile(write(QDir(m_dir.path()), QString::number(++n) + u".wav", bytes));
    }

    // This process's read system calls and the bytes they returned, from /proc/self/io.
    struct ReadCount
    {
        // Stays false unless both counters were found, so a system without them leads to a skipped
        // check and not to one on zeros.
        bool known = false;
        qint64 calls = 0;
        // Counts what read calls returned, whether it came from disk or from the page cache, so a
        // warm cache does not hide reading.
        qint64 bytes = 0;
    };
    // Reading the counters is itself a read that the next reading will include. bigSparseFiles()
    // takes that cost off again with a second pair of readings.
    static ReadCount readCount()
    {
        ReadCount c;
        const int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return c;
        // One byte is held back in the read below for the terminating zero, which the conversion
        // to QByteArray needs to find the end.
        char text[1024];
        const ssize_t got = ::read(fd, text, sizeof text - 1); // one call, counted alike
        ::close(fd);
        if (got <= 0)
            return c;
        text[got] = 0;
        const QList<QByteArray> lines = QByteArray(text).split('\n');
        int found = 0;
        for (const QByteArray &line : lines) {
            // Seven is the length of "syscr: " and of "rchar: ", so what is left of the line is
            // the bare number.
            if (line.startsWith("syscr: "))
                c.calls = line.mid(7).toLongLong(), ++found;
            else if (line.startsWith("rchar: "))
                c.bytes = line.mid(7).toLongLong(), ++found;
        }
        c.known = found == 2;
        return c;
    }

private Q_SLOTS:
    void headers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Rows refused carry zeros in the three columns after this one; headers() does not fetch
        // those for them.
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("rate");

        QTest::newRow("wave 44100") << wave(1000) << true << 2 << 16 << 44100;
        QTest::newRow("wave 32000 mono 8") << wave(1000, 1, 32000, 8) << true << 1 << 8 << 32000;
        QTest::newRow("wave 48000 24 bit") << wave(1000, 2, 48000, 24) << true << 2 << 24 << 48000;
        // Rates MPEG-1 layer III cannot hold are resampled by the encoder, within bounds.
        QTest::newRow("wave 22050") << wave(1000, 2, 22050) << true << 2 << 16 << 22050;
        QTest::newRow("wave 96000") << wave(1000, 2, 96000) << true << 2 << 16 << 96000;
        // The lowest rate accepted. 7999 and 192001 below lie one step outside either bound and
        // are refused.
        QTest::newRow("wave 8000") << wave(1000, 1, 8000) << true << 1 << 16 << 8000;
        QTest::newRow("wave 192000") << wave(1000, 2, 192000) << true << 2 << 16 << 192000;
        QTest::newRow("wave 7999") << wave(1000, 2, 7999) << false << 0 << 0 << 0;
        QTest::newRow("wave 192001") << wave(1000, 2, 192001) << false << 0 << 0 << 0;
        QTest::newRow("format tag 85") << wave(1000, 2, 44100, 16, 85) << false << 0 << 0 << 0;
        QTest::newRow("format tag 2") << wave(1000, 2, 44100, 16, 2) << true << 2 << 16 << 44100;
        QTest::newRow("zero channels") << wave(1000, 0) << false << 0 << 0 << 0;
        QTest::newRow("zero bits") << wave(1000, 2, 44100, 0) << false << 0 << 0 << 0;
        // 65535 channels of 65535 bits at 48000 make about 2.58e13 bytes per second, far over the
        // 4294967295 that 32 bits hold. A wrapped product could pass for a sensible rate.
        QTest::newRow("bytes per second overflow")
            << wave(1000, 65535, 48000, 65535) << false << 0 << 0 << 0;
        // The bits field takes bytes 34 and 35, so 35 bytes hold half of it. In the next row 21
        // bytes hold half of the format tag at 20, and in the one after 11 bytes lack the last
        // letter of "WAVE".
        QTest::newRow("wave cut before bits") << wave().left(35) << false << 0 << 0 << 0;
        QTest::newRow("wave cut before format tag") << wave().left(21) << false << 0 << 0 << 0;
        QTest::newRow("riff header only") << wave().left(11) << false << 0 << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0;
        QTest::newRow("riff but avi")
            << QByteArray(wave(100)).replace(8, 4, "AVI ") << false << 0 << 0 << 0;
        QTest::newRow("lower-case magic")
            << QByteArray(wave(100)).replace(0, 4, "riff") << false << 0 << 0 << 0;

        QTest::newRow("aiff comm at 12") << aiff() << true << 2 << 16 << 44100;
        // The FVER chunk takes 8 + 4 bytes, which moves COMM from offset 12 to 24.
        QTest::newRow("aiff comm later")
            << aiff(1, QByteArray::fromHex("400DFA00000000000000"), 24, "FVER" + be32(4) + be32(0))
            << true << 1 << 24 << 32000;
        QTest::newRow("aiff 48000")
            << aiff(2, QByteArray::fromHex("400EBB80000000000000")) << true << 2 << 16 << 48000;
        QTest::newRow("aiff without comm")
            << aiff(2, extended44100(), 16, {}, false) << false << 0 << 0 << 0;
        // COMM's body starts at byte 20 with 2 bytes of channels, 4 of frames and 2 of bits, so
        // the ten-byte rate starts at 28 and just two bytes of it are left.
        QTest::newRow("aiff cut inside comm") << aiff().left(30) << false << 0 << 0 << 0;
        // The FORM head, the chunk header and COMM's 18 bytes, less one: the rate lacks its last
        // byte. That byte would be zero, but a field that is not whole must not be used.
        QTest::newRow("aiff rate cut") << aiff().left(12 + 8 + 18 - 1) << false << 0 << 0 << 0;
        QTest::newRow("aiff zero channels") << aiff(0) << false << 0 << 0 << 0;
        QTest::newRow("aiff infinite rate")
            << aiff(2, QByteArray::fromHex("7FFF8000000000000000")) << false << 0 << 0 << 0;
        // The exponent 0x4040 less the bias 0x3FFF is 65, so this rate is above 2^65. It must be
        // refused, not cut down to its low bits, which might look like a usable rate.
        QTest::newRow("aiff rate beyond 32 bits")
            << aiff(2, QByteArray::fromHex("4040AC44000000000000")) << false << 0 << 0 << 0;
        QTest::newRow("aifc is not aiff")
            << QByteArray(aiff()).replace(8, 4, "AIFC") << false << 0 << 0 << 0;
        // Two stray bytes are no chunk: the walk reads "xxCO" with a size past the end.
        QTest::newRow("aiff comm off the grid")
            << aiff(2, extended44100(), 16, QByteArray("xx")) << false << 0 << 0 << 0;

        // Chunks before "fmt " are walked over, each padded to an even length.
        const QByteArray fmt = riffChunk("fmt ", fmtBody());
        const QByteArray data = riffChunk("data", QByteArray(400, 0));
        // With its pad byte the body takes 20 bytes. A walk that forgets the pad lands one byte
        // before the next chunk.
        const QByteArray oddList = "INFOISFT" + le32(7) + "Wendrow"; // 19 bytes
        QTest::newRow("wave JUNK before fmt")
            << riffWave(riffChunk("JUNK", QByteArray(28, 0)) + fmt + data) << true << 2 << 16
            << 44100;
        QTest::newRow("wave odd LIST before fmt")
            << riffWave(riffChunk("LIST", oddList) + riffChunk("fmt ", fmtBody(1, 48000, 24)) +
                        data)
            << true << 1 << 24 << 48000;
        // JUNK ends at 12 + 8 + 92 = 112 and bext at 112 + 8 + 602 = 722, so "fmt " starts at an
        // even offset that is not a multiple of 4.
        QTest::newRow("wave JUNK and bext before fmt")
            << riffWave(riffChunk("JUNK", QByteArray(92, 0)) +
                        riffChunk("bext", QByteArray(602, 'b')) +
                        riffChunk("fmt ", fmtBody(2, 32000)) + data)
            << true << 2 << 16 << 32000;
        // The walk does not stop at the sound data: 1001 bytes and a pad put "fmt " at 12 + 8 +
        // 1002 = 1022.
        QTest::newRow("wave data before fmt")
            << riffWave(riffChunk("data", QByteArray(1001, 0)) + fmt) << true << 2 << 16 << 44100;
        // The last chunk ends exactly where the file does. The end check must allow equality, or
        // this row would be refused.
        QTest::newRow("wave fmt last, ending the file")
            << riffWave(riffChunk("JUNK", QByteArray(28, 0)) + fmt) << true << 2 << 16 << 44100;
        QTest::newRow("wave walked fmt of 18 bytes")
            << riffWave(riffChunk("JUNK", {}) + riffChunk("fmt ", fmtBody() + le16(0)) + data)
            << true << 2 << 16 << 44100;
        // The body is 16 + 2 + 22 = 40 bytes. The 22 extension bytes are filler, so channels, bits
        // and rate have to come from the first 16.
        QTest::newRow("wave walked extensible fmt")
            << riffWave(
                   riffChunk("JUNK", {}) +
                   riffChunk("fmt ", fmtBody(2, 48000, 24, 0xFFFE) + le16(22) + QByteArray(22, 1)) +
                   data)
            << true << 2 << 24 << 48000;
        QTest::newRow("wave walked format tag 2")
            << riffWave(riffChunk("JUNK", {}) + riffChunk("fmt ", fmtBody(2, 44100, 16, 2)) + data)
            << true << 2 << 16 << 44100;
        // "fmt " is the 256th chunk here, the last one the walk still looks at. The row with 256
        // chunks before it puts it 257th and is refused.
        QTest::newRow("wave 255 chunks before fmt")
            << riffWave(riffChunk("JUNK", {}).repeated(255) + fmt + data) << true << 2 << 16
            << 44100;
        QTest::newRow("wave fmt at 12, JUNK after")
            << riffWave(fmt + riffChunk("JUNK", QByteArray(27, 0)) + data) << true << 2 << 16
            << 44100;

        // The fixed offsets of the canonical layout would read bytes 20..35 of these as
        // 16-bit stereo 44100 (the first chunk's body is format fields); only the walk
        // refuses them.
        const QByteArray decoy = riffChunk("JUNK", fmtBody());
        QTest::newRow("wave walked format tag 85")
            << riffWave(decoy + riffChunk("fmt ", fmtBody(2, 44100, 16, 85)) + data) << false << 0
            << 0 << 0;
        // The bits field sits at bytes 14 and 15 of the body, so a body of 14 bytes ends just
        // before it.
        QTest::newRow("wave walked fmt of 14 bytes")
            << riffWave(decoy + riffChunk("fmt ", fmtBody().left(14)) + data) << false << 0 << 0
            << 0;
        // The body starts at 20, and with its pad this size comes to 2^32, so the next chunk would
        // be at 2^32 + 20. In 32 bits that wraps to 20, inside the file, so offsets need 64 bits.
        QTest::newRow("wave chunk size 0xFFFFFFFF")
            << riffWave(riffChunk("JUNK", fmtBody(), 0xFFFFFFFF) + fmt + data) << false << 0 << 0
            << 0;
        // The file is 12 + 24 + 24 + 408 = 468 bytes long, so a body said to reach 5020 cannot be
        // skipped to find the good "fmt " that follows.
        QTest::newRow("wave chunk past the end of the file")
            << riffWave(riffChunk("JUNK", fmtBody(), 5000) + fmt + data) << false << 0 << 0 << 0;
        // 20 + 0xFFFFFFF8 is 2^32 + 12, which wraps to 12 in 32 bits: the walk would come back to
        // this same chunk.
        QTest::newRow("wave chunk size overflowing 32 bits")
            << riffWave(riffChunk("JUNK", fmtBody(), 0xFFFFFFF8) + fmt + data) << false << 0 << 0
            << 0;
        // A chunk header takes 8 bytes, four of name and four of size, and 6 are left.
        QTest::newRow("wave chunk header cut")
            << riffWave(decoy + fmt.left(6)) << false << 0 << 0 << 0;
        // The header promises 16 bytes and the file ends after 10 of them.
        QTest::newRow("wave walked fmt cut")
            << riffWave(decoy + fmt.left(8 + 10)) << false << 0 << 0 << 0;
        QTest::newRow("wave without fmt") << riffWave(decoy + data) << false << 0 << 0 << 0;
        // The walk skips the pad the odd size calls for and so starts one byte late, at the "m" of
        // "fmt ". It does not try the unpadded offset as well.
        QTest::newRow("wave odd chunk without its pad")
            << riffWave(decoy + riffChunk("LIST", oddList, -1, false) + fmt + data) << false << 0
            << 0 << 0;
        QTest::newRow("wave 256 chunks before fmt")
            << riffWave(decoy + riffChunk("JUNK", {}).repeated(255) + fmt + data) << false << 0 << 0
            << 0;

        // AIFF chunks are walked too; the 4-byte scan found COMM at multiples of 4 only,
        // and also inside other chunks' bodies.
        const QByteArray comm = aiffChunk("COMM", commBody());
        const QByteArray ssnd = aiffChunk("SSND", be32(0) + be32(0) + QByteArray(100, 0));
        // Differs from comm in channels, bits and rate, so picking the wrong COMM shows in all
        // three values.
        const QByteArray comm48000 =
            aiffChunk("COMM", commBody(1, QByteArray::fromHex("400EBB80000000000000"), 8));
        // The five letters and their pad end at 12 + 8 + 6 = 26, so COMM lies where steps of 4
        // bytes would miss it.
        QTest::newRow("aiff odd NAME before COMM")
            << formAiff(aiffChunk("NAME", "Take1") + comm + ssnd) << true << 2 << 16 << 44100;
        QTest::newRow("aiff odd SSND before COMM")
            << formAiff(aiffChunk("SSND", QByteArray(1001, 0)) + comm48000) << true << 1 << 8
            << 48000;
        // The body of APPL starts at 20 and its first four bytes put the false COMM at 24, a
        // multiple of 4. Taking it would give mono, 8 bits and 48000 in place of the expected 2,
        // 16 and 44100.
        QTest::newRow("aiff COMM look-alike inside an earlier chunk")
            << formAiff(aiffChunk("APPL", "wndr" + comm48000) + comm + ssnd) << true << 2 << 16
            << 44100;
        QTest::newRow("aiff 255 chunks before COMM")
            << formAiff(aiffChunk("ANNO", {}).repeated(255) + comm + ssnd) << true << 2 << 16
            << 44100;
        // These the 4-byte scan accepts, finding a COMM at a multiple of 4.
        QTest::newRow("aiff COMM after SSND larger than the file")
            << formAiff(aiffChunk("SSND", be32(0) + be32(0), 0x7FFFFFF0) + comm) << false << 0 << 0
            << 0;
        QTest::newRow("aiff chunk size 0xFFFFFFFF")
            << formAiff(aiffChunk("APPL", "wndr", 0xFFFFFFFF) + comm + ssnd) << false << 0 << 0
            << 0;
        // The one COMM is inside the body of APPL and must not count. The walk then meets three
        // bytes, too few for a chunk header.
        QTest::newRow("aiff chunk header cut")
            << formAiff(aiffChunk("APPL", "wndr" + comm) + "SSN") << false << 0 << 0 << 0;
        // All 18 bytes are in the file, but the chunk says 16. The size it states decides, as the
        // rate would run two bytes over its end.
        QTest::newRow("aiff COMM of 16 bytes")
            << formAiff(aiffChunk("COMM", commBody(), 16) + ssnd) << false << 0 << 0 << 0;
        // The fields could be read in full here too. The chunk is refused because it claims to end
        // beyond the file.
        QTest::newRow("aiff COMM past the end of the file")
            << formAiff(aiffChunk("COMM", commBody(), 4000)) << false << 0 << 0 << 0;
        QTest::newRow("aiff odd NAME without its pad")
            << formAiff(aiffChunk("NAME", "Take1", -1, false) + comm + ssnd) << false << 0 << 0
            << 0;
        QTest::newRow("aiff 256 chunks before COMM")
            << formAiff(aiffChunk("ANNO", {}).repeated(256) + comm + ssnd) << false << 0 << 0 << 0;
    }
    void headers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        const ProbeResult r = probeBytes(bytes);
        // Compared as a whole, so a flag besides the expected one fails the row as well.
        QCOMPARE(r.flags, accepted ? quint32(AddOk) : quint32(AddUnsupported));
        if (accepted) {
            QFETCH(int, channels);
            QFETCH(int, bits);
            QFETCH(int, rate);
            QCOMPARE(r.header.channels, channels);
            QCOMPARE(r.header.bitsPerSample, bits);
            QCOMPARE(r.header.sampleRate, rate);
            // For uncompressed sound the source size is the whole file, headers and all, not the
            // length of the data chunk.
            QCOMPARE(r.header.sourceSize, qint64(bytes.size()));
        }
        // The in-memory probe (the fuzz entry) gives the same answer for the same bytes.
        const ProbeResult m = probeAudioBytes(bytes, bytes.size());
        // Checked for refused rows too: neither way in may accept what the other turns down.
        QCOMPARE(m.flags, r.flags);
        if (accepted) {
            QCOMPARE(m.header.channels, r.header.channels);
            QCOMPARE(m.header.bitsPerSample, r.header.bitsPerSample);
            QCOMPARE(m.header.sampleRate, r.header.sampleRate);
            QCOMPARE(m.header.sourceSize, r.header.sourceSize);
        }
    }

    // FLAC, Ogg Vorbis and Opus heads as bytes: the length comes from STREAMINFO or the
    // last page's granule, the sizes from the decoded PCM.
    void compressedHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("frames");
        QTest::newRow("flac 16 44100") << flac() << 2 << 16 << 44100 << qint64(44100);
        QTest::newRow("flac 24 96000 mono")
            << flac(96000, 1, 24, 960000) << 1 << 24 << 96000 << qint64(960000);
        // 20 bits stay 20 and are not rounded up to whole bytes per sample: 1234567 * 8 * 20 / 8
        // gives 24691340 bytes.
        QTest::newRow("flac 20 bits 8 channels")
            << flac(48000, 8, 20, 1234567) << 8 << 20 << 48000 << qint64(1234567);
        // The largest count STREAMINFO's 36 bits can hold, 68719476735 samples. Decoded it comes
        // to 549755813880 bytes, so both the count and the size need 64 bits.
        QTest::newRow("flac 36-bit sample count")
            << flac(192000, 2, 32, 0xFFFFFFFFFull) << 2 << 32 << 192000 << qint64(0xFFFFFFFFFull);
        // Vorbis stores no sample width, so 16 bits is what the probe reports for its decoded
        // sound.
        QTest::newRow("vorbis") << oggVorbis(44100, 2, 441000) << 2 << 16 << 44100
                                << qint64(441000);
        QTest::newRow("vorbis 6 channels 96000")
            << oggVorbis(96000, 6, 96000) << 6 << 16 << 96000 << qint64(96000);
        // The 312 samples of pre-skip are decoded but not played, so they must not be among the
        // 48000 frames.
        QTest::newRow("opus less its pre-skip")
            << oggOpus(2, 312, 48000) << 2 << 16 << 48000 << qint64(48000);
        // The head names 44100 as the rate of the original, yet the frames count at 48000, which
        // makes two seconds.
        QTest::newRow("opus from 44100 plays at 48000")
            << oggOpus(1, 3840, 96000, 44100) << 1 << 16 << 48000 << qint64(96000);
        // Opus counts its granules at 48000 whatever the source was, so one second of 48000
        // becomes 16000 frames at the lower rate.
        QTest::newRow("opus from 16000 plays at 16000")
            << oggOpus(2, 312, 48000, 16000) << 2 << 16 << 16000 << qint64(16000);
    }
    void compressedHeaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(int, rate);
        QFETCH(qint64, frames);
        const ProbeResult r = probeAudioBytes(bytes, bytes.size());
        QCOMPARE(r.flags, quint32(AddOk));
        QCOMPARE(r.header.channels, channels);
        QCOMPARE(r.header.bitsPerSample, bits);
        QCOMPARE(r.header.sampleRate, rate);
        QCOMPARE(r.header.frames, frames);
        // The decoded size takes the place that the file's size has for WAV. The compressed size
        // is kept apart in fileSize, checked next.
        QCOMPARE(r.header.sourceSize, frames * channels * bits / 8);
        QCOMPARE(r.header.fileSize, qint64(bytes.size()));
        // Play time and MP3 size by the rule for WAV, on the decoded size.
        const long double seconds = static_cast<long double>(frames) / rate;
        // Play time goes in steps of 8 seconds: ten seconds are 1.25 steps and show as 8, one
        // second as 0. None of the rows falls on a half step, where llround() and rounding to even
        // could differ.
        QCOMPARE(expectedDuration(r.header), qint32(8 * std::llround(seconds / 8)));
        // 128 kbit/s is 16000 bytes per second. One byte of leeway covers the rounding to whole
        // bytes.
        QVERIFY(qAbs(expectedMp3Bytes(r.header, 128) - seconds * 16000) <= 1);
    }

    // The header region in memory with the whole size: the sizes come from the whole
    // size, and what the rules would read beyond the region counts as missing.
    void headRegion()
    {
        // A few header bytes stand for a file of 10584044. Divided by 176400 bytes per second that
        // is a hair over 60 seconds, or 7.5 steps of 8, and so rounds up to 64.
        const ProbeResult canonical = probeAudioBytes(waveHeader(0), 10584044);
        QCOMPARE(canonical.flags, quint32(AddOk));
        QCOMPARE(canonical.header.sourceSize, qint64(10584044));
        QCOMPARE(expectedDuration(canonical.header), 64);
        QCOMPARE(expectedMp3Bytes(canonical.header, 128), qint64(960004));

        const QByteArray aiffHead = "FORM" + be32(0xFFFFFFFF) + "AIFF" + "SSND" + be32(0xFFFFFFFF);
        // The 20 bytes of aiffHead, the SSND body, its pad byte, and 26 for a COMM chunk of 8 + 18
        // bytes. The COMM would fit into the file but lies outside the region handed over.
        const qint64 aiffSize = 20 + qint64(0xFFFFFFFF) + 1 + 26;
        QCOMPARE(probeAudioBytes(aiffHead, aiffSize).flags, quint32(AddUnsupported));
        // A longer region changes nothing: the added zeros still belong to the body of SSND.
        QCOMPARE(probeAudioBytes(QByteArray(aiffHead + QByteArray(1000, 0)), aiffSize).flags,
                 quint32(AddUnsupported));

        // A whole size below the region cuts the region to it.
        QCOMPARE(probeAudioBytes(wave(1000), 1000).flags, quint32(AddOk));
        // The bytes are all there, but a whole size of 35 ends inside the bits field, as in the
        // row of headers_data() cut at 35.
        QCOMPARE(probeAudioBytes(wave(1000), 35).flags, quint32(AddUnsupported));
        QCOMPARE(probeAudioBytes(wave(1000), 0).flags, quint32(AddUnsupported));
        // The size alone is not believed: with no bytes there is nothing to recognise.
        QCOMPARE(probeAudioBytes({}, 1000).flags, quint32(AddUnsupported));
        // A negative size must be refused before it is used as a length or an offset.
        QCOMPARE(probeAudioBytes(wave(1000), -1).flags, quint32(AddUnsupported));
    }

    // Files of more than 4 GiB, sparse so they take no disk, whose wanted chunk lies
    // behind a chunk of 4 GiB: the walk jumps over it in a few reads.
    void bigSparseFiles_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("tailAt");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("accepted");
        const qint64 past4G = 20 + qint64(0xFFFFFFFF) + 1; // after the body and its pad
        QTest::newRow("aiff COMM after SSND of 0xFFFFFFFF bytes")
            << QByteArray("FORM" + be32(0xFFFFFFFF) + "AIFF" + "SSND" + be32(0xFFFFFFFF)) << past4G
            << aiffChunk("COMM", commBody()) << true;
        // The size is even, so there is no pad and the chunk ends exactly at the end of the file.
        // The walk must stop there and refuse.
        QTest::newRow("aiff of 4 GiB without COMM")
            << QByteArray("FORM" + be32(0xFFFFFFFF) + "AIFF" + "SSND" + be32(0xFFFFFFFE))
            << 20 + qint64(0xFFFFFFFE) << QByteArray() << false;
        // The tail's "fmt " starts right at the end of the even-sized JUNK, beyond what a 32-bit
        // offset can reach.
        QTest::newRow("wave fmt after JUNK of 0xFFFFFFFE bytes")
            << QByteArray("RIFF" + le32(0xFFFFFFFF) + "WAVE" + "JUNK" + le32(0xFFFFFFFE))
            << 20 + qint64(0xFFFFFFFE) << riffChunk("fmt ", fmtBody()) + riffChunk("data", {})
            << true;
    }
    void bigSparseFiles()
    {
        QFETCH(QByteArray, head);
        QFETCH(qint64, tailAt);
        QFETCH(QByteArray, tail);
        QFETCH(bool, accepted);
        const qint64 size = tailAt + tail.size();
        const QString path = m_dir.filePath(u"sparse.aiff"_s);
        {
            // The inner block closes the file before it is measured and probed, so nothing is
            // still waiting in QFile's buffer.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(head), head.size());
            if (!f.resize(size))
                QSKIP("this file system cannot hold a file of more than 4 GiB");
            // Writing after a seek leaves the gap between head and tail as a hole, which takes no
            // blocks.
            QVERIFY(f.seek(tailAt));
            QCOMPARE(f.write(tail), tail.size());
        }
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // st_blocks counts units of 512 bytes. Over 16 MiB in use means the hole was filled in,
        // and the 4 GiB are then given back before the row is skipped.
        if (qint64(st.st_blocks) * 512 > 16 * 1024 * 1024) {
            QFile::remove(path);
            QSKIP("this file system does not keep files sparse");
        }

        // Nothing but the probe may run between these two readings, or its reads would be charged
        // to the probe.
        const ReadCount before = readCount();
        const ProbeResult r = probeAudioFile(path);
        const ReadCount after = readCount();
        // Removed before the checks, because a failing QCOMPARE returns at once and would leave
        // the file for later rows.
        QFile::remove(path);

        QCOMPARE(r.flags, accepted ? quint32(AddOk) : quint32(AddUnsupported));
        if (accepted) {
            QCOMPARE(r.header.channels, 2);
            QCOMPARE(r.header.bitsPerSample, 16);
            QCOMPARE(r.header.sampleRate, 44100);
            QCOMPARE(r.header.sourceSize, size);
        }
        if (!before.known || !after.known)
            QSKIP("/proc/self/io is not readable here");
        const ReadCount idle = readCount(); // what reading the counters costs
        const ReadCount idleAfter = readCount();
        // The first difference holds the probe's reads and one reading of the counters, the second
        // just one such reading, so what remains is the probe's own.
        const qint64 calls = (after.calls - before.calls) - (idleAfter.calls - idle.calls);
        const qint64 bytes = (after.bytes - before.bytes) - (idleAfter.bytes - idle.bytes);
        QVERIFY2(calls <= 4, qPrintable(u"%1 read calls"_s.arg(calls)));
        // 24576 bytes at most for a file of over 4 GiB: reading through the big chunk, even in
        // part, would break this limit at once.
        QVERIFY2(bytes <= 3 * 8192, qPrintable(u"%1 bytes read"_s.arg(bytes)));
    }

    // The whole file size counts, header included; halves round to even.
    void sizes_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("bitrate");
        QTest::addColumn<int>("duration");
        QTest::addColumn<qint64>("expected");
        // 10584044 / 176400 / 8 is just over 7.5 and rounds up to 8 steps, or 64 seconds. The 44
        // header bytes make the difference, as an exact 7.5 is what the size without them gives.
        QTest::newRow("7.5000 seconds / 8") << qint64(10584044) << 128 << 64 << qint64(960004);
        // 3528000 / 176400 is 20 seconds, or 2.5 steps of 8. The half goes to the even 2, hence 16
        // and not 24. The MP3 size uses the exact 20 seconds: 20 * 16000 = 320000.
        QTest::newRow("exactly 2.5") << qint64(3528000) << 128 << 16 << qint64(320000);
        QTest::newRow("exactly 2.5 at 320") << qint64(3528000) << 320 << 16 << qint64(800000);
        // 44 bytes are about 0.00025 seconds, which at 16000 bytes per second gives 3.99 and
        // rounds to 4.
        QTest::newRow("header only") << qint64(44) << 128 << 0 << qint64(4);
        // About 18260.9 seconds are 2282.6 steps, so 2283 * 8 = 18264 is shown.
        QTest::newRow("3 GiB source")
            << qint64(3) * 1024 * 1024 * 1024 << 128 << 18264 << qint64(292174646);
        // A sparse file can claim more play time than 32 bits of seconds hold.
        QTest::newRow("1 PiB source, play time held at the most")
            << (qint64(1) << 50) << 128 << 2147483640 << qint64(102122440529943);
    }
    void sizes()
    {
        QFETCH(qint64, size);
        QFETCH(int, bitrate);
        const AudioHeader h{size, 2, 16, 44100};
        QTEST(expectedDuration(h), "duration");
        QTEST(expectedMp3Bytes(h, bitrate), "expected");
    }

    // The largest file there can be, of the smallest rate of bits an accepted header
    // gives: neither size wraps around.
    void sizesHeldAtTheMost()
    {
        // One channel of one bit at 32000 is 4000 bytes per second, while 320 kbit/s is 40000. The
        // MP3 would be ten times the source, which is already the largest qint64, so the result
        // has to stop there.
        const AudioHeader h{std::numeric_limits<qint64>::max(), 1, 1, 32000};
        QCOMPARE(expectedDuration(h), 2147483640);
        QCOMPARE(expectedMp3Bytes(h, 320), std::numeric_limits<qint64>::max());
    }

    // The MPEG-1 rate a source is encoded at: up to the next one, down to 44100 from its
    // family and to 48000 from the rest.
    void encodedRate_data()
    {
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<int>("encoded");
        // The rows sit on and next to each change: 32000 stays but 32001 goes up to 44100, and
        // 44101 up to 48000. 88200 and 176400 are multiples of 44100 and go down to it. A rate
        // outside the accepted bounds gives 0.
        const QList<std::pair<qint64, int>> rows{
            {7999, 0},      {8000, 32000},  {11025, 32000}, {22050, 32000},  {32000, 32000},
            {32001, 44100}, {37800, 44100}, {44100, 44100}, {44101, 48000},  {48000, 48000},
            {64000, 48000}, {88200, 44100}, {96000, 48000}, {176400, 44100}, {192000, 48000},
            {192001, 0},    {-44100, 0},    {352800, 0}};
        for (const auto &[rate, encoded] : rows)
            QTest::addRow("%lld", rate) << rate << encoded;
    }
    void encodedRate()
    {
        QFETCH(qint64, rate);
        QTEST(encodedSampleRate(rate), "encoded");
    }

    void extendedToInt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("value");
        // The exponent 0x400E less the bias 0x3FFF is 15, which makes the top 16 bits of the
        // mantissa the whole part: 0xAC44 is 44100.
        QTest::newRow("44100") << QByteArray::fromHex("400EAC44000000000000") << 44100;
        QTest::newRow("48000") << QByteArray::fromHex("400EBB80000000000000") << 48000;
        QTest::newRow("32000") << QByteArray::fromHex("400DFA00000000000000") << 32000;
        QTest::newRow("zero") << QByteArray::fromHex("00000000000000000000") << 0;
        QTest::newRow("one") << QByteArray::fromHex("3FFF8000000000000000") << 1;
        // Exponent 1 and mantissa 1.25 make 2.5, which goes to 2, while the 3.5 of the next row
        // goes to 4. Rounding halves up would give 3 here.
        QTest::newRow("2.5 to even") << QByteArray::fromHex("4000A000000000000000") << 2;
        QTest::newRow("3.5 to even") << QByteArray::fromHex("4000E000000000000000") << 4;
        // The sign is the top bit of the first byte, so 400E becomes C00E with the rest unchanged.
        QTest::newRow("negative") << QByteArray::fromHex("C00EAC44000000000000") << -44100;
        QTest::newRow("infinity") << QByteArray::fromHex("7FFF8000000000000000") << 0;
        QTest::newRow("nan") << QByteArray::fromHex("7FFFC000000000000000") << 0;
        // 0x4027 less 0x3FFF is 40. The value is finite but too large for an int, and gives 0 like
        // infinity and NaN, which the probe then refuses as a rate.
        QTest::newRow("2^40") << QByteArray::fromHex("40278000000000000000") << 0;
        // With exponent 63 the mantissa's lowest bit is worth exactly 1. The row fails if the
        // lower four bytes are dropped or a leading one bit is taken for granted.
        QTest::newRow("low word counts") << QByteArray::fromHex("403E0000000000000001") << 1;
    }
    void extendedToInt()
    {
        QFETCH(QByteArray, bytes);
        // The function gets a bare pointer and no length, so each row has to supply all ten bytes
        // of the number.
        QTEST(int(ExtendedToInt(reinterpret_cast<const unsigned char *>(bytes.constData()))),
              "value");
    }

    void notFiles()
    {
        // A WAVE file named like an MP3: encoding it would overwrite it.
        const QString misnamed = write(QDir(m_dir.path()), u"take.MP3"_s, wave(1000));
        // The bytes are a good WAVE, so the name alone refuses it, and the capital letters show
        // that the case of the suffix does not matter.
        QCOMPARE(probeAudioFile(misnamed).flags, quint32(AddUnsupported));
        QVERIFY(QDir(m_dir.path()).mkdir(u"folder.wav"_s));
        QCOMPARE(probeAudioFile(m_dir.filePath(u"folder.wav"_s)).flags, quint32(AddUnsupported));
        QCOMPARE(probeAudioFile(m_dir.filePath(u"missing.wav"_s)).flags, quint32(AddUnsupported));
        const QByteArray fifo = QFile::encodeName(m_dir.filePath(u"pipe.wav"_s));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        // Opening a pipe for reading normally waits for a writer, and none comes here. The probe
        // must answer without waiting, or the test would hang.
        QCOMPARE(probeAudioFile(QFile::decodeName(fifo)).flags, quint32(AddUnsupported));
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"/music/song.wav"_s << u"song"_s;
        // The last dot alone starts the suffix, so earlier ones stay in the name.
        QTest::newRow("two dots") << u"/music/a.b.wav"_s << u"a.b"_s;
        QTest::newRow("no dot") << u"/music/track"_s << u"track"_s;
        // The folder has to be taken off before a dot is looked for, or this path would be cut
        // inside "my.music".
        QTest::newRow("dot in folder") << u"/my.music/track"_s << u"track"_s;
        QTest::newRow("colon is a letter") << u"/m/c:song.wav"_s << u"c:song"_s;
        QTest::newRow("relative") << u"Take 1.aiff"_s << u"Take 1"_s;
    }
    void displayName()
    {
        QFETCH(QString, path);
        QTEST(displayNameOf(path), "name");
    }
};

QTEST_GUILESS_MAIN(ProbeTest)
#include "test_probe.moc"
