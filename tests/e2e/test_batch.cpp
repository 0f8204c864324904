// A whole batch through the window with the real encoder process and clock: three
// files with different attributes, each MP3 decoded and its frame headers read.

#include "dialogs/idform.h"
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "support/fulldisk.h"
#include "support/realencoderseams.h"
#include "tags/genres.h"
#include "tags/id3v1.h"
#include "wendrow/wendrow.h"
#include "widgets/togglebutton.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QtEndian>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The fields of one MPEG audio frame header that the tests compare. firstFrame fills it by
// position, so the order of the members must match the order of its braces; a swap of two bools
// would still compile.
struct FrameHeader
{
    bool crc;
    // In kbit/s, the unit of the Bitrate field set on a queue record, so the two compare directly.
    int bitrate;
    int sampleRate;
    bool mono;
    bool privateBit;
    bool copyright;
    bool original;
};

// Takes the bytes at which a frame starts, at least four of them. It does not look for the sync
// pattern or step over a tag: a caller whose MP3 may begin with an ID3v2 tag has to seek past it
// with id3v2Size first.
FrameHeader firstFrame(const QByteArray &mp3)
{
    // The shifts below build table indices, so the bytes must be unsigned: a plain char of 0x90
    // may be negative, and so would be its index.
    const auto *b = reinterpret_cast<const unsigned char *>(mp3.constData());
    // MPEG-1 Layer III rates by the four-bit index in the header. Index 0 means "free format" and
    // gives 0 here; the table goes up to index 14.
    static const int rates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int sampleRates[] = {44100, 48000, 32000, 0};
    // The lowest bit of the second byte is inverted: 0 means that a checksum follows, so 0xFA
    // gives crc true and 0xFB false. The third byte holds both indices: 0x90 has 9 in its upper
    // half, for 128 kbit/s, and 0 in the next two bits, for 44100 Hz. Of the four channel modes
    // only 3 is mono.
    return {!(b[1] & 1),      rates[b[2] >> 4], sampleRates[(b[2] >> 2) & 3],
            (b[3] >> 6) == 3, bool(b[2] & 1),   bool(b[3] & 8),
            bool(b[3] & 4)};
}

// The bytes of an ID3v2 tag at the start: its header's size (syncsafe) and the
// header itself, and a footer when its flag says so.
qint64 id3v2Size(const QByteArray &head)
{
    // No tag is 0 bytes, so that a caller can seek to the result either way and land on the first
    // frame.
    if (head.size() < 10 || !head.startsWith("ID3"))
        return 0;
    qint64 size = 0;
    // Syncsafe means seven bits a byte, the highest first. Size bytes 0, 0, 2, 1 give 2 * 128 + 1
    // = 257, and with the ten bytes of the header the function returns 267.
    for (int i = 6; i < 10; ++i)
        size = (size << 7) | (quint8(head[i]) & 0x7f);
    return size + 10 + ((quint8(head[5]) & 0x10) ? 10 : 0);
}

