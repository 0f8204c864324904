// The headless mode's pure parts: the option parser, the shard hash and the lines
// it prints, each as a table.

#include "headlessoptions.h"
#include "headlessreport.h"
#include "shard.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The options as one line, only what was set, so a row of the table reads as what
// the parser understood.
QString describe(const HeadlessOptions &o)
{
    // The parts follow the order of the checks below, not that of the arguments: "-0
    // --files-from=-" comes out as "from=- nul". Moving a check past another changes the text
    // expected by rows that set both options.
    QStringList parts;
    if (!o.paths.isEmpty())
        parts << u"paths="_s + o.paths.join(u'|');
    if (o.filesFrom)
        parts << u"from="_s + *o.filesFrom;
    if (o.nulSeparated)
        parts << u"nul"_s;
    if (o.output)
        parts << u"output="_s + *o.output;
    if (o.bitrate)
        parts << u"bitrate=%1"_s.arg(*o.bitrate);
    // An unset option adds nothing, while a set one adds a word for true and another for false. So
    // --no-mono shows as "stereo" and can be told from a command line that never mentioned the
    // channels.
    if (o.mono)
        parts << (*o.mono ? u"mono"_s : u"stereo"_s);
    if (o.crc)
        parts << (*o.crc ? u"crc"_s : u"no-crc"_s);
    if (o.deleteSource)
        parts << (*o.deleteSource ? u"delete"_s : u"keep"_s);
    // The condition asks whether a value was given, not whether it is nonzero, so --priority=Idle
    // still prints "priority=0". The same holds for "at-once=0", which stands for auto.
    if (o.priority)
        parts << u"priority=%1"_s.arg(*o.priority);
    if (o.filesAtOnce)
        parts << u"at-once=%1"_s.arg(*o.filesAtOnce);
    if (o.encoder)
        parts << u"encoder="_s + *o.encoder;
    // The enumerator is printed as its number, with ask as 0, yes as 1 and no as 2. The rows
    // therefore also pin the order of the enumerators, here and for low-space.
    if (o.overwrite)
        parts << u"overwrite=%1"_s.arg(int(*o.overwrite));
    if (o.lowSpace)
        parts << u"low-space=%1"_s.arg(int(*o.lowSpace));
    if (o.shard)
        parts << u"shard=%1/%2"_s.arg(o.shard->index).arg(o.shard->count);
    if (o.help)
        parts << u"help"_s;
    if (o.version)
        parts << u"version"_s;
    return parts.join(u' ');
}

} // namespace

