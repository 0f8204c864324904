/*
 * Drives whole batches through the window with a fake launcher, a fake clock and recorders for
 * notifications, questions and task-bar values, then compares what was recorded with the expected
 * texts. A test queues WAV files, clicks Encode, lets the MP3 grow, and moves time on with tick()
 * or finish(). No encoder process runs and no real time is waited for, so elapsed times in the
 * expected texts are exact sums of the milliseconds passed in. Background or minimized state has
 * to be set before the batch ends, as the notifications depend on it.
 */
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "wendrow/wendrow.h"
#include "widgets/panelstrip.h"
#include "windowfixture.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

using namespace fixtures;
using Answer = IPrompter::Answer;
using Note = FakeNotifier::Note;

// What the desktop hears of a batch: notifications while the window is in the
// background, and the batch's percentage on the task-bar entry.
class DesktopTest : public QObject, public WindowFixture
{
    Q_OBJECT

    // 44100 Hz 16-bit stereo at 128 kbit/s: 160,000 bytes of MP3 are half of it.
    void queue(const QString &name)
    {
        // 3,528,000 bytes at 176,400 bytes per second are 20 s of sound; at 16,000 bytes of MP3
        // per second the whole file comes to 320,000 bytes, which the expected percentages are
        // worked out from.
        const QString path = write(QDir(m_dir->path()), name, wave(3528000));
        w().ReportAddResults(w().QueueFile(path).flags);
    }
    // Appends to the output of the job that is running now, so after the first file has finished
    // the same call grows the second file's MP3. A QVERIFY that fails here returns from this
    // helper only; the test is marked failed but runs on.
    void grow(qint64 bytes)
    {
        QFile mp3(w().batch().job(0).CurrentOutputPath);
        QVERIFY(mp3.open(QIODevice::WriteOnly | QIODevice::Append));
        QVERIFY(mp3.write(QByteArray(bytes, 'x')) == bytes);
    }
    // Calls the progress step directly after moving the fake clock, so a test decides exactly when
    // the window looks at the MP3's size.
    void tick(quint32 ms)
    {
        f().ticks.advance(ms);
        w().ProgressTick();
    }
    // The clock has to move before the encoder ends, because the file's time is taken when the
    // window handles that end. With files still queued, the next encoder is started from here too,
    // so calling this repeatedly walks through a batch.
    void finish(quint32 ms, qint32 code = 0)
    {
        f().ticks.advance(ms);
        f().launcher().finish(code);
        QCoreApplication::processEvents(); // the ended encoder is looked at at once
    }
    void setBackground(bool background)
    {
        w().applicationStateChanged(background ? Qt::ApplicationInactive : Qt::ApplicationActive);
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    // The batch needs an encoder file at this path, though its content is never run: the fake
    // launcher stands in for the process. Pointing BladePath at a missing file ends a batch, which
    // hiddenWhenTheRunEnds makes use of.
    void init()
    {
        setUpWindow();
        const QString encoder = write(QDir(m_dir->path()), u"bin/bladeenc"_s, "#!/bin/sh\n");
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        w().BladePath->setText(encoder);
        w().OffSpace->setChecked(true);
    }
    void cleanup() { tearDownWindow(); }

    void batchDone_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<QList<Note>>("notes");
        QTest::newRow("three files, in the background")
            << 3 << true << false
            << QList<Note>{
                   {u"Batch done"_s, u"3 files encoded in 00:01:05\n3 files in 00:01:05"_s}};
        QTest::newRow("one file, in the background")
            << 1 << true << false
            << QList<Note>{{u"Batch done"_s, u"1 file encoded in 00:01:05\n1 file in 00:01:05"_s}};
        // The application counts as active here, so this row shows that being minimized is enough
        // by itself for the notification.
        QTest::newRow("minimized")
            << 1 << false << true
            << QList<Note>{{u"Batch done"_s, u"1 file encoded in 00:01:05\n1 file in 00:01:05"_s}};
        QTest::newRow("active") << 3 << false << false << QList<Note>{};
    }
    // The elapsed time as the panel shows it: 20 s, 40 s and 5 s make 00:01:05.
    void batchDone()
    {
        QFETCH(int, files);
        QFETCH(bool, background);
        QFETCH(bool, minimized);
        for (int i = 0; i < files; ++i)
            queue(u"f%1.wav"_s.arg(i));
        setBackground(background);
        w().AppMinimized = minimized ? 1 : 0;
        w().Encode->click();
        // A single file takes the whole 65 s, so both file counts end at the same 00:01:05.
        const QList<quint32> times =
            files == 1 ? QList<quint32>{65000} : QList<quint32>{20000, 40000, 5000};
        for (quint32 ms : times) {
            QVERIFY(f().notifier.notes.isEmpty()); // not before the batch has ended
            finish(ms);
        }
        QCOMPARE(w().AllBar3->text(1), u"00:01:05"_s);
        QTEST(f().notifier.notes, "notes");
        QVERIFY(f().prompter.asked.isEmpty());
    }