// A stand-in encoder: a shell script that gets the encoder's arguments and writes
// nothing but what the test asks for. $mp3 is the MP3 beside the source.
QString writeEncoder(const QDir &dir, const QByteArray &body)
{
    // An empty path comes back when the script cannot be written.
    const QString path = dir.filePath(u"fake-bladeenc"_s);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    // The loop runs through all arguments and leaves the last one in $last, so the source has to
    // be the encoder's last argument. Cutting its suffix gives the MP3: take.wav becomes take.mp3
    // in the same folder. The body runs after this and can use $mp3.
    f.write("#!/bin/sh\nfor last; do :; done\nmp3=\"${last%.*}.mp3\"\n" + body + "\n");
    // Closed before anybody starts it: the text has to be on disk, and Linux refuses to execute a
    // file that is still open for writing.
    f.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// One second of a tone at 44100 Hz, stereo.
QString writeTone(const QString &path)
{
    // The path is returned so that a call can go straight into QueueFile; a file that cannot be
    // opened gives an empty path instead.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(fixtures::toneWave(44100, 2, 1.0));
    return path;
}

// The one-letter state of a process from /proc, such as 'S' for sleeping or 'T' for stopped, and
// '?' when there is no such process to read.
char processState(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray line = stat.readAll();
    // The state follows the command name, which stands in parentheses and may itself hold spaces
    // or a closing one. Hence the search from the end: in "123 (sh) S 1" the state is two
    // characters after the last ')'.
    return line.at(line.lastIndexOf(')') + 2);
}

// Stopped, or waiting in vfork for a child that was stopped before its exec: the
// shell cannot stop until its child runs on, but nothing of it moves.
bool processStopped(qint64 pid)
{
    const char state = processState(pid);
    if (state == 'T')
        return true;
    // 'D' is uninterruptible sleep, the state of a parent waiting in vfork. It can also be a plain
    // wait for the disk, so the children decide below.
    if (state != 'D')
        return false;
    QFile children(u"/proc/%1/task/%1/children"_s.arg(pid));
    if (!children.open(QIODevice::ReadOnly))
        return false;
    // With no children the split still gives one empty entry. That reads as pid 0, whose state is
    // '?', so a process in 'D' without children does not count as stopped.
    const QList<QByteArray> pids = children.readAll().simplified().split(' ');
    return !pids.isEmpty() && std::all_of(pids.cbegin(), pids.cend(), [](const QByteArray &child) {
        return processState(child.toLongLong()) == 'T';
    });
}

} // namespace

