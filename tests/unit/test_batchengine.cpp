/*
 * Runs BatchEngine through whole batches on fake launchers, a hand-set clock, fake volumes and
 * scripted answers, and checks row states, questions, timings and files. init() builds a fresh
 * queue and engine for each test; queue() adds rows, encode() starts the batch, tick() samples it,
 * and finish() or finishOn() ends an encoder. The end of an encoder is handled in the event loop,
 * so those helpers turn the loop before the test looks. The expected durations are exact because
 * the engine reads its time from m_ticks. Its signals are gathered in m_ended and m_runEnds.
 */
#include "batch/batchengine.h"
#include "fakebatchquestions.h"
#include "fakelauncher.h"
#include "faketicks.h"
#include "fakevolumes.h"
#include "queue/queuemodel.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(JobEnd)
Q_DECLARE_METATYPE(RunEnd)
Q_DECLARE_METATYPE(IBatchQuestions::Overwrite)

// The engine alone, on fakes: no window, no encoder.
class BatchEngineTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QueueModel> m_queue;
    std::unique_ptr<FakeLaunchers> m_launchers;
    FakeLauncher *m_launcher = nullptr; // the first one's
    FakeTicks m_ticks;
    FakeVolumes m_volumes;
    FakeBatchQuestions m_questions;
    // The engine gets a function that returns a copy of this, so a test may change a field after
    // the engine is built.
    BatchSettings m_settings;
    // Works on the queue, launchers, clock, volumes and questions above by reference or pointer.
    // Being declared after them, it is also destroyed before them.
    std::unique_ptr<BatchEngine> m_engine;
    QList<std::pair<QString, JobEnd>> m_ended; // file names and how
    QList<RunEnd> m_runEnds;

    BatchEngine &e() { return *m_engine; }
    QueueRow *row(int i) const { return m_queue->row(i); }
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A source of 3,528,000 bytes, 20 s of 44.1 kHz 16-bit stereo, at 128 kbit/s.
    QueueRow *queue(const QString &name)
    {
        // Writes a file of four bytes so that the source exists; the size the engine counts with
        // is the SourceSize set by hand below. 20 s at 176,400 bytes a second make 3,528,000, and
        // 20 s at 16,000 bytes a second make the 320,000 expected.
        const QString source = path(name);
        QDir().mkpath(QFileInfo(source).path());
        QFile file(source);
        // qFatal and not QVERIFY: that macro returns without a value, which a function returning a
        // row cannot do.
        if (!file.open(QIODevice::WriteOnly) || file.write("RIFF") != 4)
            qFatal("cannot write a source");
        auto r = std::make_unique<QueueRow>();
        TFileData &d = r->data;
        d.Path = source;
        d.SourceSize = 3528000;
        d.Bitrate = 128;
        d.Channels = 2;
        d.BitsPerSample = 16;
        d.SampleRate = 44100;
        d.Duration = 20;
        d.ExpectedBytes = 320000;
        // The batch total lives in the engine, and the row goes straight into the model, so the
        // sum is kept here. A test that calls makeEngine() itself must therefore do so before it
        // queues rows.
        m_engine->BatchSourceBytes += d.SourceSize;
        return m_queue->append(std::move(r));
    }
    void finish(qint32 code, quint32 afterMs = 0)
    {
        // The clock moves first, so that the file's end is timed at the new tick. Turning the
        // event loop then lets the engine take the end and, where the batch goes on, start the
        // next file.
        m_ticks.advance(afterMs);
        m_launcher->finish(code);
        QCoreApplication::processEvents();
    }
    void tick(quint32 ms)
    {
        // Calls the sampling step directly, so a test need not wait for the engine's real timer to
        // fire.
        m_ticks.advance(ms);
        e().ProgressTick();
    }
    // Measured up to the engine's last recorded tick, not up to the present value of m_ticks: time
    // advanced without a sample or an end does not show yet.
    qint32 batchElapsed() { return tickDifference(e().BatchLastTick, e().BatchStartTick); }
    // The source path is the last argument of an encoder's command line, here and in the other
    // helpers that name started files.
    QString started(int i) const { return m_launcher->starts.at(i).arguments.last(); }
    FakeLauncher &L(int i) const { return (*m_launchers)[i]; }
    // The files started on every launcher, in the order started.
    QStringList startedNames() const
    {
        QStringList names;
        // Counts, for each launcher, how many of its starts were already named. With a trace of
        // "start 0", "start 1", "start 0" the names come from starts[0] of launcher 0, starts[0]
        // of launcher 1 and starts[1] of launcher 0. After the trace is cleared the counts no
        // longer match, so clear it only in a test that does not call this later.
        QHash<int, int> seen;
        for (const QString &call : m_launchers->trace) {
            if (!call.startsWith(u"start "_s))
                continue;
            const int i = call.section(u' ', 1).toInt();
            names << QFileInfo(L(i).starts.at(seen[i]++).arguments.last()).fileName();
        }
        return names;
    }
    void finishOn(int launcher, qint32 code, quint32 afterMs = 0)
    {
        // As in finish(), the clock moves before the end is reported; the launcher is chosen by
        // its index, in the order the launchers were made.
        m_ticks.advance(afterMs);
        L(launcher).finish(code);
        QCoreApplication::processEvents();
    }
    // The files of a batch start one a turn of the event loop: Encode, and the turns
    // that fill every place.
    void encodeAll()
    {
        // encode() itself starts only the first file. Eight turns are more than the four places
        // that the widest test here fills.
        e().encode();
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
    }
    void grow(const QString &mp3, qint64 bytes)
    {
        // Progress is read from the size of the MP3, so growing the file is how a test makes an
        // encoder advance: 16,000 of 320,000 expected bytes are 5 %. Append keeps what is there,
        // so repeated calls add up.
        QFile f(path(mp3));
        if (!f.open(QIODevice::Append) || f.write(QByteArray(bytes, 'x')) != bytes)
            qFatal("cannot grow an MP3");
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_queue = std::make_unique<QueueModel>();
        m_engine.reset();
        m_ticks.value = 1000000;
        m_questions = FakeBatchQuestions();
        m_volumes = FakeVolumes();
        // An empty program file is enough, since the fake launchers do not run it. It must be
        // there, though, because encode() refuses to start when the encoder is missing.
        const QString encoder = path(u"bin/bladeenc"_s);
        QDir().mkpath(path(u"bin"_s));
        QFile program(encoder);
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The state each test starts from: the MP3 stays beside its source, the overwrite question
        // is on, the space check is off and one file runs at a time. Tests change single fields
        // from here.
        m_settings = BatchSettings{encoder, QString(), true, false, 1};
        makeEngine(1);
    }
    // Stands among the slots but takes a parameter, so Qt Test does not run it as a test. It
    // replaces the engine and forgets the recorded ends, which lets a test choose another number
    // of processors.
    void makeEngine(int processors)
    {
        // The old engine goes before the launchers it was built on are replaced below.
        m_engine.reset();
        m_launchers = std::make_unique<FakeLaunchers>();
        m_engine = std::make_unique<BatchEngine>(
            *m_queue,
            BatchSeams{m_launchers->factory(), &m_ticks, &m_volumes, &m_questions, processors},
            [this] { return m_settings; });
        // The engine has made its first launcher by the time its constructor returns, so the index
        // is valid. More launchers are made only when more files run at once.
        m_launcher = &(*m_launchers)[m_launchers->count() - 1];
        m_ended.clear();
        m_runEnds.clear();
        // Keeps the file name and not the row pointer, so the record stays readable after the row
        // is removed from the queue.
        connect(m_engine.get(), &BatchEngine::jobEnded, this, [this](QueueRow *r, JobEnd how) {
            m_ended.append({QFileInfo(r->data.Path).fileName(), how});
        });
        connect(m_engine.get(), &BatchEngine::runEnded, this,
                [this](RunEnd how) { m_runEnds << how; });
    }
    void cleanup()
    {
        // The engine refers to the queue, so it has to go first.
        m_engine.reset();
        m_queue.reset();
    }

    void startPicksTheFirstQueuedRow()
    {
        queue(u"done.wav"_s);
        queue(u"b.wav"_s);
        queue(u"c.wav"_s);
        // A row that is not "Queued" is passed over, so the first start is b.wav although done.wav
        // stands above it. b.wav is marked as cut to show that starting a row takes the mark away.
        m_queue->setStatus(row(0), u"Skipped"_s);
        m_queue->setCut(row(1), true);
        QSignalSpy starts(m_engine.get(), &BatchEngine::jobStarted);
        e().encode();
        QVERIFY(e().running());
        QCOMPARE(m_launcher->starts.size(), 1);
        QCOMPARE(started(0), path(u"b.wav"_s));
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.first().first().value<QueueRow *>(), row(1));
        QCOMPARE(row(1)->status, u"Preparing..."_s);
        QVERIFY(!row(1)->cut);
        QCOMPARE(row(1)->data.Busy, quint8(1));
        QCOMPARE(e().runningRow(), row(1));
        QCOMPARE(e().job(0).CurrentOutputPath, path(u"b.mp3"_s));
        QVERIFY(e().timer()->isActive());
    }

    void completionStartsTheNext()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        e().encode();
        // 2,500 ms read as 00:00:02, since the status drops the part of a second. The batch clock
        // keeps it: 2,500 and 1,000 make the 3,500 checked at the end.
        finish(0, 2500);
        QCOMPARE(row(0)->status, u"Completed in 00:00:02"_s);
        QCOMPARE(row(0)->data.Done, quint8(1));
        QCOMPARE(row(1)->status, u"Preparing..."_s);
        QCOMPARE(started(1), path(u"b.wav"_s));
        finish(0, 1000);
        QCOMPARE(m_ended, (QList<std::pair<QString, JobEnd>>{{u"a.wav"_s, JobEnd::Completed},
                                                             {u"b.wav"_s, JobEnd::Completed}}));
        QCOMPARE(m_runEnds, QList<RunEnd>{RunEnd::Done});
        QVERIFY(!e().running());
        QVERIFY(!e().timer()->isActive());
        // No tick() was called, so the end of a file must itself bring the batch clock up to date.
        QCOMPARE(batchElapsed(), 3500);
    }

    void exitCodes_data()
    {
        // A signal other than 0 makes the test kill the encoder, and the code is then not used. In
        // the expected questions '|' stands between the lines of the message: file name, cause
        // where there is one, and the encoder's error line. Code -1 is the encoder giving up by
        // itself and adds no cause line.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("how");
        QTest::newRow("success") << 0 << 0 << u"Completed in 00:00:03"_s << QStringList()
                                 << int(JobEnd::Completed);
        QTest::newRow("gave up") << -1 << 0 << u"Queued"_s
                                 << QStringList{u"halted a.wav|bladeenc: bad header"_s}
                                 << int(JobEnd::Halted);
        QTest::newRow("another code")
            << 3 << 0 << u"Queued"_s
            << QStringList{u"halted a.wav|Exit code 3|bladeenc: bad header"_s}
            << int(JobEnd::Halted);
        QTest::newRow("killed") << -1 << 9 << u"Queued"_s
                                << QStringList{u"halted a.wav|Ended by signal 9 (SIGKILL)|"
                                               u"bladeenc: bad header"_s}
                                << int(JobEnd::Halted);
    }
    void exitCodes()
    {
        QFETCH(int, code);
        QFETCH(int, signal);
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        e().encode();
        m_launcher->errorLine = u"bladeenc: bad header"_s;
        tick(1000);
        // With the second sampled above this makes the 3 s that the successful case shows.
        m_ticks.advance(2000);
        if (signal != 0)
            m_launcher->kill(signal);
        else
            m_launcher->finish(code);
        QCoreApplication::processEvents();
        QTEST(row(0)->status.section(u'\n', 0, 0), "status");
        QTEST(m_questions.asked, "asked");
        QFETCH(int, how);
        QCOMPARE(m_ended.first(), std::pair(u"a.wav"_s, JobEnd(how)));
        if (JobEnd(how) == JobEnd::Halted) {
            // The row is queued again yet marked as failed, and the run is over: with the settings
            // from init() one failure stops the batch, so b.wav must not have started.
            QCOMPARE(m_runEnds, QList<RunEnd>{RunEnd::Halted});
            QCOMPARE(row(0)->data.Busy, quint8(0));
            QCOMPARE(row(0)->picture, int(PictureFailed));
            // The note is built from the recorded question: "halted a.wav|Exit code 3|bladeenc:
            // bad header" loses its first word and gets line breaks for '|'. So the row keeps the
            // same text that the message showed.
            QCOMPARE(row(0)->statusNote,
                     u"BladeEnc halts!\n"_s +
                         m_questions.asked.first().section(u' ', 1).replace(u'|', u'\n'));
            QVERIFY(!QFile::exists(path(u"a.mp3"_s))); // the half MP3 goes
            QCOMPARE(row(1)->status, u"Queued"_s);
            QVERIFY(!e().running());
        } else {
            // An error line does not make a file fail; with exit code 0 it is kept as the row's
            // note and the batch moves on.
            QCOMPARE(row(0)->statusNote, u"bladeenc: bad header"_s);
            QCOMPARE(row(1)->status, u"Preparing..."_s);
        }
    }

    // Each question answered yes and no: what the row becomes and whether it runs.
    void questions_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("status");
        // Asked once for the batch first; "ask for each" then asks as before.
        QTest::newRow("overwrite: yes")
            << u"mp3 there"_s << QList<bool>{true}
            << QStringList{u"conflicts a.mp3 | "_s, u"overwrite a.wav"_s} << u"Preparing..."_s;
        QTest::newRow("overwrite: no")
            << u"mp3 there"_s << QList<bool>{false}
            << QStringList{u"conflicts a.mp3 | "_s, u"overwrite a.wav"_s} << u"Completed above"_s;
        QTest::newRow("overwrite in the target: no")
            << u"mp3 in target"_s << QList<bool>{false}
            << QStringList{u"conflicts a.mp3 | "_s, u"overwrite a.wav"_s} << u"Completed above"_s;
        // Here a yes means skip and a no means go on, the other way round from the overwrite
        // question, where a yes lets the file be encoded. A skip at the source volume ends the
        // matter, so the target is not asked about.
        QTest::newRow("short source volume: skip")
            << u"short"_s << QList<bool>{true} << QStringList{u"space source a.wav"_s}
            << u"Skipped"_s;
        QTest::newRow("short source volume: go on, target: skip")
            << u"short"_s << QList<bool>{false, true}
            << QStringList{u"space source a.wav"_s, u"space target a.wav"_s} << u"Skipped"_s;
        QTest::newRow("short on both: go on")
            << u"short"_s << QList<bool>{false, false}
            << QStringList{u"space source a.wav"_s, u"space target a.wav"_s} << u"Preparing..."_s;
    }
    void questions()
    {
        QFETCH(QString, case_);
        QFETCH(QList<bool>, answers);
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        const QString out = path(u"out"_s);
        QVERIFY(QDir().mkpath(out));
        // The encoder writes beside the source and the finished MP3 is then moved here. A file
        // already standing in either place is therefore a conflict, which is why both "mp3 there"
        // and "mp3 in target" are asked about.
        m_settings.outputFolder = out;
        if (case_ == u"mp3 there")
            QVERIFY(QFile(path(u"a.mp3"_s)).open(QIODevice::WriteOnly));
        if (case_ == u"mp3 in target")
            QVERIFY(QFile(out + u"/a.mp3"_s).open(QIODevice::WriteOnly));
        if (case_ == u"short") {
            m_settings.checkSpace = true;
            // 384,000 bytes, a fifth more than the 320,000 expected, still count as too little.
            // Both folders lie below "/", so this one figure makes the source check and the target
            // check ask.
            m_volumes.setFree(u"/"_s, 320000 * 6 / 5);
            // b.wav gets the same questions; it is skipped whatever this row became.
            answers << true;
        }
        // The answers are used up in the order the questions come and must be in place before
        // encode(), which asks inside the call.
        m_questions.answers = answers;
        e().encode();
        QFETCH(QStringList, asked);
        // Compares only the beginning, since b.wav or the end of the run may add further entries.
        QCOMPARE(m_questions.asked.mid(0, asked.size()), asked);
        QTEST(row(0)->status, "status");
        QFETCH(QString, status);
        if (status != u"Preparing...") {
            // A row that is passed over gets its full source size as encoded bytes; otherwise the
            // batch percentage could not reach its end.
            QCOMPARE(row(0)->data.EncodedBytes, row(0)->data.SourceSize); // counts as done
            QCOMPARE(m_ended.first().second, status == u"Skipped" ? JobEnd::Skipped : JobEnd::Kept);
        }
        // Never a tick while a question is open.
        QVERIFY(e().running() || m_runEnds == QList<RunEnd>{RunEnd::NothingToDo});
    }

    // What stops a run before any encoder starts, and what merely skips a row.
    void checks_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("runEnd"); // -1: the next row runs
        // A CheckFailed ends the run and leaves the row queued, so a later Encode can try again.
        // The last two cases concern one row only: it is skipped, and the run goes on with b.wav.
        QTest::newRow("encoder missing") << u"encoder"_s << QStringList{u"encoder missing"_s}
                                         << u"Queued"_s << int(RunEnd::CheckFailed);
        QTest::newRow("source missing") << u"source"_s << QStringList{u"source missing"_s}
                                        << u"Queued"_s << int(RunEnd::CheckFailed);
        QTest::newRow("start failed") << u"start"_s << QStringList{u"start failed"_s} << u"Queued"_s
                                      << int(RunEnd::CheckFailed);
        QTest::newRow("nothing to do") << u"nothing"_s << QStringList{u"nothing to do"_s}
                                       << u"Completed in 00:00:01"_s << int(RunEnd::NothingToDo);
        QTest::newRow("the MP3 is a folder")
            << u"folder"_s << QStringList{u"not a regular file a.wav"_s} << u"Skipped"_s << -1;
        QTest::newRow("the MP3 leads to the source")
            << u"link"_s << QStringList{u"is the source a.wav"_s} << u"Skipped"_s << -1;
    }
    void checks()
    {
        QFETCH(QString, case_);
        QFETCH(int, runEnd);
        queue(u"a.wav"_s);
        // The second row is there only where the run should go on, so that its start can prove it.
        if (runEnd == -1)
            queue(u"b.wav"_s);
        // With the overwrite question off, the folder or link standing at a.mp3 meets only the
        // check that rejects it, and the list of questions holds that one entry.
        m_settings.askOverwrite = false;
        if (case_ == u"encoder")
            m_settings.encoderPath = path(u"missing/bladeenc"_s);
        else if (case_ == u"source")
            QVERIFY(QFile::remove(path(u"a.wav"_s)));
        else if (case_ == u"start")
            m_launcher->startSucceeds = false;
        else if (case_ == u"nothing")
            m_queue->setStatus(row(0), u"Completed in 00:00:01"_s);
        else if (case_ == u"folder")
            QVERIFY(QDir().mkpath(path(u"a.mp3"_s)));
        else
            QVERIFY(QFile::link(path(u"a.wav"_s), path(u"a.mp3"_s)));
        e().encode();
        QTEST(m_questions.asked, "asked");
        QTEST(row(0)->status, "status");
        if (runEnd == -1) {
            QCOMPARE(started(0), path(u"b.wav"_s));
            // b.wav was started by the same encode() call that skipped a.wav; no turn of the event
            // loop was needed.
            QVERIFY(e().running());
        } else {
            QCOMPARE(m_runEnds, QList<RunEnd>{RunEnd(runEnd)});
            QVERIFY(!e().running());
            QVERIFY(!e().timer()->isActive());
        }
    }

    // The batch clock leaves out pauses, abandoned files and removed rows.
    void clock_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<qint32>("elapsed"); // the batch clock at the end, ms
        QTest::addColumn<quint32>("startShift");
        // 10 s, a 30 s pause, 5 s: 15 s.
        QTest::newRow("pause") << u"pause"_s << 15000 << 30000u;
        // Stopped 4 s in, after a 20 s pause; 2 s since the last sample: only the 4 s
        // up to that sample leave.
        QTest::newRow("stop while paused") << u"stop"_s << 0 << 4000u;
        // A finished row of 83 s is removed.
        QTest::newRow("removal") << u"removal"_s << 0 << 83000u;
    }
    void clock()
    {
        QFETCH(QString, case_);
        queue(u"a.wav"_s);
        e().encode();
        // Time is taken off the batch clock by moving its start forward, so the tests below
        // compare the start before and after.
        const quint32 start = e().BatchStartTick;
        if (case_ == u"pause") {
            tick(10000);
            e().pause();
            QCOMPARE(m_launcher->calls.last(), u"suspend"_s);
            // A sample behind the pause must not count. The 1,000 and 29,000 ms are gathered into
            // PauseTick by the resume, and 10,000 before plus 5,000 after make the batch's 15,000.
            tick(1000);
            m_ticks.advance(29000);
            e().resume();
            QCOMPARE(m_launcher->calls.last(), u"resume"_s);
            QCOMPARE(e().PauseTick, 30000u);
            tick(5000);
            QCOMPARE(batchElapsed(), 15000);
            finish(0);
            QCOMPARE(row(0)->status, u"Completed in 00:00:15"_s);
        } else if (case_ == u"stop") {
            tick(4000);
            e().pause();
            m_ticks.advance(20000);
            // The file had run for 4,000 ms when Pause came. Giving it up moves the batch's start
            // by just those 4,000; the 20 s behind the pause are not taken off a second time.
            QVERIFY(e().stop([] { return true; }));
            QCOMPARE(m_launcher->calls.last(), u"terminate"_s);
            QCOMPARE(row(0)->status, u"Queued"_s);
            QCOMPARE(m_ended.first().second, JobEnd::Stopped);
            QCOMPARE(m_runEnds, QList<RunEnd>{RunEnd::Stopped});
        } else {
            finish(0, 1000);
            // Set by hand in place of the 1 s it took, so the shift of 83,000 ms can only come
            // from this field.
            row(0)->data.Seconds = 83;
            // The engine is told first, while the record still exists: it reads the row's time and
            // drops its pointers to it. After removeAt() there would be nothing left to read.
            e().removingRows({0});
            m_queue->removeAt(0);
            QVERIFY(!e().job(0).CurrentItem && !e().job(0).CurrentFile);
            e().AbortEncoder(); // closing now reads no record that is gone
        }
        QFETCH(quint32, startShift);
        if (case_ != u"pause")
            QCOMPARE(e().BatchStartTick - start, startShift);
    }

    // A No to the stop question lets the encoder go on, unless Pause holds it.
    void stopAnsweredNo_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("running") << false;
        QTest::newRow("paused") << true;
    }
    void stopAnsweredNo()
    {
        QFETCH(bool, paused);
        // stop() suspends the encoder, then calls the function it is given to ask. An end and a
        // sample that arrive inside that call must leave the row as it was, or a No would come
        // back to a batch that has moved on.
        queue(u"a.wav"_s);
        e().encode();
        if (paused)
            e().pause();
        // The encoder ends while the question is open: nothing moves meanwhile.
        QVERIFY(!e().stop([this] {
            m_launcher->finish(0);
            QCoreApplication::processEvents();
            e().ProgressTick();
            return false;
        }));
        QCOMPARE(row(0)->status, paused ? u"Paused"_s : u"Preparing..."_s);
        // Under Pause the encoder is already suspended, so the question adds no second suspend,
        // and the No brings no resume. Otherwise one suspend and one resume frame the question.
        QCOMPARE(m_launcher->calls, paused ? (QStringList{u"start"_s, u"suspend"_s})
                                           : (QStringList{u"start"_s, u"suspend"_s, u"resume"_s}));
        QVERIFY(e().running());
        QCOMPARE(e().paused(), paused);
    }

    // A file that ends behind a pressed Pause is timed up to the pause, and the next
    // one waits for the resume.
    void fileEndsWhilePaused()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        e().encode();
        tick(10000);
        e().pause();
        // The end comes 30 s after the pause began, but both the row and the batch count only the
        // 10 s before it.
        finish(0, 30000);
        QCOMPARE(row(0)->status, u"Completed in 00:00:10"_s);
        QCOMPARE(batchElapsed(), 10000);
        QCOMPARE(row(1)->status, u"Queued"_s);
        QCOMPARE(m_launcher->starts.size(), 1);
        // The run stays alive with no encoder at work, which is what lets resume() start b.wav.
        QVERIFY(e().running() && e().paused());
        m_ticks.advance(5000);
        e().resume();
        QCOMPARE(m_launcher->starts.size(), 2);
        QCOMPARE(row(1)->status, u"Preparing..."_s);
        QFile mp3(e().job(0).CurrentOutputPath);
        QVERIFY(mp3.open(QIODevice::Append));
        mp3.write(QByteArray(16000, 'x'));
        mp3.close();
        // 16,000 of b's 320,000 expected bytes are 5 %. The batch stands at 11 s, a's 10 and b's
        // first one, so neither the 30 s nor the 5 s behind the pause have slipped in.
        tick(1000);
        QCOMPARE(row(1)->status, u"5% completed"_s);
        QCOMPARE(batchElapsed(), 11000);
        finish(0, 1000);
        QCOMPARE(row(1)->status, u"Completed in 00:00:02"_s);
        QCOMPARE(batchElapsed(), 12000);
    }

    // With nothing left to start, a file that ends while paused ends the batch.
    void lastFileEndsWhilePaused()
    {
        queue(u"a.wav"_s);
        e().encode();
        tick(3000);
        e().pause();
        finish(0, 60000);
        QCOMPARE(row(0)->status, u"Completed in 00:00:03"_s);
        QCOMPARE(m_runEnds, QList<RunEnd>{RunEnd::Done});
        // The end of the run lifts the pause as well, since no later resume is needed to finish
        // it.
        QVERIFY(!e().paused());
        QCOMPARE(batchElapsed(), 3000);
    }

    // What a failure does under each policy, over a queue of a, b and c whose files
    // fail as the string says ("f" fails, "." succeeds, in start order).
    void failurePolicies_data()
    {
        // Each character of the outcomes belongs to one start. No row is passed over or started
        // twice within a batch here, so the same character also belongs to the row at that index.
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QList<RunEnd>>("runEnds");
        QTest::addColumn<int>("failed");
        const int stop = int(FailurePolicy::StopBatch);
        const int goOn = int(FailurePolicy::GoOn);
        const QString done = u"Completed in 00:00:01"_s;
        // Stopping reports "halted" and ends the run, so b and c are not started. Going on reports
        // "failed" for each file and the run still ends as Done.
        QTest::newRow("stop: the batch ends at the failure")
            << stop << u"f"_s << QStringList{u"halted a.wav|Exit code 3"_s}
            << QStringList{u"a.wav"_s} << QStringList{u"Queued"_s, u"Queued"_s, u"Queued"_s}
            << QList<RunEnd>{RunEnd::Halted} << 1;
        QTest::newRow("go on: the next file runs, the failed one waits")
            << goOn << u"f.."_s << QStringList{u"failed a.wav|Exit code 3"_s}
            << QStringList{u"a.wav"_s, u"b.wav"_s, u"c.wav"_s}
            << QStringList{u"Queued"_s, done, done} << QList<RunEnd>{RunEnd::Done} << 1;
        QTest::newRow("go on: a failure in the middle")
            << goOn << u".f."_s << QStringList{u"failed b.wav|Exit code 3"_s}
            << QStringList{u"a.wav"_s, u"b.wav"_s, u"c.wav"_s}
            << QStringList{done, u"Queued"_s, done} << QList<RunEnd>{RunEnd::Done} << 1;
        // Failed rows go back to "Queued" while the batch is still running. The batch must not
        // take them again, or this case would go round without end; three starts show that it does
        // not.
        QTest::newRow("go on: every file fails, each once")
            << goOn << u"fff"_s
            << QStringList{u"failed a.wav|Exit code 3"_s, u"failed b.wav|Exit code 3"_s,
                           u"failed c.wav|Exit code 3"_s}
            << QStringList{u"a.wav"_s, u"b.wav"_s, u"c.wav"_s}
            << QStringList{u"Queued"_s, u"Queued"_s, u"Queued"_s} << QList<RunEnd>{RunEnd::Done}
            << 3;
    }
    void failurePolicies()
    {
        QFETCH(int, policy);
        QFETCH(QString, outcomes);
        m_settings.onFailure = FailurePolicy(policy);
        for (const QString &name : {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s})
            queue(name);
        // Starts only a.wav. Each finish() below ends the file that is running and starts its
        // successor, so the loop walks through the queue.
        e().encode();
        for (const QChar outcome : outcomes)
            finish(outcome == u'f' ? 3 : 0, 1000);
        QTEST(m_questions.asked, "asked");
        QStringList names;
        for (const FakeLauncher::Start &start : std::as_const(m_launcher->starts))
            names << QFileInfo(start.arguments.last()).fileName();
        QTEST(names, "started");
        QStringList statuses;
        for (int i = 0; i < m_queue->count(); ++i)
            statuses << row(i)->status;
        QTEST(statuses, "statuses");
        QTEST(m_runEnds, "runEnds");
        QTEST(int(e().failedInBatch()), "failed");
        QVERIFY(!e().running());
        for (int i = 0; i < m_queue->count(); ++i) {
            // Rows beyond the end of the string were not started, as b and c after a halt, and
            // must still have the waiting picture.
            const QChar outcome = i < outcomes.size() ? outcomes.at(i) : u' ';
            const QString name = QFileInfo(row(i)->data.Path).fileName();
            QCOMPARE(row(i)->picture, outcome == u'f'   ? int(PictureFailed)
                                      : outcome == u'.' ? int(PictureFinished)
                                                        : int(PictureWaiting));
            QCOMPARE(row(i)->statusNote.startsWith(u"BladeEnc halts!\n"_s + name + u'\n'),
                     outcome == u'f');
        }
        // The next Encode takes the failed rows again, unmarked while they run.
        const qsizetype before = m_launcher->starts.size();
        e().encode();
        QCOMPARE(m_launcher->starts.size(), before + 1);
        // The first failed row, not the first row: for ".f." this is 1, so the second Encode
        // starts b.wav again and leaves a.wav completed.
        const int first = int(outcomes.indexOf(u'f'));
        QCOMPARE(started(int(before)), row(first)->data.Path);
        QCOMPARE(row(first)->picture, int(PictureWaiting));
        QCOMPARE(row(first)->statusNote, QString());
        // The count belongs to one batch and starts over with the new Encode.
        QCOMPARE(e().failedInBatch(), 0);
    }

    // Going on, a failed file counts as done for the batch, which still reaches its end.
    void goingOnTheFailedFileCountsAsDone()
    {
        m_settings.onFailure = FailurePolicy::GoOn;
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        e().encode();
        tick(1000);
        finish(3, 1000);
        // The failed file wrote next to nothing, yet it is entered with its full 3,528,000 source
        // bytes, so the batch can still come to 100 %.
        QCOMPARE(row(0)->data.EncodedBytes, row(0)->data.SourceSize);
        QCOMPARE(e().BatchEncodedBytes, 3528000.0L);
        QFile mp3(e().job(0).CurrentOutputPath);
        QVERIFY(mp3.open(QIODevice::Append));
        mp3.write(QByteArray(160000, 'x')); // half of b
        mp3.close();
        // Half of b's expected MP3 stands for half of its source, 1,764,000 bytes, which come on
        // top of the whole of a.
        tick(1000);
        QCOMPARE(row(1)->status, u"50% completed"_s);
        QCOMPARE(e().BatchEncodedBytes, 3528000.0L + 1764000.0L);
    }

    // A row removed leaves the failed ones; its address may come back for a new row.
    void removedRowLeavesTheFailed()
    {
        m_settings.onFailure = FailurePolicy::GoOn;
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        e().encode();
        finish(3, 1000);
        QCOMPARE(e().failedInBatch(), 1);
        // Must come before removeAt(): the engine forgets the row while its pointer still means
        // a.wav.
        e().removingRows({0});
        m_queue->removeAt(0);
        QCOMPARE(e().failedInBatch(), 0);
    }

    // While Pause is down the running row reads "Paused"; its percentage comes back
    // with the resume, before the next sample.
    void pausedRowSaysSo()
    {
        queue(u"a.wav"_s);
        e().encode();
        QFile mp3(e().job(0).CurrentOutputPath);
        QVERIFY(mp3.open(QIODevice::Append));
        mp3.write(QByteArray(16000, 'x'));
        mp3.close();
        tick(1000);
        QCOMPARE(row(0)->status, u"5% completed"_s);
        e().pause();
        QCOMPARE(row(0)->status, u"Paused"_s);
        // Samples taken behind the pause must not write a percentage over the word "Paused".
        tick(1000);
        tick(1000);
        QCOMPARE(row(0)->status, u"Paused"_s);
        e().resume();
        // No sample was taken since the resume, so the engine has to put the text back itself.
        QCOMPARE(row(0)->status, u"5% completed"_s);
        // Paused before its first sample, it goes back to what it said.
        queue(u"b.wav"_s);
        // Ends a.wav, which starts b.wav; it has had no sample yet, so "Preparing..." is the text
        // to come back to.
        finish(0, 1000);
        QCOMPARE(row(1)->status, u"Preparing..."_s);
        e().pause();
        QCOMPARE(row(1)->status, u"Paused"_s);
        e().resume();
        QCOMPARE(row(1)->status, u"Preparing..."_s);
        // Stopped while paused, it is queued.
        e().pause();
        QVERIFY(e().stop([] { return true; }));
        QCOMPARE(row(1)->status, u"Queued"_s);
    }

    void nextRunnableRow_data()
    {
        // The written paths are those that running files hold: the MP3 beside the source and, with
        // an output folder, the target as well. A row is free to run only if neither of its own
        // two paths is among them.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("outputFolder"); // under the temporary folder
        QTest::addColumn<QStringList>("written");  // also under it
        QTest::addColumn<int>("picked");           // -1: none
        QTest::newRow("nothing written")
            << QStringList{u"a.wav"_s} << QString() << QStringList() << 0;
        // a.aiff would write a.mp3, which a running file holds, so the search passes over it and
        // takes row 1.
        QTest::newRow("one MP3 for a.wav and a.aiff")
            << QStringList{u"a.aiff"_s, u"b.wav"_s} << QString() << QStringList{u"a.mp3"_s} << 1;
        // y/t.mp3 itself is free, but the move at the end would go to out/t.mp3, which x/t.wav
        // already holds. With no other row there is nothing to pick.
        QTest::newRow("one target for x/t.wav and y/t.wav")
            << QStringList{u"y/t.wav"_s} << u"out"_s << QStringList{u"x/t.mp3"_s, u"out/t.mp3"_s}
            << -1;
        QTest::newRow("no target folder: x/t and y/t differ")
            << QStringList{u"y/t.wav"_s} << QString() << QStringList{u"x/t.mp3"_s} << 0;
    }
    void nextRunnableRow()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, outputFolder);
        QFETCH(QStringList, written);
        for (const QString &name : names)
            queue(name);
        QSet<QString> paths;
        for (const QString &w : written)
            paths.insert(path(w));
        QFETCH(int, picked);
        // Null stands for no row. The leading :: reaches the function under test past the slot of
        // the same name.
        QCOMPARE(::nextRunnableRow(*m_queue,
                                   outputFolder.isEmpty() ? QString() : path(outputFolder), paths),
                 picked < 0 ? nullptr : row(picked));
    }

    // a.wav and a.aiff write one MP3: without the overwrite check the second waits
    // its turn, then writes it again, as it always did.
    void sameMp3WaitsItsTurn()
    {
        m_settings.askOverwrite = false;
        queue(u"a.wav"_s);
        queue(u"a.aiff"_s);
        e().encode();
        QCOMPARE(m_launcher->starts.size(), 1);
        finish(0, 1000);
        QCOMPARE(m_launcher->starts.size(), 2);
        QCOMPARE(started(1), path(u"a.aiff"_s));
        QVERIFY(m_questions.asked.isEmpty());
    }

    // A slow move into the target folder runs off the engine's thread; the next file
    // waits for it, and nothing else does.
    void slowMoveGoesOffTheThread()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        const QString out = path(u"out"_s);
        QVERIFY(QDir().mkpath(out));
        m_settings.outputFolder = out;
        m_settings.askOverwrite = false;
        // Shared with the step below, which runs on another thread and needs the semaphore for as
        // long as it holds the function. Until the test releases it the move cannot end, so the
        // state in between can be checked.
        auto release = std::make_shared<QSemaphore>();
        CompletionSteps steps;
        // Reports success without touching the file, so only the move is slow.
        steps.writeTag = [](const TFileData &) { return TagFileResult{true, {}}; };
        // Waits, then calls the real move, so the file does end up in the target folder and can be
        // looked for there.
        steps.moveMp3 = [release](const QString &mp3, const QString &target) {
            release->acquire();
            return moveMp3(mp3, target);
        };
        steps.moveWaitMs = 10;
        e().setCompletionSteps(steps);
        e().encode();
        finish(0, 1000);
        QCOMPARE(m_launcher->starts.size(), 1); // the move is under way
        QVERIFY(e().running());
        tick(1000); // a tick meanwhile changes nothing
        QCOMPARE(m_launcher->starts.size(), 1);
        release->release();
        // The end of the move reaches the engine from the other thread, so the test turns the
        // event loop until the second start appears or the wait runs out.
        QTRY_COMPARE(m_launcher->starts.size(), 2);
        QCOMPARE(row(0)->status, u"Completed in 00:00:01"_s);
        QVERIFY(QFile::exists(out + u"/a.mp3"_s));
        // The row must name the MP3 at its new place, not the path the encoder wrote to.
        QCOMPARE(row(0)->data.mp3Path, out + u"/a.mp3"_s);
        QCOMPARE(row(1)->status, u"Preparing..."_s);
    }

    void filesAtOnceFor_data()
    {
        // A setting of 0 means automatic: the smaller of processors and rows left, but at least
        // one. So 15 processors with 6 rows give 6, and with none give 1. A set number is kept
        // even when fewer rows are left, as 3 with 2 rows.
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("processors");
        QTest::addColumn<int>("rowsLeft");
        QTest::addColumn<int>("files");
        QTest::newRow("automatic: one per processor") << 0 << 15 << 40 << 15;
        QTest::newRow("automatic: no more than the rows left") << 0 << 15 << 6 << 6;
        QTest::newRow("automatic, nothing left: still one") << 0 << 15 << 0 << 1;
        QTest::newRow("a number is taken as it is") << 3 << 15 << 2 << 3;
        QTest::newRow("one") << 1 << 15 << 40 << 1;
    }
    void filesAtOnceFor()
    {
        QFETCH(int, setting);
        QFETCH(int, processors);
        QFETCH(int, rowsLeft);
        QTEST(::filesAtOnceFor(setting, processors, rowsLeft), "files");
    }

    // Automatic: one file a processor, and no more than the rows left; an end of one
    // of them starts the next.
    void automaticFilesAtOnce_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("files");
        QTest::newRow("more rows than processors") << 6 << 4;
        QTest::newRow("fewer rows than processors") << 3 << 3;
    }
    void automaticFilesAtOnce()
    {
        QFETCH(int, rows);
        QFETCH(int, files);
        // Comes before the rows are queued, because queue() adds their size to the engine that is
        // there at that moment.
        makeEngine(4);
        m_settings.filesAtOnce = 0;
        for (int i = 0; i < rows; ++i)
            queue(QString(QChar(u'a' + i)) + u".wav"_s);
        encodeAll();
        QCOMPARE(e().activeJobs(), files);
        QCOMPARE(int(startedNames().size()), files);
        finishOn(0, 0, 1000);
        // With six rows, five remain and all four places stay full. With three, two remain and the
        // place left empty has nothing to take.
        QCOMPARE(e().activeJobs(), std::min(files, rows - 1));
    }

    // Three at once over five rows: the first three in queue order, then each end
    // starts the next on the launcher it left free.
    void slotsFillInQueueOrder()
    {
        m_settings.filesAtOnce = 3;
        for (const QString &name : {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s, u"e.wav"_s})
            queue(name);
        QSignalSpy starts(m_engine.get(), &BatchEngine::jobStarted);
        encodeAll();
        QCOMPARE(startedNames(), (QStringList{u"a.wav"_s, u"b.wav"_s, u"c.wav"_s}));
        QCOMPARE(m_launchers->made, 3);
        QCOMPARE(e().activeJobs(), 3);
        QCOMPARE(e().runningRow(), row(0));
        QCOMPARE(row(3)->status, u"Queued"_s);
        // Launcher 1 had b.wav. Its place goes to d.wav, the next queued row, while a and c keep
        // running.
        finishOn(1, 0, 1000);
        QCOMPARE(row(1)->status, u"Completed in 00:00:01"_s);
        QCOMPARE(startedNames().last(), u"d.wav"_s);
        QCOMPARE(L(1).starts.size(), 2); // on the launcher b left
        finishOn(0, 0, 1000);
        QCOMPARE(startedNames().last(), u"e.wav"_s);
        // Launchers 2, 1 and 0 now run c, d and e. Nothing is queued any more, so these ends start
        // no file, and the last of them ends the run.
        for (int i : {2, 1, 0})
            finishOn(i, 0, 1000);
        QCOMPARE(starts.size(), 5);
        QCOMPARE(m_launchers->made, 3);
        QCOMPARE(m_runEnds, QList<RunEnd>{RunEnd::Done});
        for (int i = 0; i < 5; ++i)
            QVERIFY2(row(i)->status.startsWith(u"Completed in "_s), qPrintable(row(i)->status));
    }

    // The files of a batch start one a turn of the event loop, so the window answers
    // and paints between them; a pause, a stop or a question that comes between two
    // starts holds the ones still to come.
    void oneStartATurn_data()
    {
        // The first list is what has started after eight turns with the event in force, the second
        // what has started once it is over. Only a stop leaves the two other files unstarted for
        // good.
        QTest::addColumn<QString>("between");
        QTest::addColumn<QStringList>("startedDuring");
        QTest::addColumn<QStringList>("startedAfter");
        const QStringList first{u"a.wav"_s};
        const QStringList three{u"a.wav"_s, u"b.wav"_s, u"c.wav"_s};
        QTest::newRow("nothing") << u"nothing"_s << three << three;
        QTest::newRow("pause, then resume") << u"pause"_s << first << three;
        QTest::newRow("stop") << u"stop"_s << first << first;
        QTest::newRow("a question open") << u"question"_s << first << three;
    }
    void oneStartATurn()
    {
        QFETCH(QString, between);
        m_settings.filesAtOnce = 3;
        for (const QString &name : {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s})
            queue(name);
        e().encode();
        // encode() has started one file when it returns, and the launchers for the other places
        // are made only as they are needed.
        QCOMPARE(startedNames(), QStringList{u"a.wav"_s});
        QCOMPARE(m_launchers->made, 1);
        if (between == u"nothing") {
            QCoreApplication::processEvents();
            QCOMPARE(startedNames(), (QStringList{u"a.wav"_s, u"b.wav"_s}));
        } else if (between == u"pause") {
            e().pause();
        } else if (between == u"stop") {
            QVERIFY(e().stop([] { return true; }));
        }
        {
            // The object marks a question as open for as long as it exists. Being optional, it is
            // made only for that case, and the end of the block destroys it before the next turns,
            // in which b and c then start.
            std::optional<BatchEngine::QuestionOpen> open;
            if (between == u"question")
                open.emplace(&e());
            for (int turn = 0; turn < 8; ++turn)
                QCoreApplication::processEvents();
            QTEST(startedNames(), "startedDuring");
        }
        if (between == u"pause")
            e().resume();
        for (int turn = 0; turn < 8; ++turn)
            QCoreApplication::processEvents();
        QTEST(startedNames(), "startedAfter");
        // Three places are filled at most, so the fourth row waits in each case.
        QCOMPARE(row(3)->status, u"Queued"_s);
        QCOMPARE(m_runEnds.isEmpty(), between != u"stop");
    }

    // Two files sampled in one tick: each row its own percentage, the run display the
    // batch. a.mp3 of 16,000 bytes stands for 176,400 source bytes (5 %, 19 s left,
    // 1.00x), b.mp3 of 32,000 bytes for 352,800 (10 %, 9 s left, 2.00x); together
    // 529,200 of 7,056,000 bytes, 7.5 %, after 1 s of batch: 12 s left.
    void sampleOfTwoJobs_data()
    {
        QTest::addColumn<int>("estimateMode");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("batch") << 1 << u"00:00:12"_s;
        QTest::newRow("current: the file that ends last") << 0 << u"00:00:19"_s;
    }
    void sampleOfTwoJobs()
    {
        QFETCH(int, estimateMode);
        m_settings.filesAtOnce = 2;
        m_settings.estimateMode = quint8(estimateMode);
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        QList<TickOutput> batches;
        connect(m_engine.get(), &BatchEngine::runSampled, this,
                [&batches](const TickOutput &out) { batches << out; });
        encodeAll();
        grow(u"a.mp3"_s, 16000);
        grow(u"b.mp3"_s, 32000);
        tick(1000);
        QCOMPARE(row(0)->status, u"5% completed"_s);
        QCOMPARE(row(1)->status, u"10% completed"_s);
        // One tick gives one run sample, however many files were measured in it.
        QCOMPARE(batches.size(), 1);
        const TickOutput &out = batches.first();
        // The run's speed is the sum of the two files, 1.00x and 2.00x.
        QCOMPARE(out.speedText, u"3.00x"_s);
        QCOMPARE(out.positionText, u"001"_s);
        QCOMPARE(double(e().BatchEncodedBytes), 529200.0);
        // 7.5 % is shown as 8%. The time left is worked out from the bytes: 6,526,800 still to do
        // at 529,200 a second are 12.3 s, while the slower of the two files alone needs 19 s.
        QCOMPARE(out.batchPercentText, u"8%"_s);
        QTEST(out.remainingText, "remaining");
        QCOMPARE(out.elapsedText, u"00:00:01"_s);
    }

    // Two at once, a fails while b runs: going on, its place takes c at once; stopping,
    // b runs to its end and the message comes after it. Either way a is marked at once.
    void failureWithTwoAtOnce_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<QStringList>("startedAfterFailure");
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QList<RunEnd>>("runEnds");
        QTest::newRow("go on") << int(FailurePolicy::GoOn)
                               << QStringList{u"a.wav"_s, u"b.wav"_s, u"c.wav"_s}
                               << QStringList{u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s}
                               << QStringList{u"failed a.wav|Exit code 3"_s}
                               << QList<RunEnd>{RunEnd::Done};
        QTest::newRow("stop") << int(FailurePolicy::StopBatch)
                              << QStringList{u"a.wav"_s, u"b.wav"_s}
                              << QStringList{u"a.wav"_s, u"b.wav"_s}
                              << QStringList{u"halted a.wav|Exit code 3"_s}
                              << QList<RunEnd>{RunEnd::Halted};
    }
    void failureWithTwoAtOnce()
    {
        QFETCH(int, policy);
        m_settings.filesAtOnce = 2;
        m_settings.onFailure = FailurePolicy(policy);
        for (const QString &name : {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s})
            queue(name);
        encodeAll();
        // Launcher 0 runs a.wav and launcher 1 b.wav, so a fails while b is still at work.
        finishOn(0, 3, 1000);
        QCOMPARE(row(0)->picture, int(PictureFailed));
        QVERIFY(row(0)->statusNote.startsWith(u"BladeEnc halts!\na.wav"_s));
        // Going on, c.wav has taken the free place already. Stopping, the place stays empty though
        // c and d are queued.
        QTEST(startedNames(), "startedAfterFailure");
        // Every running row reads "Paused" while Pause is down.
        e().pause();
        for (QueueRow *running : e().runningRows())
            QCOMPARE(running->status, u"Paused"_s);
        e().resume();
        for (QueueRow *running : e().runningRows())
            QCOMPARE(running->status, u"Preparing..."_s);
        // The rest end well, whichever launcher runs them.
        for (int guard = 0; e().running() && guard < 8; ++guard)
            for (int i = 0; i < m_launchers->count(); ++i)
                if (L(i).status.state == IEncoderLauncher::State::Running)
                    finishOn(i, 0, 1000);
        // Compared once more after the rest has ended: in the stop case the end of b.wav must not
        // have started anything either.
        QTEST(startedNames(), "started");
        QTEST(m_questions.asked, "asked");
        QTEST(m_runEnds, "runEnds");
        QCOMPARE(row(0)->status, u"Queued"_s);
        // The failed row was not taken again within the batch and still carries its mark.
        QCOMPARE(row(0)->picture, int(PictureFailed));
    }

    // Pause, stop and close reach every running encoder, and the stop question holds
    // them all while it is open.
    void commandsReachEveryEncoder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("calls"); // after the three starts
        QTest::newRow("pause and resume")
            << u"pause"_s << QStringList{u"suspend 0"_s, u"suspend 1"_s, u"suspend 2"_s,
                                         u"resume 0"_s,  u"resume 1"_s,  u"resume 2"_s};
        QTest::newRow("stop") << u"stop"_s
                              << QStringList{u"suspend 0"_s,   u"suspend 1"_s,   u"suspend 2"_s,
                                             u"terminate 0"_s, u"terminate 1"_s, u"terminate 2"_s};
        QTest::newRow("stop answered no")
            << u"no"_s << QStringList{u"suspend 0"_s, u"suspend 1"_s, u"suspend 2"_s,
                                      u"resume 0"_s,  u"resume 1"_s,  u"resume 2"_s};
        QTest::newRow("close") << u"close"_s
                               << QStringList{u"terminate 0"_s, u"terminate 1"_s, u"terminate 2"_s};
    }
    void commandsReachEveryEncoder()
    {
        QFETCH(QString, command);
        m_settings.filesAtOnce = 3;
        for (const QString &name : {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s})
            queue(name);
        encodeAll();
        // Gives the three files 4 s of running time, the amount a stop has to take off the batch
        // clock.
        tick(4000);
        const quint32 batchStart = e().BatchStartTick;
        // Leaves out the three starts, so the comparison below sees just what the command did.
        m_launchers->trace.clear();
        if (command == u"pause") {
            e().pause();
            m_ticks.advance(5000);
            e().resume();
        } else if (command == u"close") {
            e().AbortEncoder();
        } else {
            const bool yes = command == u"stop";
            QCOMPARE(e().stop([this, yes] {
                // Held: a file that ends now is not taken as ended.
                L(1).finish(0);
                // The encoder on launcher 1 has ended by now, but its end stays untaken while the
                // question is open. The expected calls therefore still include launcher 1, in the
                // resumes after a No as well as in the terminations after a Yes.
                QCoreApplication::processEvents();
                tick(1000);
                return yes;
            }),
                     yes);
        }
        QTEST(m_launchers->trace, "calls");
        if (command == u"stop") {
            for (int i = 0; i < 3; ++i)
                QCOMPARE(row(i)->status, u"Queued"_s);
            QCOMPARE(m_ended.size(), 3);
            // The three ran side by side: their 4 s leave the batch clock once.
            QCOMPARE(e().BatchStartTick - batchStart, 4000u);
        }
        // Both commands must also clear away the half MP3s of the three files, not just end their
        // encoders.
        if (command == u"stop" || command == u"close") {
            for (const QString &mp3 : {u"a.mp3"_s, u"b.mp3"_s, u"c.mp3"_s})
                QVERIFY(!QFile::exists(path(mp3)));
            QVERIFY(!e().running());
        }
        QCOMPARE(row(3)->status, u"Queued"_s);
    }

    // A halt or a failed start stops new starts; the running files finish, and then
    // the message comes and the run ends as with one file.
    void haltDrains_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("runEnd");
        QTest::newRow("halt") << u"halt"_s << u"halted b.wav"_s << int(RunEnd::Halted);
        QTest::newRow("start failed")
            << u"start"_s << u"start failed"_s << int(RunEnd::CheckFailed);
    }
    void haltDrains()
    {
        QFETCH(QString, case_);
        m_settings.filesAtOnce = 2;
        for (const QString &name : {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s})
            queue(name);
        // Set on the collection, this reaches launchers made from now on. The first one already
        // exists, so a.wav starts and only b.wav fails to.
        if (case_ == u"start")
            m_launchers->startSucceeds = false; // the second launcher, made at the start
        encodeAll();
        if (case_ == u"halt")
            finishOn(1, -1, 1000);
        QCOMPARE(row(1)->status, u"Queued"_s);
        QCOMPARE(row(2)->status, u"Queued"_s);
        // The problem is known but not reported yet: while a.wav runs there is no message, no end
        // of the run and no new start.
        QVERIFY(m_questions.asked.isEmpty());
        QVERIFY(m_runEnds.isEmpty());
        QVERIFY(e().running());
        tick(1000);
        QCOMPARE(row(2)->status, u"Queued"_s); // no start meanwhile
        finishOn(0, 0, 1000);
        QVERIFY(row(0)->status.startsWith(u"Completed in "_s));
        QFETCH(QString, message);
        QCOMPARE(m_questions.asked, QStringList{message});
        QFETCH(int, runEnd);
        QCOMPARE(m_runEnds, QList<RunEnd>{RunEnd(runEnd)});
        // A start that failed is in the trace too, so b.wav is listed in both cases.
        QCOMPARE(startedNames(), (QStringList{u"a.wav"_s, u"b.wav"_s})); // c never tried
    }

    // The space check counts what the running files will still write: a.wav runs,
    // x.wav's question lets it write, then b.wav is checked against what is left.
    void spaceReserveOfRunningFiles_data()
    {
        QTest::addColumn<int>("aWritten");
        QTest::addColumn<QStringList>("asked");
        // 600,000 free: 384,000 fits, but not beside a's 320,000 still to come.
        const QString conflicts = u"conflicts x.mp3 | "_s;
        QTest::newRow("a has all to write")
            << 0 << QStringList{conflicts, u"overwrite x.wav"_s, u"space source b.wav"_s};
        // Only 20,000 bytes of a.wav are still to come, so about 580,000 of the 600,000 remain for
        // b.wav and nothing is asked.
        QTest::newRow("a has written most")
            << 300000 << QStringList{conflicts, u"overwrite x.wav"_s};
    }
    void spaceReserveOfRunningFiles()
    {
        QFETCH(int, aWritten);
        m_settings.filesAtOnce = 2;
        m_settings.checkSpace = true;
        m_volumes.setFree(u"/"_s, 600000);
        queue(u"a.wav"_s);
        queue(u"x.wav"_s);
        queue(u"b.wav"_s);
        QVERIFY(QFile(path(u"x.mp3"_s)).open(QIODevice::WriteOnly));
        // Both are No: to overwriting x.wav, and to skipping b.wav for lack of space. When the
        // space question does not come, the second answer is left over.
        m_questions.answers = {false, false}; // x.wav is kept; b.wav goes on
        // The question about x.wav falls between the start of a.wav and the check of b.wav, which
        // makes it the moment to let a's MP3 grow.
        m_questions.whileAsking = [&] {
            if (m_questions.asked.last() == u"overwrite x.wav")
                grow(u"a.mp3"_s, aWritten);
        };
        encodeAll();
        QTEST(m_questions.asked, "asked");
        QCOMPARE(startedNames(), (QStringList{u"a.wav"_s, u"b.wav"_s}));
    }

    // Both space checks of a start, and the reserve of the files already running,
    // share one read of the mount table.
    void spaceChecksReadTheMountTableOncePerStart()
    {
        m_settings.filesAtOnce = 2;
        m_settings.checkSpace = true;
        const QString out = path(u"out"_s);
        QVERIFY(QDir().mkpath(out));
        m_settings.outputFolder = out;
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        // Reads made before Encode are not counted.
        m_volumes.mountTableReads = 0;
        encodeAll();
        QCOMPARE(startedNames(), (QStringList{u"a.wav"_s, u"b.wav"_s}));
        // One for each of the two starts. With an output folder set each start checks two volumes,
        // so a read per check would make at least four.
        QCOMPARE(m_volumes.mountTableReads, 2);
    }

    // Rows writing one MP3 or one target never run together, however many may run.
    void sharedPathsNeverRunTogether()
    {
        m_settings.filesAtOnce = 3;
        m_settings.askOverwrite = false;
        const QString out = path(u"out"_s);
        QVERIFY(QDir().mkpath(out));
        m_settings.outputFolder = out;
        for (const QString &name : {u"a.wav"_s, u"a.aiff"_s, u"x/t.wav"_s, u"y/t.wav"_s})
            queue(name);
        encodeAll();
        // Three files may run, but only two do: a.aiff would write a.mp3 as a.wav does, and
        // y/t.wav would move to out/t.mp3 as x/t.wav does. The names alone cannot tell the two
        // t.wav apart, hence the check of the full path below.
        QCOMPARE(startedNames(), (QStringList{u"a.wav"_s, u"t.wav"_s}));
        QCOMPARE(L(1).starts.first().arguments.last(), path(u"x/t.wav"_s));
        finishOn(0, 0, 1000);
        QCOMPARE(startedNames().last(), u"a.aiff"_s);
        // The end of a.wav frees a.mp3 only; out/t.mp3 is still held by x/t.wav, so y/t.wav goes
        // on waiting even with a place to spare.
        QCOMPARE(row(3)->status, u"Queued"_s);
        finishOn(1, 0, 1000);
        QCOMPARE(L(1).starts.last().arguments.last(), path(u"y/t.wav"_s));
    }

    // While a question is open the running file goes on: it is sampled, and when it
    // ends it completes; the next start waits for the answer.
    void runningFilesGoOnDuringAQuestion()
    {
        m_settings.filesAtOnce = 2;
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        queue(u"c.wav"_s);
        // An MP3 already in b's place makes its start stop at a question while a.wav is running.
        QVERIFY(QFile(path(u"b.mp3"_s)).open(QIODevice::WriteOnly));
        m_questions.answers = {true};
        QStringList during;
        m_questions.whileAsking = [&] {
            if (m_questions.asked.last() != u"overwrite b.wav")
                return; // the batch's own question comes before any start
            grow(u"a.mp3"_s, 16000);
            tick(1000);
            during << row(0)->status;
            // a.wav ends 1 s after the sample, 2 s in all, and is completed at once. Its place is
            // free now, but c.wav must stay queued until the question is answered.
            finishOn(0, 0, 1000);
            during << row(0)->status << row(2)->status;
            m_questions.whileAsking = nullptr;
        };
        encodeAll();
        QCOMPARE(during, (QStringList{u"5% completed"_s, u"Completed in 00:00:02"_s, u"Queued"_s}));
        QCOMPARE(startedNames(), (QStringList{u"a.wav"_s, u"b.wav"_s, u"c.wav"_s}));
        QCoreApplication::processEvents();
        QCOMPARE(startedNames().size(), 3);
        // b.wav, let through by the answer, and c.wav in the place that a.wav left.
        QCOMPARE(e().activeJobs(), 2);
    }

    // One at a time, on a machine of eight processors: the calls of today, in order,
    // on one launcher.
    void oneAtATimeIsTodaysSequence()
    {
        makeEngine(8);
        // A set number wins over the eight processors.
        m_settings.filesAtOnce = 1;
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        queue(u"c.wav"_s);
        QVERIFY(QFile(path(u"a.mp3"_s)).open(QIODevice::WriteOnly));
        m_questions.answers = {true};
        e().encode();
        tick(1000);
        e().pause();
        m_ticks.advance(3000);
        e().resume();
        finishOn(0, 0, 1000);
        // Code -1 is the encoder giving up, which halts the batch at b.wav and puts the row back
        // in the queue. The Encode after it therefore starts b.wav a second time.
        finishOn(0, -1, 1000);
        e().encode();
        QVERIFY(e().stop([] { return true; }));
        // In order: a starts, is paused and resumed, b starts and halts, b starts again, and the
        // stop suspends it for the question and then terminates it.
        QCOMPARE(m_launchers->trace,
                 (QStringList{u"start 0"_s, u"suspend 0"_s, u"resume 0"_s, u"start 0"_s,
                              u"start 0"_s, u"suspend 0"_s, u"terminate 0"_s}));
        QCOMPARE(startedNames(), (QStringList{u"a.wav"_s, u"b.wav"_s, u"b.wav"_s}));
        QCOMPARE(m_questions.asked,
                 (QStringList{u"conflicts a.mp3 | "_s, u"overwrite a.wav"_s, u"halted b.wav"_s}));
        QCOMPARE(m_runEnds, (QList<RunEnd>{RunEnd::Halted, RunEnd::Stopped}));
        QCOMPARE(m_launchers->made, 1);
        QCOMPARE(row(2)->status, u"Queued"_s);
    }

    // Closing: the encoder ends at once and its half MP3 goes; the row stays.
    // The batch's conflicts, found before the first file and asked about once, with
    // each answer carried out to the batch's end.
    void conflicts_data()
    {
        using O = IBatchQuestions::Overwrite;
        // The fake records the batch question as "conflicts", the MP3s that already exist, a bar,
        // and the MP3s that several sources share; either side may be empty. The row ends are
        // short words worked out from the statuses in the test.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("answer"); // replace, skip, ask, cancel; with "skip same"
        QTest::addColumn<QList<O>>("eachAnswers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("ends"); // of the rows in order
        QTest::addColumn<QStringList>("inTarget");
        const QStringList both{u"a.mp3"_s, u"b.mp3"_s};
        QTest::newRow("there: replace all") << u"there"_s << u"replace"_s << QList<O>{}
                                            << QStringList{u"conflicts a.mp3 b.mp3 | "_s}
                                            << QStringList{u"done"_s, u"done"_s} << both;
        // With both rows kept no encoder starts, so the run closes by saying that there is nothing
        // to do.
        QTest::newRow("there: skip all")
            << u"there"_s << u"skip"_s << QList<O>{}
            << QStringList{u"conflicts a.mp3 b.mp3 | "_s, u"nothing to do"_s}
            << QStringList{u"kept"_s, u"kept"_s} << both;
        // The answer to a.wav holds for the rest of the batch, so b.wav is not asked about.
        QTest::newRow("there: ask, yes to all")
            << u"there"_s << u"ask"_s << QList<O>{O::YesToAll}
            << QStringList{u"conflicts a.mp3 b.mp3 | "_s, u"overwrite a.wav"_s}
            << QStringList{u"done"_s, u"done"_s} << both;
        QTest::newRow("there: ask, no to all")
            << u"there"_s << u"ask"_s << QList<O>{O::NoToAll}
            << QStringList{u"conflicts a.mp3 b.mp3 | "_s, u"overwrite a.wav"_s, u"nothing to do"_s}
            << QStringList{u"kept"_s, u"kept"_s} << both;
        QTest::newRow("there: ask, yes then no")
            << u"there"_s << u"ask"_s << QList<O>{O::Yes, O::No}
            << QStringList{u"conflicts a.mp3 b.mp3 | "_s, u"overwrite a.wav"_s,
                           u"overwrite b.wav"_s}
            << QStringList{u"done"_s, u"kept"_s} << both;
        QTest::newRow("there: cancelled")
            << u"there"_s << u"cancel"_s << QList<O>{} << QStringList{u"conflicts a.mp3 b.mp3 | "_s}
            << QStringList{u"queued"_s, u"queued"_s} << both;
        // Without the folder tree both sources lead to out/01.mp3. The first queued keeps the name
        // and the second becomes "01 (2).mp3", which sorts before "01.mp3".
        QTest::newRow("two sources, one MP3: distinct names")
            << u"flat"_s << u"replace"_s << QList<O>{} << QStringList{u"conflicts  | 01.mp3"_s}
            << QStringList{u"done"_s, u"done"_s} << QStringList{u"01 (2).mp3"_s, u"01.mp3"_s};
        // The first row in the queue gets the MP3, and the second is skipped instead of being
        // written under another name.
        QTest::newRow("two sources, one MP3: skip")
            << u"flat"_s << u"replace skip same"_s << QList<O>{}
            << QStringList{u"conflicts  | 01.mp3"_s} << QStringList{u"done"_s, u"skipped"_s}
            << QStringList{u"01.mp3"_s};
        QTest::newRow("the tree against a file queued alone")
            << u"tree and alone"_s << u"replace"_s << QList<O>{}
            << QStringList{u"conflicts  | 01.mp3"_s} << QStringList{u"done"_s, u"done"_s}
            << QStringList{u"01 (2).mp3"_s, u"01.mp3"_s};
        QTest::newRow("the tree kept: no conflict")
            << u"tree"_s << u"replace"_s << QList<O>{} << QStringList{}
            << QStringList{u"done"_s, u"done"_s} << QStringList{u"CD1/01.mp3"_s, u"CD2/01.mp3"_s};
        // Distinct names are answered here too, but without a target folder the second row is
        // skipped all the same.
        QTest::newRow("one MP3 beside, no target folder")
            << u"beside"_s << u"replace"_s << QList<O>{} << QStringList{u"conflicts  | a.mp3"_s}
            << QStringList{u"done"_s, u"skipped"_s} << QStringList{};
        // The answer is set to skip to show that it is not used: with the check off the files are
        // replaced unasked.
        QTest::newRow("check off: nothing asked")
            << u"there, check off"_s << u"skip"_s << QList<O>{} << QStringList{}
            << QStringList{u"done"_s, u"done"_s} << both;
        QTest::newRow("done already: not asked, not encoded")
            << u"there, newer"_s << u"replace"_s << QList<O>{} << QStringList{u"nothing to do"_s}
            << QStringList{u"kept"_s, u"kept"_s} << both;
    }
    void conflicts()
    {
        QFETCH(QString, setup);
        QFETCH(QString, answer);
        const QString out = path(u"out"_s);
        QVERIFY(QDir().mkpath(out));
        m_settings.outputFolder = out;
        // Writes known bytes, by which the end of the test tells a kept MP3 from one written anew.
        const auto put = [](const QString &file) {
            QDir().mkpath(QFileInfo(file).path());
            QFile f(file);
            return f.open(QIODevice::WriteOnly) && f.write("old") == 3;
        };
        if (setup.startsWith(u"there")) {
            queue(u"a.wav"_s);
            queue(u"b.wav"_s);
            QVERIFY(put(out + u"/a.mp3"_s) && put(out + u"/b.mp3"_s));
            if (setup.contains(u"newer")) {
                m_settings.skipEncoded = true;
                // A minute ahead, so the MP3s are clearly newer than the sources that were written
                // just before.
                const QDateTime later = QDateTime::currentDateTime().addSecs(60);
                for (const QString &mp3 : {u"/a.mp3"_s, u"/b.mp3"_s}) {
                    QFile f(out + mp3);
                    // Qt sets a file's time only while it is open. ReadWrite does not empty the
                    // file, so the old bytes stay for the last check.
                    QVERIFY(f.open(QIODevice::ReadWrite));
                    QVERIFY(f.setFileTime(later, QFileDevice::FileModificationTime));
                }
            }
            m_settings.askOverwrite = !setup.contains(u"check off");
        } else if (setup == u"beside") {
            m_settings.outputFolder.clear();
            queue(u"a.wav"_s);
            queue(u"a.aiff"_s);
        } else {
            // CD1/01.wav and CD2/01.wav, found below the folder searched.
            QueueRow *first = queue(setup == u"tree and alone" ? u"01.wav"_s : u"CD1/01.wav"_s);
            QueueRow *second = queue(u"CD2/01.wav"_s);
            // Keeping folders has an effect only through relativeFolder. In "tree and alone" both
            // rows leave it empty, so they still meet at out/01.mp3.
            m_settings.keepFolders = setup != u"flat";
            if (setup != u"tree and alone")
                first->data.relativeFolder = u"CD1/"_s;
            second->data.relativeFolder = setup == u"tree and alone" ? QString() : u"CD2/"_s;
        }
        using E = IBatchQuestions::Existing;
        // No value means the question was cancelled. Otherwise the first word gives the answer for
        // existing MP3s, and "skip same" after it switches the answer for shared names.
        m_questions.conflictAnswer =
            answer == u"cancel"
                ? std::nullopt
                : std::optional(IBatchQuestions::ConflictAnswer{
                      answer.startsWith(u"replace") ? E::ReplaceAll
                      : answer == u"skip"           ? E::SkipAll
                                                    : E::AskEach,
                      answer.contains(u"skip same") ? IBatchQuestions::SameMp3::Skip
                                                    : IBatchQuestions::SameMp3::DistinctNames});
        QFETCH(QList<IBatchQuestions::Overwrite>, eachAnswers);
        m_questions.overwriteAnswers = eachAnswers;
        e().encode();
        // One file runs at a time, so each round ends one. The guard keeps a batch that does not
        // end from hanging the test; the check after the loop reports it.
        for (int guard = 0; e().running() && guard < 10; ++guard)
            finish(0, 1000);
        QVERIFY(!e().running());
        QTEST(m_questions.asked, "asked");
        QStringList ends;
        for (int i = 0; i < m_queue->count(); ++i) {
            const QString &status = row(i)->status;
            // "Completed above" is a row whose existing MP3 was kept, while "Skipped" is one that
            // was left out. An unknown status goes in as it is, so a mismatch shows it.
            ends << (status.startsWith(u"Completed in") ? u"done"_s
                     : status == u"Completed above"     ? u"kept"_s
                     : status == u"Skipped"             ? u"skipped"_s
                     : status == u"Queued"              ? u"queued"_s
                                                        : status);
        }
        QTEST(ends, "ends");
        QStringList inTarget;
        QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            inTarget << QDir(out).relativeFilePath(it.next());
        // The directory iterator promises no order, so the names are sorted before they are
        // compared.
        inTarget.sort();
        QTEST(inTarget, "inTarget");
        // Replaced means written anew, kept means the old bytes.
        if (setup.startsWith(u"there"))
            for (int i = 0; i < 2; ++i) {
                QFile mp3(out + (i == 0 ? u"/a.mp3"_s : u"/b.mp3"_s));
                QVERIFY(mp3.open(QIODevice::ReadOnly));
                // The bytes must still be "old" exactly where the row is not done, which covers
                // the cancelled batch too.
                QCOMPARE(mp3.readAll() == "old", ends[i] != u"done");
            }
    }

    // What a batch did, as the front ends say it.
    void summary()
    {
        const QString out = path(u"out"_s);
        QVERIFY(QDir().mkpath(out));
        m_settings.outputFolder = out;
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        queue(u"c.wav"_s);
        QFile f(out + u"/b.mp3"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // b.mp3 already exists in the target, so b.wav is kept and counts as the one skipped;
        // c.wav is the next to run after a.wav.
        m_questions.conflictAnswer = IBatchQuestions::ConflictAnswer{
            IBatchQuestions::Existing::SkipAll, IBatchQuestions::SameMp3::DistinctNames};
        e().encode();
        finish(0, 2000);
        e().pause();
        m_ticks.advance(60000); // a pause does not count
        e().resume();
        finish(3, 1000);
        const BatchSummary &s = e().lastSummary();
        QCOMPARE(s.end, BatchSummary::End::Halted);
        QCOMPARE(s.encoded, 1);
        QCOMPARE(s.skipped, 1);
        QCOMPARE(s.failed, 1);
        // 2,000 ms for a.wav and 1,000 for c.wav. The failed file's time counts here, the minute
        // of pause does not.
        QCOMPARE(s.elapsedMs, 3000);
        QCOMPARE(s.targetFolder, out);
        QCOMPARE(s.openFolder, out);
    }

    void abort()
    {
        queue(u"a.wav"_s);
        e().encode();
        // The MP3 is there as soon as the file has started, so its absence after the abort shows
        // that it was removed.
        QVERIFY(QFile::exists(path(u"a.mp3"_s)));
        e().AbortEncoder();
        QCOMPARE(m_launcher->calls.last(), u"terminate"_s);
        QVERIFY(!QFile::exists(path(u"a.mp3"_s)));
        QVERIFY(!e().running());
        QVERIFY(!e().timer()->isActive());
        // Closing ends the encoder without reporting an end of the run, unlike stop(), which
        // reports Stopped.
        QVERIFY(m_runEnds.isEmpty());
    }
};

// Makes a QCoreApplication, which the turns of the event loop and the engine's timer need, but no
// window system.
QTEST_GUILESS_MAIN(BatchEngineTest)
#include "test_batchengine.moc"