// Qt Test calls a slot once for each row its _data partner adds, and a failed check ends that row
// only. The two slots without a table, on shards and on progress, loop over their own cases or
// build one by hand.
class HeadlessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parser_data()
    {
        // QFETCH finds a column by this name and needs the same type, so a rename here has to be
        // made in parser() as well.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("understood"); // describe() of the options
        QTest::addColumn<QString>("error");      // empty: no usage error

        // Rows that must parse leave the error out. Rows that must fail pass {} for the options,
        // because parser() does not look at them once an error is expected.
        const auto row = [](const char *name, QStringList args, QString understood,
                            QString error = {}) {
            QTest::newRow(name) << args << understood << error;
        };
        // Every option, in both long forms and the short one where there is one.
        row("paths only", {u"--encode"_s, u"a.wav"_s, u"dir"_s}, u"paths=a.wav|dir"_s);
        // No path is given, yet this is no usage error: the list takes the place of the paths.
        // Compare the row "nothing" further down.
        row("files-from =", {u"--files-from=list"_s}, u"from=list"_s);
        row("files-from next", {u"--files-from"_s, u"-"_s}, u"from=-"_s);
        row("null", {u"-0"_s, u"--files-from=-"_s}, u"from=- nul"_s);
        row("null long", {u"--null"_s, u"--files-from=-"_s}, u"from=- nul"_s);
        row("output", {u"--output=/o"_s, u"x"_s}, u"paths=x output=/o"_s);
        row("output short", {u"-o"_s, u"/o"_s, u"x"_s}, u"paths=x output=/o"_s);
        row("output short glued", {u"-o/o"_s, u"x"_s}, u"paths=x output=/o"_s);
        // A flag may share its dash with an option that takes a value. In "-0o/o" the 0 is the
        // flag, and what follows the o, "/o", is the value of the output option.
        row("cluster", {u"-0o/o"_s, u"--files-from=f"_s}, u"from=f nul output=/o"_s);
        row("bitrate", {u"--bitrate=320"_s, u"x"_s}, u"paths=x bitrate=320"_s);
        row("bitrate short", {u"-b"_s, u"32"_s, u"x"_s}, u"paths=x bitrate=32"_s);
        row("mono", {u"--mono"_s, u"x"_s}, u"paths=x mono"_s);
        // The later of two opposite switches wins, so the result is false and not unset.
        row("no-mono after mono", {u"--mono"_s, u"--no-mono"_s, u"x"_s}, u"paths=x stereo"_s);
        row("crc", {u"--crc"_s, u"x"_s}, u"paths=x crc"_s);
        row("no-crc", {u"--no-crc"_s, u"x"_s}, u"paths=x no-crc"_s);
        row("delete-source", {u"--delete-source"_s, u"x"_s}, u"paths=x delete"_s);
        row("no-delete-source", {u"--no-delete-source"_s, u"x"_s}, u"paths=x keep"_s);
        row("priority", {u"--priority=Idle"_s, u"x"_s}, u"paths=x priority=0"_s);
        // The name is matched whatever its case. Together the two priority rows fix Idle at 0 and
        // Highest at 5.
        row("priority any case", {u"--priority=HIGHEST"_s, u"x"_s}, u"paths=x priority=5"_s);
        row("files-at-once", {u"--files-at-once=4"_s, u"x"_s}, u"paths=x at-once=4"_s);
        // The word auto is kept as 0, but a typed 0 is refused, as the row "files-at-once 0"
        // shows. So 0 in the options can only have come from the word.
        row("files-at-once auto", {u"-j"_s, u"auto"_s, u"x"_s}, u"paths=x at-once=0"_s);
        row("encoder", {u"--encoder=/bin/enc"_s, u"x"_s}, u"paths=x encoder=/bin/enc"_s);
        row("overwrite ask", {u"--overwrite=ask"_s, u"x"_s}, u"paths=x overwrite=0"_s);
        row("overwrite yes", {u"--overwrite=yes"_s, u"x"_s}, u"paths=x overwrite=1"_s);
        row("overwrite no", {u"--overwrite"_s, u"no"_s, u"x"_s}, u"paths=x overwrite=2"_s);
        row("low-space ask", {u"--low-space=ask"_s, u"x"_s}, u"paths=x low-space=0"_s);
        row("low-space skip", {u"--low-space=skip"_s, u"x"_s}, u"paths=x low-space=1"_s);
        row("low-space encode", {u"--low-space=encode"_s, u"x"_s}, u"paths=x low-space=2"_s);
        // The index counts from 0, so three shards are 0/3, 1/3 and 2/3. The rows take both ends
        // of that range, and 3/3 is among the errors.
        row("shard first", {u"--shard=0/3"_s, u"x"_s}, u"paths=x shard=0/3"_s);
        row("shard last", {u"--shard=2/3"_s, u"x"_s}, u"paths=x shard=2/3"_s);
        row("shard of one", {u"--shard=0/1"_s, u"x"_s}, u"paths=x shard=0/1"_s);
        // Help and version need no path, so the check for missing paths must not turn them down.
        row("help", {u"--help"_s}, u"help"_s);
        row("help short", {u"-h"_s}, u"help"_s);
        row("version", {u"--version"_s}, u"version"_s);
        // A long option may be shortened as long as only one option begins that way.
        row("prefix", {u"--out=/o"_s, u"--bit=64"_s, u"x"_s}, u"paths=x output=/o bitrate=64"_s);
        // "--encode" is also the beginning of "--encoder". Were the whole word not tried first,
        // this would be ambiguous, or would take "x" as the path of an encoder.
        row("exact beats prefix", {u"--encode"_s, u"x"_s}, u"paths=x"_s);
        row("options after paths", {u"x"_s, u"--mono"_s}, u"paths=x mono"_s);
        // What ends the options, and paths that look like them.
        row("double dash", {u"--"_s, u"--mono"_s, u"-0"_s}, u"paths=--mono|-0"_s);
        row("dash alone", {u"-"_s}, u"paths=-"_s);
        // An option that needs a value takes the next argument as it stands, even one that starts
        // with dashes. "--mono" is the output folder here, and no mono appears in the result.
        row("value that looks like an option", {u"--output"_s, u"--mono"_s, u"x"_s},
            u"paths=x output=--mono"_s);
        // The first double dash ends the options and is dropped; the second is then an ordinary
        // path.
        row("later double dash", {u"--crc"_s, u"--"_s, u"--"_s}, u"paths=-- crc"_s);

        // Usage errors.
        row("nothing", {u"--encode"_s}, {}, u"no paths given"_s);
        row("unknown", {u"--colour"_s, u"x"_s}, {}, u"unrecognized option '--colour'"_s);
        row("unknown short", {u"-x"_s, u"x"_s}, {}, u"invalid option -- 'x'"_s);
        // "--no" begins --no-mono, --no-crc and --no-delete-source alike, so it cannot be settled.
        row("ambiguous", {u"--no"_s, u"x"_s}, {}, u"option '--no' is ambiguous"_s);
        row("flag with value", {u"--mono=1"_s, u"x"_s}, {}, u"doesn't allow an argument"_s);
        // The option stands last, so there is no next argument to take. The path comes first to
        // keep the missing path from being the error.
        row("missing value", {u"x"_s, u"--output"_s}, {}, u"'--output' requires an argument"_s);
        row("missing short value", {u"x"_s, u"-b"_s}, {}, u"requires an argument -- 'b'"_s);
        // An empty value is an error and not the same as leaving the option out.
        row("empty output", {u"--output="_s, u"x"_s}, {}, u"'--output'"_s);
        row("empty encoder", {u"--encoder="_s, u"x"_s}, {}, u"'--encoder'"_s);
        row("bitrate off the list", {u"--bitrate=100"_s, u"x"_s}, {}, u"'100' for '--bitrate'"_s);
        // The number must be digits alone: neither a sign nor a unit is accepted, and the message
        // quotes the word as it was typed.
        row("bitrate signed", {u"--bitrate=+128"_s, u"x"_s}, {}, u"'+128' for '--bitrate'"_s);
        row("bitrate with unit", {u"--bitrate=128k"_s, u"x"_s}, {}, u"for '--bitrate'"_s);
        row("priority unknown", {u"--priority=Fast"_s, u"x"_s}, {}, u"for '--priority'"_s);
        row("files-at-once 0", {u"--files-at-once=0"_s, u"x"_s}, {}, u"for '--files-at-once'"_s);
        // What is glued to -j is its value, so "-1" is not read as a further option. The message
        // names the long form though the short one was used.
        row("files-at-once negative", {u"-j-1"_s, u"x"_s}, {}, u"for '--files-at-once'"_s);
        row("files-at-once huge", {u"-j99999"_s, u"x"_s}, {}, u"for '--files-at-once'"_s);
        row("overwrite other", {u"--overwrite=always"_s, u"x"_s}, {}, u"for '--overwrite'"_s);
        row("low-space other", {u"--low-space=no"_s, u"x"_s}, {}, u"for '--low-space'"_s);
        row("shard K = N", {u"--shard=3/3"_s, u"x"_s}, {}, u"for '--shard'"_s);
        // With a count of 0 no index can be below it, so no K would do.
        row("shard N = 0", {u"--shard=0/0"_s, u"x"_s}, {}, u"for '--shard'"_s);
        row("shard 1-based word", {u"--shard=1"_s, u"x"_s}, {}, u"for '--shard'"_s);
        row("shard negative", {u"--shard=-1/3"_s, u"x"_s}, {}, u"for '--shard'"_s);
        row("shard blanks", {u"--shard= 0/3"_s, u"x"_s}, {}, u"for '--shard'"_s);
    }

    void parser()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, understood);
        QFETCH(QString, error);
        // The list holds the arguments alone, without the name of the program in front.
        const ParsedOptions parsed = parseHeadlessOptions(arguments);
        if (error.isEmpty()) {
            QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
            QCOMPARE(describe(parsed.options), understood);
        } else {
            // Only a piece of the message is asked for, so the wording around it may change
            // without touching the table.
            QVERIFY2(parsed.error.contains(error), qPrintable(parsed.error));
        }
    }

    void asksForHeadless_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("headless");
        QTest::newRow("first") << QStringList{u"--encode"_s, u"x"_s} << true;
        QTest::newRow("later") << QStringList{u"--mono"_s, u"--encode"_s} << true;
        QTest::newRow("none") << QStringList{u"x.wav"_s} << false;
        // The double dash makes the word after it a path, here just as in the parser.
        QTest::newRow("a path after --") << QStringList{u"--"_s, u"--encode"_s} << false;
        // Only the whole word switches the mode on, although the parser takes shortened options.
        QTest::newRow("a prefix is no switch") << QStringList{u"--enc"_s} << false;
    }

    void asksForHeadless()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, headless);
        // The leading :: picks the free function; without it the name would mean this slot, which
        // takes no arguments.
        QCOMPARE(::asksForHeadless(arguments), headless);
    }

    // The published FNV-1a 64 values, so the hash is the documented one and the
    // same wherever it runs.
    void fnv1a_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint64>("hash");
        // With no bytes there is no round to run, so the result is the start value of the hash.
        QTest::newRow("empty") << QByteArray() << quint64(0xcbf29ce484222325ull);
        QTest::newRow("a") << QByteArray("a") << quint64(0xaf63dc4c8601ec8cull);
        QTest::newRow("foobar") << QByteArray("foobar") << quint64(0x85944171f73967e8ull);
        // A byte above 0x7F shows whether it is taken as unsigned. A signed char widened to 64
        // bits would be all ones and flip the upper bits of the hash as well.
        QTest::newRow("high byte") << QByteArray("\xff") << quint64(0xaf64724c8602eb6eull);
    }

    void fnv1a()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint64, hash);
        QCOMPARE(fnv1a64(bytes), hash);
    }

    // Every path falls in exactly one shard of N.
    void shardsPartition()
    {
        for (quint32 n : {1u, 2u, 3u, 7u}) {
            for (int i = 0; i < 200; ++i) {
                // The folder repeats every 13 paths while the track number does not, so the 200
                // paths differ: i = 15 gives "/music/2/track 15.mp3".
                const QString path = u"/music/%1/track %2.mp3"_s.arg(i % 13).arg(i);
                int owners = 0;
                // Each index below n is asked in turn. A sum of 0 would be a file that no machine
                // encodes, a sum of 2 one that is encoded twice.
                for (quint32 k = 0; k < n; ++k)
                    owners += inShard({k, n}, path) ? 1 : 0;
                QCOMPARE(owners, 1);
            }
        }
    }

    void lines_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("mp3");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("line");
        QTest::newRow("encoded") << int(Outcome::Encoded) << u"/m/a.wav"_s << u"/o/a.mp3"_s
                                 << QString() << u"encoded: /m/a.wav -> /o/a.mp3"_s;
        QTest::newRow("with a warning")
            << int(Outcome::Encoded) << u"/m/a.wav"_s << u"/m/a.mp3"_s << u"cut off"_s
            << u"encoded: /m/a.wav -> /m/a.mp3: cut off"_s;
        // An empty MP3 name drops the arrow with it. A line break in the reason becomes "; ",
        // unlike one in a file name, which is written as an escape.
        QTest::newRow("failed, two reasons") << int(Outcome::Failed) << u"/m/b.wav"_s << QString()
                                             << u"one\ntwo"_s << u"failed: /m/b.wav: one; two"_s;
        QTest::newRow("refused") << int(Outcome::Refused) << u"/m/c.txt"_s << QString()
                                 << u"not a supported format"_s
                                 << u"refused: /m/c.txt: not a supported format"_s;
        QTest::newRow("newline in a name")
            << int(Outcome::Kept) << u"/m/a\nb.wav"_s << u"/m/a\nb.mp3"_s << u"there"_s
            << u"kept: /m/a\\nb.wav -> /m/a\\nb.mp3: there"_s;
        // The backslash is doubled because it starts the escapes; otherwise a name holding a real
        // tab and one holding a backslash and a t would print alike.
        QTest::newRow("tab, escape, backslash")
            << int(Outcome::Skipped) << u"/m/\t\x1b\\.wav"_s << QString() << u"full"_s
            << u"skipped: /m/\\t\\x1b\\\\.wav: full"_s;
        QTest::newRow("stopped") << int(Outcome::Stopped) << u"/m/d.wav"_s << QString() << QString()
                                 << u"stopped: /m/d.wav"_s;
    }

    void lines()
    {
        QFETCH(int, outcome);
        QFETCH(QString, source);
        QFETCH(QString, mp3);
        QFETCH(QString, reason);
        QFETCH(QString, line);
        const QString got = fileLine(Outcome(outcome), source, mp3, reason);
        QCOMPARE(got, line);
        QVERIFY(!got.contains(u'\n'));
    }

    void summaryAndStatus_data()
    {
        QTest::addColumn<QList<int>>("outcomes");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("status");
        const auto o = [](Outcome x) { return int(x); };
        // No files at all is a success: the status is 0 though nothing was encoded.
        QTest::newRow("nothing") << QList<int>{}
                                 << u"summary: 0 files, 0 encoded, 0 kept, 0 skipped, 0 failed, "
                                    u"0 refused, 0 stopped, 00:01:05"_s
                                 << 0;
        QTest::newRow("all encoded")
            << QList<int>{o(Outcome::Encoded), o(Outcome::Encoded)}
            << u"summary: 2 files, 2 encoded, 0 kept, 0 skipped, 0 failed, 0 refused, 0 stopped, "
               u"00:01:05"_s
            << 0;
        for (const Outcome bad : {Outcome::Kept, Outcome::Skipped, Outcome::Failed,
                                  Outcome::Refused, Outcome::Stopped}) {
            // The digits of the expected text come from counting the one bad outcome alone, so the
            // loop needs no table of which column belongs to which outcome. The encoded file
            // beside it shows that one success does not bring the status back to 0.
            OutcomeCounts one;
            one.add(bad);
            QTest::addRow("one %d", int(bad))
                << QList<int>{o(Outcome::Encoded), o(bad)}
                << u"summary: 2 files, 1 encoded, %1 kept, %2 skipped, %3 failed, %4 refused, "
                   u"%5 stopped, 00:01:05"_s.arg(one.kept)
                       .arg(one.skipped)
                       .arg(one.failed)
                       .arg(one.refused)
                       .arg(one.stopped)
                << 1;
        }
    }

    void summaryAndStatus()
    {
        QFETCH(QList<int>, outcomes);
        QFETCH(QString, summary);
        QFETCH(int, status);
        OutcomeCounts counts;
        for (int outcome : outcomes)
            counts.add(Outcome(outcome));
        // 65999 ms must show as 00:01:05: the part of a second is cut off, whereas rounding would
        // give 00:01:06.
        QCOMPARE(summaryLine(counts, 65999), summary);
        QCOMPARE(exitStatusFor(counts), status);
    }

    void progressFitsItsLine()
    {
        ProgressFigures f;
        f.percent = 42;
        f.done = 3;
        f.all = 12;
        f.elapsedMs = 62000;
        f.remaining = u"00:01:30"_s;
        // The speed brings its own leading blank, so the line puts only a comma in front of it.
        f.speed = u" 2.37x"_s;
        f.running = {u"a.wav"_s, u"b\nc.wav"_s};
        // 200 columns are more than the text needs, so this is the line uncut, with the line break
        // in the second name escaped.
        QCOMPARE(progressLine(f, 200),
                 u" 42% 3/12 files, 00:01:02 elapsed, 00:01:30 left, 2.37x: a.wav, b\\nc.wav"_s);
        // The whole text has 72 characters, so both widths cut it, to 9 and 39. One column stays
        // free.
        for (int columns : {10, 40})
            QCOMPARE(progressLine(f, columns).size(), qsizetype(columns - 1));
    }
};

// No application object is created, so a slot added here must not need one, or an event loop.
QTEST_APPLESS_MAIN(HeadlessTest)
#include "test_headless.moc"