    // The count is of the rows the batch clock holds: the finished ones still
    // queued, those of an earlier Encode too, never those passed over.
    void batchDoneCountsTheFinishedRows()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        queue(u"c.wav"_s);
        // A row that already has a completed status is passed over by Encode, so only a and c are
        // encoded: 1 s + 2 s = 3 s.
        w().queueModel()->setStatus(row(1), u"Completed above"_s);
        setBackground(true);
        w().Encode->click();
        finish(1000);
        finish(2000);
        QCOMPARE(f().notifier.notes,
                 (QList<Note>{
                     {u"Batch done"_s, u"2 files encoded in 00:00:03\n2 files in 00:00:03"_s}}));
        queue(u"d.wav"_s);
        w().Encode->click();
        finish(4000);
        // The first line covers this Encode alone (d, 4 s), the second all finished rows still
        // queued: a, c and d, 1 + 2 + 4 = 7 s.
        QCOMPARE(f().notifier.notes.last(),
                 (Note{u"Batch done"_s, u"1 file encoded in 00:00:04\n3 files in 00:00:07"_s}));
    }

    void batchDoneComesLast_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("powerOffAllowed");
        QTest::addColumn<int>("powerOffs");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("visible");
        // The power-off waits for its countdown, which notifies after this.
        QTest::newRow("power off") << u"ShutDown"_s << true << 0 << 0 << true;
        QTest::newRow("power off refused") << u"ShutDown"_s << false << 0 << 0 << true;
        QTest::newRow("close") << u"CloseProg"_s << true << 0 << 0 << false;
    }
    // After all that the end of a batch does already, as it did before.
    void batchDoneComesLast()
    {
        QFETCH(QString, option);
        QFETCH(bool, powerOffAllowed);
        queue(u"a.wav"_s);
        // Without this the window would be invisible in every row, and the "close" row's expected
        // false would prove nothing.
        w().show();
        setBackground(true);
        w().findChild<QAbstractButton *>(option)->setChecked(true);
        f().powerOff.allow = powerOffAllowed;
        // Starting at -1 tells "no notification came" apart from a count of 0.
        int powerOffs = -1;
        qsizetype messages = -1;
        bool visible = false;
        // Takes a snapshot at the moment of notifying, since afterwards the order of closing,
        // powering off and notifying could no longer be seen.
        f().notifier.onNotify = [&] {
            powerOffs = f().powerOff.calls;
            messages = f().prompter.asked.size();
            visible = w().isVisible();
        };
        w().Encode->click();
        finish(2000);
        // The first note is looked at, not the only one, because the power-off countdown may add
        // its own.
        QCOMPARE(f().notifier.notes.first().summary, u"Batch done"_s);
        QTEST(powerOffs, "powerOffs");
        QTEST(int(messages), "messages");
        QTEST(visible, "visible");
    }

    void halt_data()
    {
        QTest::addColumn<bool>("background");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("errorLine");
        QTest::addColumn<QList<Note>>("notes");
        QTest::newRow("gave up, with a reason")
            << true << -1 << u"bladeenc: No 'data' chunk marker"_s
            << QList<Note>{{u"BladeEnc halts!"_s, u"a.wav\nbladeenc: No 'data' chunk marker"_s}};
        // The exit code gets a line of its own for 3 but not for -1, the code of an encoder that
        // gave up by itself.
        QTest::newRow("another code")
            << true << 3 << u"oops"_s
            << QList<Note>{{u"BladeEnc halts!"_s, u"a.wav\nExit code 3\noops"_s}};
        QTest::newRow("gave up, silent")
            << true << -1 << QString() << QList<Note>{{u"BladeEnc halts!"_s, u"a.wav"_s}};
        QTest::newRow("active") << false << -1 << u"oops"_s << QList<Note>{};
    }
    // The same texts as the message, sent before it: the message waits for the user.
    void halt()
    {
        QFETCH(bool, background);
        QFETCH(int, code);
        QFETCH(QString, errorLine);
        queue(u"a.wav"_s);
        setBackground(background);
        w().Encode->click();
        f().launcher().errorLine = errorLine;
        // Stays -1 if no message box is opened at all, which then fails the comparison below.
        qsizetype notesDuringMessage = -1;
        f().prompter.whileAsking = [this, &notesDuringMessage] {
            notesDuringMessage = f().notifier.notes.size();
        };
        finish(1000, code);
        QCOMPARE(questions().size(), 1);
        QTEST(f().notifier.notes, "notes");
        // An equal count means nothing was sent after the message opened; a note sent once the
        // user had answered would make the final count larger.
        QCOMPARE(notesDuringMessage, f().notifier.notes.size());
        QCOMPARE(row(0)->status, u"Queued"_s);
    }

    // Going on after failures: no message box; in the background each failure is
    // told as a halt is, and the batch's end counts the failed files.
    void goingOnAfterFailures_data()
    {
        QTest::addColumn<bool>("background");
        QTest::addColumn<QString>("outcomes"); // in start order: "f" fails, "." succeeds
        QTest::addColumn<QList<Note>>("notes");
        const Note halts{u"BladeEnc halts!"_s, u"a.wav\nExit code 3\noops"_s};
        const Note cHalts{u"BladeEnc halts!"_s, u"c.wav\nExit code 3\noops"_s};
        // The two times differ on purpose: the run took 3 s including the failed file, while the
        // finished rows alone add up to 2 s.
        QTest::newRow("one failed")
            << true << u"f.."_s
            << QList<Note>{halts,
                           {u"Batch done"_s,
                            u"2 files encoded, 1 failed in 00:00:03\n2 files in 00:00:02"_s}};
        QTest::newRow("two failed")
            << true << u"f.f"_s
            << QList<Note>{halts,
                           cHalts,
                           {u"Batch done"_s,
                            u"1 file encoded, 2 failed in 00:00:03\n1 file in 00:00:01"_s}};
        QTest::newRow("none failed")
            << true << u"..."_s
            << QList<Note>{
                   {u"Batch done"_s, u"3 files encoded in 00:00:03\n3 files in 00:00:03"_s}};
        QTest::newRow("active") << false << u"f.f"_s << QList<Note>{};
    }
    void goingOnAfterFailures()
    {
        QFETCH(bool, background);
        QFETCH(QString, outcomes);
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        queue(u"c.wav"_s);
        w().setFailurePolicy(FailurePolicy::GoOn);
        setBackground(background);
        w().Encode->click();
        // Set once for the whole batch; the files that succeed have this line as well, yet only a
        // non-zero exit code makes a failure.
        f().launcher().errorLine = u"oops"_s;
        for (const QChar outcome : outcomes)
            finish(1000, outcome == u'f' ? 3 : 0);
        QTEST(f().notifier.notes, "notes");
        QVERIFY(f().prompter.asked.isEmpty());
        // The last file can be a failure, as in "f.f", and the run must still end properly: Encode
        // usable again and the progress timer stopped.
        QVERIFY(w().Encode->isEnabled() && !w().Timer->isActive());
        // The message bar's account says it too.
        QCOMPARE(w().messageText().contains(u" failed"_s), outcomes.contains(u'f'));
    }

    // Up with the batch, told once per change, gone when the batch is done.
    void progressDuringABatch()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        w().Encode->click();
        QVERIFY(f().taskbar.sent.isEmpty());
        grow(160000);
        tick(1000); // a is half done: a quarter of the batch
        // Two more ticks with no growth: the value is unchanged, so nothing further is sent.
        tick(1000);
        tick(1000);
        QCOMPARE(f().taskbar.sent, QStringList{u"0.25"_s});
        finish(1000); // a done
        QCOMPARE(f().taskbar.sent, (QStringList{u"0.25"_s, u"0.5"_s}));
        tick(1000); // b has nothing yet: still half
        // 40,000 of 320,000 bytes are an eighth of b, a sixteenth of the batch: 0.5 + 0.0625 =
        // 0.5625, sent as 0.56. The next 120,000 bring b to half, so 0.75.
        grow(40000);
        tick(1000);
        grow(120000);
        tick(1000);
        finish(1000);
        // The full value is sent before the entry is hidden, so the end of a batch gives two
        // changes.
        QCOMPARE(f().taskbar.sent,
                 (QStringList{u"0.25"_s, u"0.5"_s, u"0.56"_s, u"0.75"_s, u"1"_s, u"hidden"_s}));
    }

    void hiddenWhenTheRunEnds_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("sent");
        const QStringList shownThenHidden{u"0.25"_s, u"hidden"_s};
        QTest::newRow("halt") << u"halt"_s << shownThenHidden;
        QTest::newRow("stop") << u"stop"_s << shownThenHidden;
        QTest::newRow("stop while paused") << u"stop paused"_s << shownThenHidden;
        QTest::newRow("close") << u"close"_s << shownThenHidden;
        // Answering No leaves the batch running, so the percentage stays up and no "hidden"
        // follows.
        QTest::newRow("stop answered No") << u"stop, No"_s << QStringList{u"0.25"_s};
        // The file that was running still finishes and brings the value to 0.5; the entry is
        // hidden when the next one cannot be started.
        QTest::newRow("encoder gone before the next file")
            << u"encoder gone"_s << QStringList{u"0.25"_s, u"0.5"_s, u"hidden"_s};
    }
    void hiddenWhenTheRunEnds()
    {
        QFETCH(QString, ending);
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        w().show();
        w().Encode->click();
        grow(160000);
        tick(1000);
        if (ending == u"halt") {
            finish(1000, -1);
        } else if (ending.startsWith(u"stop")) {
            if (ending == u"stop paused")
                w().Pause->click();
            // The answer has to be in place before the click, because Stop asks its question
            // within that click.
            f().prompter.answers = {ending == u"stop, No" ? Answer::No : Answer::Yes};
            w().Stop->click();
        } else if (ending == u"close") {
            f().prompter.answers = {Answer::Yes};
            QVERIFY(w().close());
        } else {
            w().BladePath->setText(m_dir->filePath(u"missing/bladeenc"_s));
            finish(1000);
        }
        QTEST(f().taskbar.sent, "sent");
        // A hidden entry is not hidden again.
        if (f().taskbar.sent.endsWith(u"hidden"_s)) {
            // Resetting the controls once more must send nothing new, so the list is compared with
            // the same expected column again.
            w().ResetRunControls();
            QTEST(f().taskbar.sent, "sent");
        }
    }
};

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
