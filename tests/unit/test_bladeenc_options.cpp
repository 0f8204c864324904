/*
 * Checks the command-line parser, the sample conditioning and the MP3 file naming that the
 * bladeenc encoder uses, through tables of inputs and expected results. Slots ending in _data fill
 * the rows, and Qt Test runs the slot of the same name once for each row. Three of the tables go
 * through parse() and then look at the action, the options or the error text of the CommandLine.
 * Two tests also hold the window's own path and priority name functions against the encoder's, so
 * that the two programs cannot drift apart.
 */
#include "encode/encoderargs.h"
#include "encode/mp3path.h"
#include "options.h"
#include "samples.h"

#include <QTest>

#include <limits>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using bladeenc::Action;
using bladeenc::CommandLine;
using bladeenc::Priority;

namespace {

CommandLine parse(const QStringList &args)
{
    // The views made below point into these strings, so storage is filled completely first: a
    // push_back that reallocates would move the strings and leave earlier views dangling. Both
    // vectors end with this function, while the tests read source and error afterwards, so the
    // result has to own its text.
    std::vector<std::string> storage;
    for (const QString &arg : args)
        storage.push_back(arg.toStdString());
    const std::vector<std::string_view> views(storage.begin(), storage.end());
    return bladeenc::parseCommandLine(views);
}

// Stands for an empty optional in the int column. It lies outside 0 to 5, the values that the
// priority rows expect.
constexpr int kNoPriority = -1;

} // namespace

// information_data() has a column of this type, and a data table stores and fetches its cells by
// meta type.
Q_DECLARE_METATYPE(bladeenc::Action)

class BladeencOptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accepted_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("bitrate");
        // One letter per flag that must be set, in any order. Case matters, as c and C are
        // different flags, and a letter left out means that accepted() requires the flag to be
        // false.
        QTest::addColumn<QString>("bits"); // c rc, m ono, d elete, p rivate, C opyright, o riginal
        QTest::addColumn<int>("priority");
        QTest::addColumn<QString>("source");

        // Pins the defaults: 128 kbit/s, all six flags clear and no priority set.
        QTest::newRow("source only")
            << QStringList{u"a.wav"_s} << 128 << QString() << kNoPriority << u"a.wav"_s;
        QTest::newRow("as the front end builds it")
            << QStringList{u"-QUIT"_s,    u"-CRC"_s,          u"-MONO"_s,        u"-DELETE"_s,
                           u"-PRIVATE"_s, u"-COPY"_s,         u"-COPYRIGHT"_s,   u"-ORIGINAL"_s,
                           u"-320"_s,     u"-PRIO=Highest"_s, u"/m/Take 1.wav"_s}
            << 320 << u"cmdpCo"_s << int(Priority::Highest) << u"/m/Take 1.wav"_s;
        QTest::newRow("any letter case")
            << QStringList{u"-quit"_s,   u"-Crc"_s,       u"-mOnO"_s,
                           u"-delete"_s, u"-Private"_s,   u"-copyRIGHT"_s,
                           u"-copy"_s,   u"-prio=IDLE"_s, u"a.wav"_s}
            << 128 << u"cmdpC"_s << int(Priority::Idle) << u"a.wav"_s;
        QTest::newRow("last bit rate wins") << QStringList{u"-128"_s, u"-64"_s, u"a.wav"_s} << 64
                                            << QString() << kNoPriority << u"a.wav"_s;
        // The original bit is clear unless asked for, so the front end's toggle decides it.
        QTest::newRow("original") << QStringList{u"-ORIGINAL"_s, u"a.wav"_s} << 128 << u"o"_s
                                  << kNoPriority << u"a.wav"_s;
        QTest::newRow("original in lower case") << QStringList{u"-original"_s, u"a.wav"_s} << 128
                                                << u"o"_s << kNoPriority << u"a.wav"_s;
        QTest::newRow("copy alone")
            << QStringList{u"-COPY"_s, u"a.wav"_s} << 128 << QString() << kNoPriority << u"a.wav"_s;
        // -COPY clears the bit that -ORIGINAL set. With the next row, which swaps the two, this
        // shows that the later switch decides.
        QTest::newRow("copy after original") << QStringList{u"-ORIGINAL"_s, u"-COPY"_s, u"a.wav"_s}
                                             << 128 << QString() << kNoPriority << u"a.wav"_s;
        QTest::newRow("original after copy") << QStringList{u"-COPY"_s, u"-ORIGINAL"_s, u"a.wav"_s}
                                             << 128 << u"o"_s << kNoPriority << u"a.wav"_s;
        QTest::newRow("last priority wins")
            << QStringList{u"-PRIO=Idle"_s, u"-PRIO=Lower"_s, u"a.wav"_s} << 128 << QString()
            << int(Priority::Lower) << u"a.wav"_s;
        // -MONO still counts because it stands before the double dash. -CRC becomes the source,
        // and the missing c shows that it was not taken as a switch as well.
        QTest::newRow("double dash ends the switches")
            << QStringList{u"-MONO"_s, u"--"_s, u"-CRC"_s} << 128 << u"m"_s << kNoPriority
            << u"-CRC"_s;
        QTest::newRow("help after double dash is a file")
            << QStringList{u"--"_s, u"--help"_s} << 128 << QString() << kNoPriority << u"--help"_s;
        QTest::newRow("lone dash is a file")
            << QStringList{u"-"_s} << 128 << QString() << kNoPriority << u"-"_s;
        // These are the bit rates of MPEG-1 Layer III. refused_data() has the other side, with 0
        // and 129 as numbers that are not in the list.
        for (const int kbit : {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}) {
            QTest::addRow("bit rate %d", kbit)
                << QStringList{u"-"_s + QString::number(kbit), u"a.wav"_s} << kbit << QString()
                << kNoPriority << u"a.wav"_s;
        }
        // The order matters: each row expects the name's index as the enum value, so -PRIO=Lower
        // must give 2 and -PRIO=Highest 5.
        const QStringList names{u"Idle"_s,   u"Lowest"_s, u"Lower"_s,
                                u"Normal"_s, u"Higher"_s, u"Highest"_s};
        for (int i = 0; i < names.size(); ++i) {
            QTest::addRow("priority %s", qPrintable(names[i]))
                << QStringList{u"-PRIO="_s + names[i], u"a.wav"_s} << 128 << QString() << i
                << u"a.wav"_s;
        }
    }

    void accepted()
    {
        QFETCH(QStringList, args);
        QFETCH(int, bitrate);
        QFETCH(QString, bits);
        QFETCH(int, priority);
        QFETCH(QString, source);

        const CommandLine result = parse(args);
        // Compared before the action, so that a line refused by mistake shows the parser's message
        // in the failure.
        QCOMPARE(result.error, std::string());
        QCOMPARE(result.action, Action::Encode);
        const bladeenc::Options &o = result.options;
        QCOMPARE(o.bitrate, bitrate);
        QCOMPARE(o.crc, bits.contains(u'c'));
        QCOMPARE(o.mono, bits.contains(u'm'));
        QCOMPARE(o.deleteSource, bits.contains(u'd'));
        QCOMPARE(o.privateBit, bits.contains(u'p'));
        QCOMPARE(o.copyright, bits.contains(u'C'));
        QCOMPARE(o.original, bits.contains(u'o'));
        QCOMPARE(o.priority ? int(*o.priority) : kNoPriority, priority);
        QCOMPARE(QString::fromStdString(o.source), source);
    }

    // Each expected error is only the beginning of the message, since refused() tests with
    // startsWith and lets the parser add more after it.
    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");

        QTest::newRow("nothing") << QStringList{} << u"no source file given"_s;
        QTest::newRow("switches only") << QStringList{u"-MONO"_s} << u"no source file given"_s;
        QTest::newRow("unknown switch")
            << QStringList{u"-FAST"_s, u"a.wav"_s} << u"unknown switch -FAST"_s;
        QTest::newRow("unknown long option")
            << QStringList{u"--mono"_s, u"a.wav"_s} << u"unknown switch --mono"_s;
        QTest::newRow("bit rate 129")
            << QStringList{u"-129"_s, u"a.wav"_s} << u"unsupported bit rate 129 kbit/s"_s;
        QTest::newRow("bit rate 0")
            << QStringList{u"-0"_s, u"a.wav"_s} << u"unsupported bit rate 0 kbit/s"_s;
        // The number does not fit an int, so the message must repeat the digits as they were typed
        // and not a wrapped or cut value.
        QTest::newRow("bit rate beyond int")
            << QStringList{u"-99999999999999999999"_s, u"a.wav"_s}
            << u"unsupported bit rate 99999999999999999999 kbit/s"_s;
        // Only a dash followed by nothing but digits is a bit rate. The k makes it an unknown
        // switch, although 128 alone would be accepted.
        QTest::newRow("bit rate with unit")
            << QStringList{u"-128k"_s, u"a.wav"_s} << u"unknown switch -128k"_s;
        QTest::newRow("empty priority")
            << QStringList{u"-PRIO="_s, u"a.wav"_s} << u"unknown priority \"\""_s;
        QTest::newRow("unknown priority")
            << QStringList{u"-PRIO=Fast"_s, u"a.wav"_s} << u"unknown priority \"Fast\""_s;
        QTest::newRow("second source") << QStringList{u"a.wav"_s, u"b.wav"_s}
                                       << u"unexpected argument after the source: b.wav"_s;
        // The source ends the line: even a switch that is valid before it is refused here, with
        // the same message as a second file.
        QTest::newRow("switch after the source")
            << QStringList{u"a.wav"_s, u"-MONO"_s}
            << u"unexpected argument after the source: -MONO"_s;
    }

    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);

        const CommandLine result = parse(args);
        QCOMPARE(result.action, Action::Fail);
        QVERIFY2(QString::fromStdString(result.error).startsWith(error), result.error.c_str());
    }

    // Arguments are taken from left to right, and the first one that settles the matter wins.
    // --help before -FAST gives Help, -FAST before --help gives Fail, and neither --help nor
    // --version needs a source.
    void information_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Action>("action");

        QTest::newRow("help") << QStringList{u"--help"_s} << Action::Help;
        QTest::newRow("version") << QStringList{u"--version"_s} << Action::Version;
        QTest::newRow("help before a bad switch")
            << QStringList{u"--help"_s, u"-FAST"_s} << Action::Help;
        QTest::newRow("version after switches")
            << QStringList{u"-MONO"_s, u"--version"_s, u"a.wav"_s} << Action::Version;
        QTest::newRow("bad switch before help")
            << QStringList{u"-FAST"_s, u"--help"_s} << Action::Fail;
    }

    void information()
    {
        QFETCH(QStringList, args);
        QFETCH(Action, action);
        QCOMPARE(parse(args).action, action);
    }

    // Values that are not finite become silence, finite ones are limited to -1 to 1, and the rest
    // pass unchanged.
    void conditionSamples_data()
    {
        QTest::addColumn<double>("sample");
        QTest::addColumn<double>("conditioned");

        constexpr double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("negative NaN") << -std::numeric_limits<double>::quiet_NaN() << 0.0;
        // Infinity gives 0.0 while 1e30 gives 1.0, so the test for finite values has to come
        // before the limiting; limiting first would turn infinity into full scale.
        QTest::newRow("+Inf") << inf << 0.0;
        QTest::newRow("-Inf") << -inf << 0.0;
        QTest::newRow("1e30") << 1e30 << 1.0;
        QTest::newRow("-1e30") << -1e30 << -1.0;
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << 1.0;
        QTest::newRow("just over full scale") << 1.0000001 << 1.0;
        QTest::newRow("full scale") << 1.0 << 1.0;
        QTest::newRow("negative full scale") << -1.0 << -1.0;
        QTest::newRow("half") << 0.5 << 0.5;
        QTest::newRow("negative quarter") << -0.25 << -0.25;
        QTest::newRow("zero") << 0.0 << 0.0;
        // QCOMPARE allows doubles a small relative difference, but none against zero, so a
        // denormal flushed to 0.0 would fail here.
        QTest::newRow("denormal") << std::numeric_limits<double>::denorm_min()
                                  << std::numeric_limits<double>::denorm_min();
    }

    void conditionSamples()
    {
        QFETCH(double, sample);
        QFETCH(double, conditioned);

        // Between two ordinary samples, which must come through as they were.
        std::vector<double> samples{0.125, sample, -0.75};
        // Works in place on the whole vector. The namespace is needed because the slot of the same
        // name hides the function.
        bladeenc::conditionSamples(samples);
        QCOMPARE(samples[0], 0.125);
        QCOMPARE(samples[1], conditioned);
        QCOMPARE(samples[2], -0.75);
    }

    // The extension runs from the last dot of the file name, so a.b.wav keeps a.b, and the dot in
    // the folder v1.2 does not count.
    void mp3Path_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("mp3");

        QTest::newRow("wav") << u"/m/Take 1.wav"_s << u"/m/Take 1.mp3"_s;
        QTest::newRow("aiff, relative") << u"a.aiff"_s << u"a.mp3"_s;
        QTest::newRow("upper-case extension") << u"SONG.WAV"_s << u"SONG.mp3"_s;
        QTest::newRow("two dots") << u"a.b.wav"_s << u"a.b.mp3"_s;
        QTest::newRow("no extension") << u"/m/take"_s << u"/m/take.mp3"_s;
        QTest::newRow("dot only in the folder") << u"/m/v1.2/take"_s << u"/m/v1.2/take.mp3"_s;
        // A leading dot counts as the start of an extension. std::filesystem::path sees it
        // differently and would make .wav.mp3 of this name.
        QTest::newRow("name that is an extension") << u"/m/.wav"_s << u"/m/.mp3"_s;
        QTest::newRow("dash path") << u"./-x.wav"_s << u"./-x.mp3"_s;
        QTest::newRow("already mp3") << u"a.mp3"_s << u"a.mp3"_s;
    }

    void mp3Path()
    {
        QFETCH(QString, source);
        QFETCH(QString, mp3);
        QCOMPARE(QString::fromStdString(bladeenc::mp3PathFor(source.toStdString())), mp3);
        // The window looks for the MP3 where the encoder writes it.
        QCOMPARE(::mp3PathFor(source), mp3);
    }

    // The window passes -PRIO= by a file's priority index; the encoder must know
    // every name it can send.
    void priorityNamesAgree()
    {
        // The index doubles as the enum value, so both lists must keep the same order. A name put
        // into the middle of only one of them fails from that index on.
        for (qint32 i = 0; i < qint32(PriorityNames.size()); ++i)
            QCOMPARE(QString::fromStdString(
                         std::string(bladeenc::priorityName(static_cast<bladeenc::Priority>(i)))),
                     priorityName(i));
    }
};

QTEST_GUILESS_MAIN(BladeencOptionsTest)
#include "test_bladeenc_options.moc"
