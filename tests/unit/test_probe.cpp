#include "queue/probe.h"
#include "support/audiofixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace fixtures;

class ProbeTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    ProbeResult probeBytes(const QByteArray &bytes)
    {
        static int n = 0;
        return probeAudioFile(write(QDir(m_dir.path()), QString::number(++n) + u".wav", bytes));
    }

private Q_SLOTS:
    void headers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("rate");

        QTest::newRow("wave 44100") << wave(1000) << true << 2 << 16 << 44100;
        QTest::newRow("wave 32000 mono 8") << wave(1000, 1, 32000, 8) << true << 1 << 8 << 32000;
        QTest::newRow("wave 48000 24 bit") << wave(1000, 2, 48000, 24) << true << 2 << 24 << 48000;
        QTest::newRow("wave 22050") << wave(1000, 2, 22050) << false << 0 << 0 << 0;
        QTest::newRow("wave 96000") << wave(1000, 2, 96000) << false << 0 << 0 << 0;
        QTest::newRow("format tag 85") << wave(1000, 2, 44100, 16, 85) << false << 0 << 0 << 0;
        QTest::newRow("format tag 2") << wave(1000, 2, 44100, 16, 2) << true << 2 << 16 << 44100;
        QTest::newRow("zero channels") << wave(1000, 0) << false << 0 << 0 << 0;
        QTest::newRow("zero bits") << wave(1000, 2, 44100, 0) << false << 0 << 0 << 0;
        QTest::newRow("bytes per second overflow")
            << wave(1000, 65535, 48000, 65535) << false << 0 << 0 << 0;
        QTest::newRow("wave cut before bits") << wave().left(35) << false << 0 << 0 << 0;
        QTest::newRow("wave cut before format tag") << wave().left(21) << false << 0 << 0 << 0;
        QTest::newRow("riff header only") << wave().left(11) << false << 0 << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0;
        QTest::newRow("riff but avi")
            << QByteArray(wave(100)).replace(8, 4, "AVI ") << false << 0 << 0 << 0;
        QTest::newRow("lower-case magic")
            << QByteArray(wave(100)).replace(0, 4, "riff") << false << 0 << 0 << 0;

        QTest::newRow("aiff comm at 12") << aiff() << true << 2 << 16 << 44100;
        QTest::newRow("aiff comm later")
            << aiff(1, QByteArray::fromHex("400DFA00000000000000"), 24, "FVER" + be32(4) + be32(0))
            << true << 1 << 24 << 32000;
        QTest::newRow("aiff 48000")
            << aiff(2, QByteArray::fromHex("400EBB80000000000000")) << true << 2 << 16 << 48000;
        QTest::newRow("aiff without comm")
            << aiff(2, extended44100(), 16, {}, false) << false << 0 << 0 << 0;
        QTest::newRow("aiff cut inside comm") << aiff().left(30) << false << 0 << 0 << 0;
        QTest::newRow("aiff rate cut") << aiff().left(12 + 8 + 18 - 1) << false << 0 << 0 << 0;
        QTest::newRow("aiff zero channels") << aiff(0) << false << 0 << 0 << 0;
        QTest::newRow("aiff infinite rate")
            << aiff(2, QByteArray::fromHex("7FFF8000000000000000")) << false << 0 << 0 << 0;
        QTest::newRow("aiff rate beyond 32 bits")
            << aiff(2, QByteArray::fromHex("4040AC44000000000000")) << false << 0 << 0 << 0;
        QTest::newRow("aifc is not aiff")
            << QByteArray(aiff()).replace(8, 4, "AIFC") << false << 0 << 0 << 0;
        // COMM is searched on 4-byte steps only, as the chunks are even-sized.
        QTest::newRow("aiff comm off the grid")
            << aiff(2, extended44100(), 16, QByteArray("xx")) << false << 0 << 0 << 0;
    }
    void headers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        const ProbeResult r = probeBytes(bytes);
        QCOMPARE(r.flags, accepted ? quint32(AddOk) : quint32(AddUnsupported));
        if (accepted) {
            QFETCH(int, channels);
            QFETCH(int, bits);
            QFETCH(int, rate);
            QCOMPARE(r.header.channels, channels);
            QCOMPARE(r.header.bitsPerSample, bits);
            QCOMPARE(r.header.sampleRate, rate);
            QCOMPARE(r.header.sourceSize, qint64(bytes.size()));
        }
    }

    // The whole file size counts, header included; halves round to even.
    void sizes_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("bitrate");
        QTest::addColumn<int>("duration");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("7.5000 seconds / 8") << qint64(10584044) << 128 << 64 << qint64(960004);
        QTest::newRow("exactly 2.5") << qint64(3528000) << 128 << 16 << qint64(320000);
        QTest::newRow("exactly 2.5 at 320") << qint64(3528000) << 320 << 16 << qint64(800000);
        QTest::newRow("header only") << qint64(44) << 128 << 0 << qint64(4);
        QTest::newRow("3 GiB source")
            << qint64(3) * 1024 * 1024 * 1024 << 128 << 18264 << qint64(292174646);
    }
    void sizes()
    {
        QFETCH(qint64, size);
        QFETCH(int, bitrate);
        const AudioHeader h{size, 2, 16, 44100};
        QTEST(expectedDuration(h), "duration");
        QTEST(expectedMp3Bytes(h, bitrate), "expected");
    }

    void extendedToInt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("value");
        QTest::newRow("44100") << QByteArray::fromHex("400EAC44000000000000") << 44100;
        QTest::newRow("48000") << QByteArray::fromHex("400EBB80000000000000") << 48000;
        QTest::newRow("32000") << QByteArray::fromHex("400DFA00000000000000") << 32000;
        QTest::newRow("zero") << QByteArray::fromHex("00000000000000000000") << 0;
        QTest::newRow("one") << QByteArray::fromHex("3FFF8000000000000000") << 1;
        QTest::newRow("2.5 to even") << QByteArray::fromHex("4000A000000000000000") << 2;
        QTest::newRow("3.5 to even") << QByteArray::fromHex("4000E000000000000000") << 4;
        QTest::newRow("negative") << QByteArray::fromHex("C00EAC44000000000000") << -44100;
        QTest::newRow("infinity") << QByteArray::fromHex("7FFF8000000000000000") << 0;
        QTest::newRow("nan") << QByteArray::fromHex("7FFFC000000000000000") << 0;
        QTest::newRow("2^40") << QByteArray::fromHex("40278000000000000000") << 0;
        QTest::newRow("low word counts") << QByteArray::fromHex("403E0000000000000001") << 1;
    }
    void extendedToInt()
    {
        QFETCH(QByteArray, bytes);
        QTEST(int(ExtendedToInt(reinterpret_cast<const unsigned char *>(bytes.constData()))),
              "value");
    }

    void notFiles()
    {
        // A WAVE file named like an MP3: encoding it would overwrite it.
        const QString misnamed = write(QDir(m_dir.path()), u"take.MP3"_qs, wave(1000));
        QCOMPARE(probeAudioFile(misnamed).flags, quint32(AddUnsupported));
        QVERIFY(QDir(m_dir.path()).mkdir(u"folder.wav"_qs));
        QCOMPARE(probeAudioFile(m_dir.filePath(u"folder.wav"_qs)).flags, quint32(AddUnsupported));
        QCOMPARE(probeAudioFile(m_dir.filePath(u"missing.wav"_qs)).flags, quint32(AddUnsupported));
        const QByteArray fifo = QFile::encodeName(m_dir.filePath(u"pipe.wav"_qs));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QCOMPARE(probeAudioFile(QFile::decodeName(fifo)).flags, quint32(AddUnsupported));
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"/music/song.wav"_qs << u"song"_qs;
        QTest::newRow("two dots") << u"/music/a.b.wav"_qs << u"a.b"_qs;
        QTest::newRow("no dot") << u"/music/track"_qs << u"track"_qs;
        QTest::newRow("dot in folder") << u"/my.music/track"_qs << u"track"_qs;
        QTest::newRow("colon is a letter") << u"/m/c:song.wav"_qs << u"c:song"_qs;
        QTest::newRow("relative") << u"Take 1.aiff"_qs << u"Take 1"_qs;
    }
    void displayName()
    {
        QFETCH(QString, path);
        QTEST(displayNameOf(path), "name");
    }
};

QTEST_GUILESS_MAIN(ProbeTest)
#include "test_probe.moc"