// Each test makes its own temporary folder, seams and window, with the seams declared first so
// that they outlive the window using them. A batch is over when the Encode button is enabled
// again, which most tests poll for. The environment must give WENDROW_BIN_DIR, the folder of the
// bladeenc under test; mpg123 and a Python with mutagen have to be installed as independent
// readers of the result.
class BatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(u"Wendrow"_s); }

    void threeFilesInOneBatch()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(u"out"_s);
        QVERIFY(QDir().mkpath(out));
        // One source and the attributes its record gets; rate and channels describe the WAV, the
        // rest the MP3. The copy flag is only handed in, as the frame header has no bit of its own
        // for it to be checked against.
        struct Case
        {
            QString name;
            int rate, channels, bitrate;
            bool mono, crc, privateBit, copyright, original, copy;
        };
        // The rows reach mono by both ways: the second is a stereo source with Mono set, the third
        // a one-channel source without it. The names try a leading dash, a space and brackets on
        // the way to the encoder's command line.
        const Case cases[] = {
            {u"one.wav"_s, 44100, 2, 128, false, true, false, false, true, false},
            {u"-two.wav"_s, 48000, 2, 320, true, false, true, true, false, true},
            {u"three [Live].wav"_s, 32000, 1, 64, false, true, false, true, false, false},
        };

        RealEncoderSeams real;
        TWendrow window(real.seams(), {});
        window.BladePath->setText(qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s);
        window.OutputFolder->setText(out);
        window.show();

        for (const Case &c : cases) {
            QFile f(dir.filePath(c.name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fixtures::toneWave(c.rate, quint16(c.channels), 1.5));
            f.close();
            TFileData *d = window.QueueFile(f.fileName()).record;
            // The record is written through the pointer next, so a refused file has to end the
            // test here.
            QVERIFY(d);
            d->Bitrate = c.bitrate;
            d->Mono = c.mono;
            d->Checksums = c.crc;
            d->PrivateBit = c.privateBit;
            d->CopyrightBit = c.copyright;
            d->OriginalBit = c.original;
            d->CopyBit = c.copy;
        }
        window.RefreshTotals();
        window.Encode->click();
        // The button goes off within the click. Without this check, a batch that never started
        // would pass the wait below at once.
        QVERIFY(!window.Encode->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(window.Encode->isEnabled(), 60000);
        // Any question or error message fails the test and is printed as the reason. The condition
        // in the text is needed because first() must not be called on an empty list.
        QVERIFY2(real.prompter.asked.isEmpty(),
                 qPrintable(real.prompter.asked.isEmpty() ? QString()
                                                          : real.prompter.asked.first().text));

        for (int i = 0; i < 3; ++i) {
            const Case &c = cases[i];
            const QueueRow *row = window.queueModel()->row(i);
            QVERIFY2(QRegularExpression(u"^Completed in \\d\\d:\\d\\d:\\d\\d$"_s)
                         .match(row->status)
                         .hasMatch(),
                     qPrintable(row->status));
            // completeBaseName cuts the last suffix only, and the MP3 is expected under that name
            // in the target folder. The check after next makes sure that none stayed beside the
            // source.
            const QString mp3 = out + u'/' + QFileInfo(c.name).completeBaseName() + u".mp3";
            QVERIFY2(QFile::exists(mp3), qPrintable(mp3));
            QVERIFY(!QFile::exists(dir.filePath(QFileInfo(c.name).completeBaseName() + u".mp3")));
            QFile f(mp3);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Read from the very start of the file: no tag was assigned to these rows, so the
            // first frame is expected there.
            const FrameHeader h = firstFrame(f.read(4));
            QCOMPARE(h.crc, c.crc);
            QCOMPARE(h.bitrate, c.bitrate);
            QCOMPARE(h.sampleRate, c.rate);
            // Either the attribute or a one-channel source makes the MP3 mono.
            QCOMPARE(h.mono, c.mono || c.channels == 1);
            QCOMPARE(h.privateBit, c.privateBit);
            QCOMPARE(h.copyright, c.copyright);
            QCOMPARE(h.original, c.original); // set only by -ORIGINAL, which follows -COPY

            QProcess decoder;
            decoder.start(u"mpg123"_s, {u"-q"_s, u"-w"_s, dir.filePath(u"decoded.wav"_s), mp3});
            QVERIFY(decoder.waitForFinished(30000));
            QCOMPARE(decoder.exitCode(), 0);
            // With -q the decoder prints nothing unless it has a complaint, so any output here
            // means a damaged stream even if the exit code is 0.
            QVERIFY(decoder.readAllStandardError().isEmpty());
            // 1.5 s of audio, give or take the encoder's delay and one frame.
            const qint64 decodedFrames = (QFileInfo(dir.filePath(u"decoded.wav"_s)).size() - 44) /
                                         (2 * (c.mono || c.channels == 1 ? 1 : 2));
            // The frame count is the size without the 44-byte WAV header, over two bytes for each
            // channel. The first file should give 44100 * 1.5 = 66150 frames, and up to 1152 * 2 +
            // 576 = 2880 more or fewer pass.
            QVERIFY2(std::abs(decodedFrames - qint64(c.rate * 1.5)) <= 1152 * 2 + 576,
                     qPrintable(QString::number(decodedFrames)));
        }
    }

    // Six files, three at a time, through the real encoder: all complete, each MP3 in
    // the target folder decodes, and no two encoders ever write one path (one.wav
    // and sub/one.wav share their target).
    void sixFilesThreeAtOnce()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(u"out"_s);
        QVERIFY(QDir().mkpath(out));
        QVERIFY(QDir().mkpath(dir.filePath(u"sub"_s)));
        const QStringList names{u"one.wav"_s,   u"sub/one.wav"_s, u"two.wav"_s,
                                u"three.wav"_s, u"four.wav"_s,    u"five.wav"_s};
        RealEncoderSeams real;
        TWendrow window(real.seams(), {});
        window.BladePath->setText(qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s);
        window.OutputFolder->setText(out);
        // Two of the sources end as out/one.mp3, and this test allows no prompt, so the question
        // about overwriting has to be off.
        window.OffOverWrite->setChecked(true);
        window.showFilesAtOnce(3);
        window.show();
        for (int i = 0; i < names.size(); ++i) {
            QFile f(dir.filePath(names[i]));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fixtures::toneWave(44100, 2, 1.5, i));
            f.close();
            QVERIFY(window.QueueFile(f.fileName()).record);
        }
        window.RefreshTotals();
        int most = 0;
        QStringList clashes;
        // Looks at all active jobs whenever one starts, as that is when a path can come to be used
        // twice.
        connect(&window.batch(), &BatchEngine::jobStarted, this, [&] {
            QHash<QString, bool> paths;
            const BatchEngine &engine = window.batch();
            for (int j = 0; j < engine.jobCount(); ++j) {
                const TNowEncoding &job = engine.job(j);
                if (!engine.jobActive(job))
                    continue;
                // Both the file being written now and the place it goes to afterwards count, so a
                // clash between one job's output and another's target is found too.
                for (const QString &p : {job.CurrentOutputPath, job.targetPath}) {
                    // std::exchange marks the path as seen and returns what was there before:
                    // false the first time, as the hash makes a new entry, and true for a repeat.
                    // One job with the same path in both fields would be listed as well. Empty
                    // paths are left out, since several jobs may have one.
                    if (!p.isEmpty() && std::exchange(paths[p], true))
                        clashes << p;
                }
            }
            most = std::max(most, engine.activeJobs());
        });
        window.Encode->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.Encode->isEnabled(), 120000);
        QVERIFY2(real.prompter.asked.isEmpty(),
                 qPrintable(real.prompter.asked.isEmpty() ? QString()
                                                          : real.prompter.asked.first().text));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u", "_s)));
        // Exactly three: fewer would mean the files did not overlap and the clash check proved
        // little, more that the limit was not kept.
        QCOMPARE(most, 3);
        for (int i = 0; i < names.size(); ++i) {
            const QueueRow *row = window.queueModel()->row(i);
            QVERIFY2(row->status.startsWith(u"Completed in "_s), qPrintable(row->status));
        }
        const QStringList mp3s = QDir(out).entryList({u"*.mp3"_s}, QDir::Files, QDir::Name);
        // Five MP3s from six sources, as the two named one.wav share a target. The list is in
        // alphabetical order because entryList sorts by name.
        QCOMPARE(mp3s, (QStringList{u"five.mp3"_s, u"four.mp3"_s, u"one.mp3"_s, u"three.mp3"_s,
                                    u"two.mp3"_s}));
        for (const QString &mp3 : mp3s) {
            QProcess decoder;
            decoder.start(u"mpg123"_s,
                          {u"-q"_s, u"-w"_s, dir.filePath(u"decoded.wav"_s), out + u'/' + mp3});
            QVERIFY(decoder.waitForFinished(30000));
            QCOMPARE(decoder.exitCode(), 0);
            QVERIFY2(decoder.readAllStandardError().isEmpty(), qPrintable(mp3));
            // 44100 * 4 bytes is one second of 16-bit stereo. The sources last 1.5 seconds, so
            // this leaves room for the encoder's delay but not for an MP3 cut short.
            QVERIFY(QFileInfo(dir.filePath(u"decoded.wav"_s)).size() > 44100 * 4);
        }
    }

    // A source named like a switch, given by a relative path on the command line,
    // is encoded like any other.
    void dashNamedSourceByRelativePath()
    {
        QTemporaryDir dir;
        QVERIFY(!writeTone(dir.filePath(u"-dash.wav"_s)).isEmpty());
        const QString before = QDir::currentPath();
        // The bare name on the command line only means something from inside this folder, so the
        // change has to come before the window gets it.
        QVERIFY(QDir::setCurrent(dir.path()));
        RealEncoderSeams real;
        TWendrow window(real.seams(), {u"-dash.wav"_s});
        window.BladePath->setText(qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s);
        window.show();
        window.sendOwnPaths();
        // Polled, as the row may arrive only after sendOwnPaths has returned.
        QTRY_COMPARE(window.queueModel()->count(), 1);
        // Back to the old folder before encoding: from here on the relative name leads nowhere,
        // and the batch works only if the row holds the absolute path, which the next line checks.
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(window.queueModel()->row(0)->data.Path, dir.filePath(u"-dash.wav"_s));
        window.Encode->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.Encode->isEnabled(), 60000);
        QVERIFY(real.prompter.asked.isEmpty());
        QVERIFY(window.queueModel()->row(0)->status.startsWith(u"Completed in "_s));
        QVERIFY(QFileInfo(dir.filePath(u"-dash.mp3"_s)).size() > 0);
    }

    // An encoder that gives up or dies through the real process: the message names
    // the file and the reason, the row is queued again, the partial MP3 is gone.
    void haltsThroughTheRealLauncher_data()
    {
        // Each script first writes one byte to the MP3, so that there is a partial file to remove.
        // The expected message has its parts separated by \r: the heading, the source's name, then
        // the reason.
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("message");
        // With exit code 255 the encoder's own line from standard error is the whole reason, and
        // the code is not mentioned.
        QTest::newRow("exit 255")
            << QByteArray("printf 'x' > \"$mp3\"\n"
                          "echo \"bladeenc: No 'data' chunk marker\" >&2\n"
                          "exit 255")
            << u"BladeEnc halts!\rtake.wav\rbladeenc: No 'data' chunk marker"_s;
        // $$ is the shell's own pid, so the encoder process itself dies, and without a word on
        // standard error. The signal is then all there is to report.
        QTest::newRow("killed by a signal")
            << QByteArray("printf 'x' > \"$mp3\"\nkill -KILL $$")
            << u"BladeEnc halts!\rtake.wav\rEnded by signal 9 (SIGKILL)"_s;
        // Here both are known, and the message gives the signal first and the encoder's words
        // after it.
        QTest::newRow("terminated, having said why")
            << QByteArray("printf 'x' > \"$mp3\"\necho 'bladeenc: caught' >&2\nkill -TERM $$")
            << u"BladeEnc halts!\rtake.wav\rEnded by signal 15 (SIGTERM)\rbladeenc: caught"_s;
        QTest::newRow("another code") << QByteArray("printf 'x' > \"$mp3\"\nexit 4")
                                      << u"BladeEnc halts!\rtake.wav\rExit code 4"_s;
    }
    void haltsThroughTheRealLauncher()
    {
        QFETCH(QByteArray, script);
        QTemporaryDir dir;
        RealEncoderSeams real;
        TWendrow window(real.seams(), {});
        window.BladePath->setText(writeEncoder(QDir(dir.path()), script));
        QVERIFY(window.QueueFile(writeTone(dir.filePath(u"take.wav"_s))).record);
        window.Encode->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.Encode->isEnabled(), 20000);
        // Exactly one message for the failed file; a second one would mean the same halt was
        // reported twice.
        QCOMPARE(real.prompter.asked.size(), 1);
        QTEST(real.prompter.asked.first().text, "message");
        QCOMPARE(window.queueModel()->row(0)->status, u"Queued"_s);
        // The script did create this file, so its absence shows that the window cleaned up after
        // the encoder.
        QVERIFY(!QFile::exists(dir.filePath(u"take.mp3"_s)));
    }

    // The real encoder and a target folder on a small tmpfs without room for the
    // MP3: the good MP3 beside the source, the older MP3 in the target and the WAV
    // (with "Delete source") all survive whole, and the row does not say
    // "Completed".
    void fullTargetFolder()
    {
        SmallTmpfs target(32 * 1024);
        // Mounting may not be possible where the tests run, and then there is nothing to prove, so
        // the test is skipped with the reason instead of failing.
        if (!target.isMounted())
            QSKIP(qPrintable(target.why()));
        // A content no encoder would write, so that the comparison at the end tells the old file
        // from a new or half-written one. It also takes 8000 of the 32768 bytes, which leaves far
        // too little for the new MP3.
        const QByteArray older(8000, 'o');
        {
            QFile f(target.filePath(u"take.mp3"_s));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(older), older.size());
        }
        QTemporaryDir dir;
        const QString source = dir.filePath(u"take.wav"_s);
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fixtures::toneWave(44100, 2, 4.0)); // some 64 kB of MP3
        }
        // The source is read back now, to be compared byte for byte after the batch.
        const QByteArray wave = [&source] {
            QFile f(source);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        RealEncoderSeams real;
        TWendrow window(real.seams(), {});
        window.BladePath->setText(qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s);
        window.DeleteBit->setChecked(true);
        window.OffOverWrite->setChecked(true);
        // The space check would ask first; the move has to hold without it.
        window.OffSpace->setChecked(true);
        window.OutputFolder->setText(target.path());
        QVERIFY(window.QueueFile(source).record);
        window.Encode->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.Encode->isEnabled(), 60000);
        QVERIFY(real.prompter.asked.isEmpty());

        const QueueRow *row = window.queueModel()->row(0);
        QCOMPARE(row->status, u"Not moved"_s);
        // The system's own text for the error, so the note tells the user why the move failed.
        QVERIFY2(row->statusNote.contains(u"No space left on device"_s),
                 qPrintable(row->statusNote));
        QFile f(target.filePath(u"take.mp3"_s));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), older);
        // Hidden files are listed too: a partly copied file left under a temporary name would show
        // up here.
        QCOMPARE(
            QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{u"take.mp3"_s});
        QFile kept(source);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), wave);

        const QString mp3 = dir.filePath(u"take.mp3"_s);
        // Larger than the whole tmpfs, which shows that the move could not have succeeded whatever
        // else was in the folder.
        QVERIFY(QFileInfo(mp3).size() > 32 * 1024);
        QProcess decoder;
        // With -t mpg123 decodes the stream without playing or writing it.
        decoder.start(u"mpg123"_s, {u"-q"_s, u"-t"_s, mp3});
        QVERIFY(decoder.waitForFinished(30000));
        QCOMPARE(decoder.exitCode(), 0);
        QVERIFY(decoder.readAllStandardError().isEmpty());
    }

    // A recording cut off before its header was finished: the real encoder makes an
    // MP3 of what is there and warns. The row keeps the warning, and with a target
    // folder and "Delete source" the window keeps the source, as the encoder would.
    void cutShortSource()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(u"out"_s);
        QVERIFY(QDir().mkpath(out));
        QByteArray wave = fixtures::toneWave(44100, 2, 1.0);
        // Offset 40 of the 44-byte header is the length of the data chunk, four bytes in
        // little-endian order. It is set 400000 bytes above what follows: a chunk of 176400 bytes
        // claims 576400.
        qToLittleEndian(quint32(wave.size() - 44 + 400000), wave.data() + 40);
        const QString source = dir.filePath(u"cut.wav"_s);
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(wave);
        }
        RealEncoderSeams real;
        TWendrow window(real.seams(), {});
        window.BladePath->setText(qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s);
        window.DeleteBit->setChecked(true);
        window.OutputFolder->setText(out);
        QVERIFY(window.QueueFile(source).record);
        window.Encode->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.Encode->isEnabled(), 60000);
        QVERIFY(real.prompter.asked.isEmpty());

        const QueueRow *row = window.queueModel()->row(0);
        QVERIFY2(row->status.startsWith(u"Completed in "_s), qPrintable(row->status));
        // The status column itself says "Completed", so the warning is looked for in its tooltip,
        // where the user would find it.
        const QString tip = window.queueModel()
                                ->index(0, QueueModel::StatusColumn)
                                .data(Qt::ToolTipRole)
                                .toString();
        QVERIFY2(tip.contains(u"is shorter than its header says"_s), qPrintable(tip));
        QVERIFY(tip.contains(u"The source was not deleted."_s));
        // "Delete source" was on and the encode counted as completed, yet the warning has to keep
        // the WAV.
        QVERIFY(QFile::exists(source));
        QVERIFY(QFileInfo(out + u"/cut.mp3"_s).size() > 0);
    }

    // Pause freezes the real encoder, and a Stop while paused ends it for good.
    void pauseAndStopThroughTheRealLauncher()
    {
        QTemporaryDir dir;
        RealEncoderSeams real;
        TWendrow window(real.seams(), {});
        // It writes its pid, then grows the MP3 for as long as it is let.
        window.BladePath->setText(writeEncoder(
            QDir(dir.path()),
            "echo $$ > \"$mp3.pid\"\nwhile :; do printf 'x' >> \"$mp3\"; sleep 0.02; done"));
        QVERIFY(window.QueueFile(writeTone(dir.filePath(u"take.wav"_s))).record);
        window.Encode->click();
        const QString mp3 = dir.filePath(u"take.mp3"_s);
        // Gives 0 until the pid can be read. The shell creates the file before echo writes to it,
        // and an empty file converts to 0 as well, so callers wait for a value above 0.
        const auto readPid = [&mp3] {
            QFile pidFile(mp3 + u".pid"_s);
            return pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;
        };
        QTRY_VERIFY(readPid() > 0);
        const qint64 pid = readPid();
        // Growth has to be under way before the pause, or a file that stands still would prove
        // nothing.
        QTRY_VERIFY(QFileInfo(mp3).size() > 0);

        window.Pause->click();
        // A stop signal takes effect a little after it is sent, so the size is taken only once the
        // process is seen to be stopped.
        QTRY_VERIFY(processStopped(pid));
        const qint64 frozen = QFileInfo(mp3).size();
        // Time for about ten turns of the script's loop, which sleeps 0.02 seconds in each; a
        // running encoder would have made the file grow.
        QTest::qWait(200);
        QCOMPARE(QFileInfo(mp3).size(), frozen);
        // The second click on the same button lets the encoder run on, and the file must grow past
        // its frozen size.
        window.Pause->click();
        QTRY_VERIFY(QFileInfo(mp3).size() > frozen);

        window.Pause->click();
        QTRY_VERIFY(processStopped(pid));
        // Set before the click, because Stop asks for confirmation and the prompter has to have
        // the answer ready by then.
        real.prompter.answers = {IPrompter::Answer::Yes};
        window.Stop->click();
        // Checked without waiting: when the click returns, the batch is already over, the row
        // queued again and the partial MP3 removed.
        QVERIFY(window.Encode->isEnabled());
        QCOMPARE(window.queueModel()->row(0)->status, u"Queued"_s);
        QVERIFY(!QFile::exists(mp3));
        // The script never ends by itself, so it has to have been killed. A dead process keeps its
        // /proc entry until its parent collects it, so this waits for that as well.
        QTRY_VERIFY(!QFile::exists(u"/proc/%1"_s.arg(pid)));
    }

    // Attributes and a tag given through the window reach the MP3: the frames carry
    // the bit rate and header bits, and an ID3 reader of Debian's reads the tag.
    void attributesAndTagEndToEnd()
    {
        QTemporaryDir dir;
        RealEncoderSeams real;
        TWendrow window(real.seams(), {});
        window.BladePath->setText(qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s);
        QVERIFY(window.QueueFile(writeTone(dir.filePath(u"song.wav"_s))).record);
        // The menu actions below work on the selected rows, so the row has to be selected first.
        window.Queue->selectionModel()->select(window.queueModel()->index(0, 0),
                                               QItemSelectionModel::Select |
                                                   QItemSelectionModel::Rows);
        // Triggers the action whose text is exactly the caption, including the & of its shortcut.
        // A caption that matches nothing does nothing here, and shows only later when the frame
        // header is wrong.
        const auto choose = [](QMenu *menu, const QString &caption) {
            for (QAction *a : menu->actions())
                if (a->text() == caption)
                    a->trigger();
        };
        choose(window.BitrateMenu, u"160kbps"_s);
        choose(window.BitsMenu, u"&Mono output"_s);
        choose(window.BitsMenu, u"Check&sums"_s);
        TagFields tag;
        tag.title = u"Caf\u00e9 Song"_s;
        tag.artist = u"The Testers"_s;
        tag.album = u"Suite"_s;
        tag.year = u"1999"_s;
        tag.comment = u"made by a test"_s;
        // The genre is a position in the sorted list, not the ID3v1 number. A name missing from
        // the list would give -1.
        tag.genre = qint32(sortedGenres().indexOf(u"Synthpop"_s));
        window.assignTag(window.queueModel()->row(0), tag);

        window.Encode->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.Encode->isEnabled(), 60000);
        QVERIFY(real.prompter.asked.isEmpty());
        const QString mp3 = dir.filePath(u"song.mp3"_s);
        QFile f(mp3);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The tag stands before the first frame and has to be skipped. peek leaves the position
        // alone, and seek counts from the start of the file.
        QVERIFY(f.seek(id3v2Size(f.peek(10))));
        const FrameHeader h = firstFrame(f.read(4));
        f.close();
        QCOMPARE(h.bitrate, 160);
        QVERIFY(h.mono);
        QVERIFY(h.crc);
        QVERIFY(!h.original);

        QProcess reader;
        // The full path picks the system's Python, whose mutagen package is the one wanted, and
        // not another that comes first in PATH. The script prints one line for each field in a
        // fixed order; the comment goes through getall because mutagen's key for it also includes
        // a language and description.
        reader.start(u"/usr/bin/python3"_s, {u"-c"_s,
                                             u"import sys\n"
                                             u"from mutagen.id3 import ID3\n"
                                             u"t = ID3(sys.argv[1])\n"
                                             u"for k in ('TIT2', 'TPE1', 'TALB', 'TDRC', 'TCON'):\n"
                                             u"    print(k, t[k].text[0])\n"
                                             u"print('COMM', t.getall('COMM')[0].text[0])\n"_s,
                                             mp3});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        const QString read = QString::fromUtf8(reader.readAllStandardOutput());
        QCOMPARE(read.split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{u"TIT2 Caf\u00e9 Song"_s, u"TPE1 The Testers"_s, u"TALB Suite"_s,
                              u"TDRC 1999"_s, u"TCON Synthpop"_s, u"COMM made by a test"_s}));
    }

    // Three files tagged the way a user does it: the album locked once and carried
    // down with Page Down, each title typed in the dialog, then one batch.
    void tagsThroughTheDialog()
    {
        QTemporaryDir dir;
        RealEncoderSeams real;
        TWendrow window(real.seams(), {});
        window.BladePath->setText(qEnvironmentVariable("WENDROW_BIN_DIR") + u"/bladeenc"_s);
        window.show();
        // Keys are sent to the dialog below, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QString &name : {u"one"_s, u"two"_s, u"three"_s})
            QVERIFY(window.QueueFile(writeTone(dir.filePath(name + u".wav"_s))).record);
        window.Queue->selectionModel()->select(window.queueModel()->index(0, 0),
                                               QItemSelectionModel::Select |
                                                   QItemSelectionModel::Rows);
        window.IDButton->click();
        // Taken after the click on purpose: the dialog is used only once the button has opened it.
        TIDForm &form = *window.IDForm;
        QVERIFY(form.isVisible());
        form.LockedAlbum->click();
        form.IDAlbum->setText(u"Trilogy"_s);
        const QStringList titles{u"First"_s, u"Second"_s, u"Third"_s};
        for (int i = 0; i < 3; ++i) {
            // Page Down moves the dialog to the next file. The first file is already there, as its
            // row was selected when the dialog opened.
            if (i > 0)
                QTest::keyClick(form.IDTitle, Qt::Key_PageDown);
            // A file without a tag gets its base name as the title, which also shows that Page
            // Down reached the right file.
            QCOMPARE(form.IDTitle->text(), QStringList({u"one"_s, u"two"_s, u"three"_s})[i]);
            // Typing then replaces the suggested title; otherwise the new text would be added to
            // it.
            form.IDTitle->selectAll();
            QTest::keyClicks(form.IDTitle, titles[i]);
            // Ctrl+Return stores the tag of this file. The Cancel button after the loop therefore
            // closes the dialog without losing any of the three.
            QTest::keyClick(form.IDTitle, Qt::Key_Return, Qt::ControlModifier);
        }
        form.CancelButton->click();

        window.Encode->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.Encode->isEnabled(), 60000);
        QVERIFY(real.prompter.asked.isEmpty());
        QProcess reader;
        QStringList mp3s;
        for (const QString &name : {u"one"_s, u"two"_s, u"three"_s})
            mp3s << dir.filePath(name + u".mp3"_s);
        // The MP3 paths follow the script as its arguments, so one run prints one line for each
        // file in queue order.
        reader.start(u"/usr/bin/python3"_s,
                     QStringList{u"-c"_s,
                                 u"import sys\n"
                                 u"from mutagen.id3 import ID3\n"
                                 u"for path in sys.argv[1:]:\n"
                                 u"    t = ID3(path)\n"
                                 u"    print(t['TIT2'].text[0], '/', t['TALB'].text[0])\n"_s} +
                         mp3s);
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{u"First / Trilogy"_s, u"Second / Trilogy"_s, u"Third / Trilogy"_s}));
    }
};

// Makes the main function with the application object that widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(BatchTest)
#include "test_batch.moc"
