/*
 * Checks the texts and totals shown for the selected queue rows, and the rule for the expected MP3
 * size. The tests of filled selections build rows with cdRow(), change the fields that matter and
 * send them through summaryOf() to summarizeSelection(), whose result is compared field by field.
 * The smaller text functions are called directly from data tables.
 */
#include "queue/probe.h"
#include "tags/attributes.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// 44100 Hz, 16 bits, stereo: 176,400 bytes a second.
TFileData cdRow(qint64 sourceSize, qint32 bitrate = 128)
{
    TFileData d;
    d.Channels = 2;
    d.SampleRate = 44100;
    d.BitsPerSample = 16;
    d.SourceSize = sourceSize;
    d.FileSize = sourceSize;
    d.Bitrate = bitrate;
    d.Priority = 2;
    // Worked out last, because the row it is given must already have its format and size. A test
    // that changes those fields later sets ExpectedBytes itself where it checks the result.
    d.ExpectedBytes = expectedBytesAt(d, bitrate);
    return d;
}

SelectionSummary summaryOf(const QList<TFileData> &rows)
{
    // The pointers refer to the caller's list, so they hold only while that list lives, which
    // covers the call below.
    std::vector<const TFileData *> pointers;
    for (const TFileData &d : rows)
        pointers.push_back(&d);
    return summarizeSelection(pointers);
}

} // namespace

class AttributesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void attributeCode_data()
    {
        // The code has fixed places: a space, then m, d, s for 4001 to 4003, two spaces, then p,
        // r, o, c for 4005 to 4008. An unset flag leaves an underscore, so the length stays the
        // same.
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QString>("code");
        QTest::newRow("none") << QList<int>{} << u" ___  ____"_s;
        QTest::newRow("mono, checksums, original")
            << QList<int>{4001, 4003, 4007} << u" m_s  __o_"_s;
        QTest::newRow("all") << QList<int>{4001, 4002, 4003, 4005, 4006, 4007, 4008}
                             << u" mds  proc"_s;
        QTest::newRow("copy alone") << QList<int>{4008} << u" ___  ___c"_s;
        QTest::newRow("delete and private") << QList<int>{4002, 4005} << u" _d_  p___"_s;
    }
    void attributeCode()
    {
        QFETCH(QList<int>, flags);
        TFileData d;
        // The non-const overload gives a pointer to the flag, and null for a tag without one. It
        // is dereferenced unchecked here, so the table may list only tags that have a flag.
        for (const int tag : flags)
            *attributeFlag(d, tag) = true;
        // The leading :: is needed: inside the class the plain name means this test slot, not the
        // function under test.
        QTEST(::attributeCode(d), "code");
        // The const overload answers with the flag's value. Going over the entries, not just the
        // listed tags, also catches a flag that was set by mistake.
        for (const MenuEntry &e : FlagEntries)
            QCOMPARE(::attributeFlag(std::as_const(d), e.tag), flags.contains(e.tag));
        QVERIFY(!::attributeFlag(d, 4004)); // the separator has no flag
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("59 s") << playTimeText(59) << u"00:59"_s;
        QTest::newRow("65 s") << playTimeText(65) << u"01:05"_s;
        QTest::newRow("3599 s") << playTimeText(3599) << u"59:59"_s;
        // Minutes do not roll over into hours: 6000 s is 100 minutes and reads "100:00".
        QTest::newRow("3600 s") << playTimeText(3600) << u"60:00"_s;
        QTest::newRow("6000 s") << playTimeText(6000) << u"100:00"_s;
        // Halves go to the even neighbour: 1.5 gives 2, 2.5 gives 2 and 3.5 gives 4. Plain
        // rounding up would turn the 2560 bytes into 3kb.
        QTest::newRow("1536 bytes to even") << kilobytesText(1536) << u"2kb"_s;
        QTest::newRow("2560 bytes to even") << kilobytesText(2560) << u"2kb"_s;
        QTest::newRow("3584 bytes to even") << kilobytesText(3584) << u"4kb"_s;
        QTest::newRow("mono") << channelName(1) << u"Mono"_s;
        QTest::newRow("stereo") << channelName(2) << u"Stereo"_s;
        QTest::newRow("six channels") << channelName(6) << u"6 ch"_s;
    }
    void texts()
    {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }

    // One rule for the MP3 size, whoever asks.
    void expectedBytesIsTheProbesRule()
    {
        const TFileData d = cdRow(10584044);
        AudioHeader h{10584044, 2, 16, 44100};
        for (const qint32 rate : {32, 128, 160, 320})
            QCOMPARE(expectedBytesAt(d, rate), expectedMp3Bytes(h, rate));
        // 10,584,044 bytes at 176,400 a second last 60.00025 s, and 128 kbit/s is 16,000 bytes a
        // second, which gives 960,004 after rounding. Cutting the time to whole seconds first
        // would lose the last 4 bytes.
        QCOMPARE(expectedBytesAt(d, 128), qint64(960004));
    }

    void noRow()
    {
        const SelectionSummary s = summaryOf({});
        for (const QString &p : s.panels)
            QCOMPARE(p, QString());
        QVERIFY(!s.idEnabled && !s.dropDownsEnabled);
        QCOMPARE(s.bitrateText, QString());
        QCOMPARE(s.priorityText, QString());
        QCOMPARE(s.bitsText, u"Attributes"_s);
    }

    void oneRow_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("waiting") << false;
        QTest::newRow("being encoded") << true;
    }
    void oneRow()
    {
        QFETCH(bool, busy);
        TFileData d = cdRow(1536);
        // 1536 and 2560 bytes are 1.5 and 2.5 kb, and both read "2kb". The first panel still says
        // Stereo though Mono is set, as it describes the source.
        d.ExpectedBytes = 2560;
        d.Duration = 65;
        d.Mono = true;
        d.Busy = busy;
        const SelectionSummary s = summaryOf({d});
        QCOMPARE(s.panels, (std::array<QString, 6>{u"Stereo"_s, u"44100Hz"_s, u"16-bit"_s,
                                                   u"01:05"_s, u"2kb"_s, u"2kb"_s}));
        QVERIFY(s.framed);
        QVERIFY(s.idEnabled); // also while it is encoded
        QCOMPARE(s.dropDownsEnabled, !busy);
        QCOMPARE(s.bitrateText, u"128kbps"_s);
        QCOMPARE(s.priorityText, u"Lower"_s);
        QCOMPARE(s.bitsText, u"Attributes :  m__  ____"_s);
    }

    // A source the encoder resamples shows both rates; its size is the file's, not the
    // decoded PCM's that the play time and the progress count in.
    void resampledFlacRow()
    {
        // A minute of 96 kHz, 24-bit stereo is 34,560,000 bytes of PCM, which would read 33750kb.
        // The panel must show the 20480kb of FileSize instead.
        TFileData d = cdRow(qint64(96000) * 3 * 2 * 60);
        d.SampleRate = 96000;
        d.BitsPerSample = 24;
        d.FileSize = 20 * 1024 * 1024;
        d.Duration = 64;
        const SelectionSummary s = summaryOf({d});
        QCOMPARE(s.panels[1], u"96000\u219248000Hz"_s);
        QCOMPARE(s.panels[4], u"20480kb"_s);
        QCOMPARE(sampleRateText(88200), u"88200\u219244100Hz"_s);
        QCOMPARE(sampleRateText(22050), u"22050\u219232000Hz"_s);
        QCOMPARE(sampleRateText(48000), u"48000Hz"_s);
    }

    void severalRows_data()
    {
        QTest::addColumn<QList<int>>("bitrates");
        QTest::addColumn<QList<int>>("priorities");
        QTest::addColumn<QList<bool>>("mono");
        QTest::addColumn<QList<bool>>("busy");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("two alike")
            << QList<int>{128, 128} << QList<int>{2, 2} << QList<bool>{false, false}
            << QList<bool>{false, false} << u"128kbps"_s << u"Lower"_s
            << u"Attributes :  ___  ____"_s << true;
        QTest::newRow("two rates")
            << QList<int>{128, 160} << QList<int>{2, 2} << QList<bool>{false, false}
            << QList<bool>{false, false} << u"Various"_s << u"Lower"_s
            << u"Attributes :  ___  ____"_s << true;
        // One busy row is enough to disable the drop-downs for the whole selection. Bitrate,
        // priority and flags are judged apart, so the equal bitrates still show while the other
        // two read as various.
        QTest::newRow("three, one busy, mixed")
            << QList<int>{128, 128, 128} << QList<int>{2, 5, 2} << QList<bool>{true, false, true}
            << QList<bool>{false, true, false} << u"128kbps"_s << u"Various"_s
            << u"Attributes : various"_s << false;
    }
    void severalRows()
    {
        QFETCH(QList<int>, bitrates);
        QFETCH(QList<int>, priorities);
        QFETCH(QList<bool>, mono);
        QFETCH(QList<bool>, busy);
        QList<TFileData> rows;
        for (qsizetype i = 0; i < bitrates.size(); ++i) {
            TFileData d = cdRow(1048576 * 3 / 2, bitrates[i]);
            // Two rows expect 5 MiB and three expect 7.5, which goes to the even 8mb. Rounding
            // each row first would give 2 + 2 + 2 = 6mb.
            d.ExpectedBytes = 1048576 * 5 / 2;
            d.Duration = 2000;
            d.Priority = priorities[i];
            d.Mono = mono[i];
            d.Busy = busy[i];
            rows << d;
        }
        const SelectionSummary s = summaryOf(rows);
        // With several rows the third panel counts them, "002" or "003", in place of the sample
        // size.
        const int n = int(rows.size());
        // Summed first, rounded once: 2 × 1.5 MiB = 3mb, 3 × 1.5 MiB = 4.5 → 4mb.
        QCOMPARE(s.panels,
                 (std::array<QString, 6>{QString(), QString(), u"00"_s + QString::number(n),
                                         playTimeText(2000 * n), n == 2 ? u"3mb"_s : u"4mb"_s,
                                         n == 2 ? u"5mb"_s : u"8mb"_s}));
        QVERIFY(!s.framed);
        QVERIFY(!s.idEnabled);
        QTEST(s.bitrateText, "bitrate");
        QTEST(s.priorityText, "priority");
        QTEST(s.bitsText, "bits");
        QTEST(s.dropDownsEnabled, "enabled");
    }
};

// No application object is made, so nothing tested here may need an event loop.
QTEST_APPLESS_MAIN(AttributesTest)
#include "test_attributes.moc"
