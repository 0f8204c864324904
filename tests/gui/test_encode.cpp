#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "wendrow/wendrow.h"
#include "widgets/panelstrip.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace fixtures;
using Answer = IPrompter::Answer;

class EncodeTest : public QObject, public WindowFixture
{
    Q_OBJECT

    QString queue(const QString &name, qint64 size = 1411244)
    {
        const QString path = write(QDir(m_dir->path()), name, wave(size));
        w().ReportAddResults(w().QueueFile(path).flags);
        return path;
    }
    // The encoder writes its MP3 as it goes.
    void grow(qint64 bytes)
    {
        QFile mp3(w().batch().job(0).CurrentOutputPath);
        QVERIFY(mp3.open(QIODevice::WriteOnly | QIODevice::Append));
        QVERIFY(mp3.write(QByteArray(bytes, 'x')) == bytes);
    }
    void tick(quint32 ms)
    {
        f().ticks.advance(ms);
        w().ProgressTick();
    }
    bool running() const
    {
        return !m_window->Encode->isEnabled() && m_window->Stop->isEnabled() &&
               m_window->Pause->isEnabled() && m_window->Timer->isActive();
    }
    bool idle() const
    {
        return m_window->Encode->isEnabled() && !m_window->Encode->isChecked() &&
               !m_window->Stop->isEnabled() && !m_window->Pause->isEnabled() &&
               !m_window->Pause->isChecked() && !m_window->Timer->isActive();
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        setUpWindow();
        // The encoder only has to exist; the fake launcher runs it.
        const QString encoder = write(QDir(m_dir->path()), u"bin/bladeenc"_s, "#!/bin/sh\n");
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        w().BladePath->setText(encoder);
        w().OffSpace->setChecked(true); // the space checks have tests of their own
    }
    void cleanup() { tearDownWindow(); }

    void nothingToDo()
    {
        queue(u"a.wav"_s);
        w().queueModel()->setStatus(row(0), u"Completed in 00:00:01"_s);
        w().Encode->click();
        QCOMPARE(questions(), QStringList{u"Nothing to do!"_s});
        QCOMPARE(f().prompter.asked.first().title, u"Warning"_s);
        QCOMPARE(f().prompter.asked.first().icon, IPrompter::Icon::Warning);
        QVERIFY(idle());
        QVERIFY(f().launcher().starts.isEmpty());
    }

    // On four processors the drop-down offers Automatic and 1 to 4; with 2 chosen two
    // rows run, each with its own status, the run display on the first of them, and
    // a skip meanwhile leaves Stop and Pause to the one still running.
    void filesAtOnce()
    {
        const QString encoder = w().BladePath->text();
        m_window.reset();
        f().processors = 4;
        m_window = std::make_unique<TWendrow>(f().seams(), QStringList{});
        w().BladePath->setText(encoder);
        w().OffSpace->setChecked(true);
        QStringList entries;
        for (const QAction *entry : w().m_filesAtOnceMenu->actions())
            entries << entry->text();
        QCOMPARE(entries, (QStringList{u"Automatic"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        QCOMPARE(w().m_filesAtOnceButton->text(), u"Automatic"_s);
        w().m_filesAtOnceMenu->actions().at(2)->trigger();
        QCOMPARE(w().m_filesAtOnceButton->text(), u"2"_s);
        QVERIFY(w().m_filesAtOnceMenu->actions().at(2)->isChecked());

        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        queue(u"c.wav"_s);
        QVERIFY(QFile(m_dir->filePath(u"c.mp3"_s)).open(QIODevice::WriteOnly));
        f().prompter.answers = {IPrompter::Answer::No}; // c.wav's MP3 is kept
        w().Encode->click();
        // One start a turn of the event loop: the second comes with the next turn.
        QCOMPARE(w().batch().activeJobs(), 1);
        QTRY_COMPARE(w().batch().activeJobs(), 2);
        QCOMPARE(f().launchers.count(), 2); // of this window
        QVERIFY(running());
        QCOMPARE(w().AllBar1->text(0), u"001"_s);
        f().launchers[0].finish(0);
        QCoreApplication::processEvents();
        QCOMPARE(row(2)->status, u"Completed above"_s);
        QCOMPARE(row(1)->status, u"Preparing..."_s);
        QVERIFY(running()); // b.wav still runs
        f().launchers[1].finish(0);
        QCoreApplication::processEvents();
        QVERIFY(idle());
    }

    void picksTheFirstQueuedRowAndRunsIt()
    {
        queue(u"done.wav"_s);
        const QString path = queue(u"Take 1.wav"_s);
        queue(u"later.wav"_s);
        w().queueModel()->setStatus(row(0), u"Skipped"_s);
        row(1)->data.Checksums = true;
        row(1)->data.OriginalBit = true;
        w().queueModel()->setCut(row(1), true);
        w().Encode->click();
        QVERIFY(running());
        QCOMPARE(f().launcher().starts.size(), 1);
        QCOMPARE(f().launcher().starts.first().program, w().BladePath->text());
        QCOMPARE(f().launcher().starts.first().arguments,
                 (QStringList{u"-QUIT"_s, u"-CRC"_s, u"-ORIGINAL"_s, u"-128"_s, u"-PRIO=Lower"_s,
                              path}));
        QCOMPARE(row(1)->status, u"Preparing..."_s);
        QVERIFY(!row(1)->cut);
        QCOMPARE(row(1)->data.Busy, quint8(1));
        QCOMPARE(w().batch().job(0).CurrentOutputPath, m_dir->filePath(u"Take 1.mp3"_s));
        QVERIFY(QFile::exists(w().batch().job(0).CurrentOutputPath));
        QCOMPARE(QFileInfo(w().batch().job(0).CurrentOutputPath).size(), 0);
        QCOMPARE(row(2)->status, u"Queued"_s);
        QCOMPARE(w().AllBar1->text(0), u"002"_s); // before any tick
    }

    // 44100 Hz 16-bit stereo at 128 kbit/s: 160,000 bytes of MP3 stand for
    // 1,764,000 source bytes, half of a 3,528,000-byte file.
    void runningTick()
    {
        queue(u"a.wav"_s, 3528000);
        w().AppActive = 1;
        w().Encode->click();
        grow(160000);
        tick(5000);
        const TFileData &d = row(0)->data;
        QCOMPARE(d.EncodedBytes, qint64(1764000));
        QCOMPARE(row(0)->status, u"50% completed"_s);
        QCOMPARE(row(0)->picture, int(PictureEncoding2));
        QCOMPARE(w().AllBar1->text(0), u"001"_s);
        QCOMPARE(w().AllBar3->text(1), u"00:00:05"_s);
        QCOMPARE(w().AllBar3->text(4), u"50%"_s);
        QCOMPARE(w().Completed->value(), 50);
        // 5 s spent for half: 5 s to go; 8 s of play time left in 5 s.
        QCOMPARE(w().AllBar2->text(0), u"00:00:05"_s);
        QCOMPARE(w().AllBar2->text(2), u"1.60x"_s);
        QCOMPARE(w().batch().BatchEncodedBytes, 1764000.0L);
        // Active and not minimized: the title stays.
        w().AppActive = 1;
        tick(1000);
        QCOMPARE(w().windowTitle(), u"Wendrow 2.92"_s);
        w().AppActive = 0;
        tick(1000);
        QCOMPARE(w().windowTitle(), u"50% -=- Wendrow"_s);
        // A file dropped meanwhile: the totals still hold what was encoded.
        queue(u"b.wav"_s, 3528000);
        QCOMPARE(w().batch().BatchEncodedBytes, 1764000.0L);
        QCOMPARE(w().batch().BatchSourceBytes, 2 * 3528000.0L);
    }

    // The batch's bar shows a completion, or a sample, with the window's next paint:
    // a paint of its own at once would hold the next file back.
    void barPaintsWithTheWindow_data()
    {
        QTest::addColumn<bool>("completion"); // or a running sample
        QTest::newRow("completion") << true;
        QTest::newRow("sample") << false;
    }
    void barPaintsWithTheWindow()
    {
        QFETCH(bool, completion);
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        queue(u"a.wav"_s, 3528000);
        queue(u"b.wav"_s, 3528000);
        w().Encode->click();
        QTest::qWait(20); // the click's paints
        struct PaintCount : QObject
        {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                count += event->type() == QEvent::Paint;
                return false;
            }
        } paints;
        w().Completed->installEventFilter(&paints);
        int paintsAtOnce = -1;
        const auto seen = [&] { paintsAtOnce = paints.count; };
        connect(&w().batch(), &BatchEngine::batchSampled, this, seen);
        connect(&w().batch(), &BatchEngine::runSampled, this, seen);
        if (completion) {
            f().launcher().finish(0);
            QCoreApplication::processEvents();
        } else {
            grow(88200);
            tick(1000);
        }
        QCOMPARE(w().Completed->value() > 0, true); // moved by what came
        if (completion)
            QCOMPARE(w().Completed->value(), 50);
        QCOMPARE(paintsAtOnce, 0);
        QTRY_VERIFY(paints.count > 0);
        w().Completed->removeEventFilter(&paints);
    }

    // Each tick measures the chosen drive again.
    void runningTickShowsTheFreeSpace()
    {
        queue(u"a.wav"_s, 3528000);
        w().Encode->click();
        f().volumes.setFree(u"/"_s, quint64(7) * 1024 * 1024);
        f().volumes.mounts << u"/mnt/hung-share"_s << u"/media/usb"_s;
        f().volumes.queried.clear();
        f().volumes.mountTableReads = 0;
        tick(1000);
        QCOMPARE(w().TotalBar->text(1), u"7mb"_s);
        // Only the chosen root is asked, never the other mounts, and the mount table
        // is not read again every second.
        QCOMPARE(f().volumes.queried, QStringList{u"/"_s});
        QCOMPARE(f().volumes.mountTableReads, 0);
        f().volumes.spaces.clear();
        tick(1000);
        QCOMPARE(w().TotalBar->text(1), u"Unknown"_s);
    }

    // Short files end before a progress tick: their completion is the sample that
    // moves the batch clock, so the next batch neither starts at a stale tick nor
    // shows nothing.
    void batchClockOfShortFiles()
    {
        queue(u"a.wav"_s, 3528000);
        queue(u"b.wav"_s, 3528000);
        f().ticks.value = 500000000; // a desktop that has run for days
        w().Encode->click();
        f().ticks.advance(400);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QCOMPARE(w().AllBar3->text(4), u"50%"_s);
        QCOMPARE(w().Completed->value(), 50);
        f().ticks.advance(700);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QVERIFY(idle());
        QCOMPARE(w().AllBar3->text(1), u"00:00:01"_s);
        QCOMPARE(tickDifference(w().batch().BatchLastTick, w().batch().BatchStartTick), 1100);

        // An hour later a new batch goes on from 1.1 s, the idle hour left out.
        queue(u"c.wav"_s, 3528000);
        f().ticks.advance(3600000);
        w().Encode->click();
        grow(80000);
        tick(2000);
        QCOMPARE(w().AllBar3->text(1), u"00:00:03"_s);
        QCOMPARE(tickDifference(w().batch().BatchLastTick, w().batch().BatchStartTick), 3100);
        QVERIFY(!w().AllBar2->text(0).contains(u'-'));
    }

    // What a screen reader is told when a status changes: the running row's status
    // cell with its new text, and nothing for other rows or an idle queue.
    void runningStatusIsAnnounced()
    {
        queue(u"a.wav"_s, 3528000);
        queue(u"b.wav"_s, 3528000);
        const QModelIndex a = w().queueModel()->index(0, QueueModel::StatusColumn);
        const QModelIndex b = w().queueModel()->index(1, QueueModel::StatusColumn);
        QVERIFY(!w().runningStatusCell(a, a));
        w().Encode->click();
        grow(160000);
        tick(5000);
        QAccessibleInterface *cell = w().runningStatusCell(a, a);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), u"50% completed"_s);
        QVERIFY(!w().runningStatusCell(b, b));
        const QModelIndex name = w().queueModel()->index(0, QueueModel::NameColumn);
        QVERIFY(!w().runningStatusCell(name, name));
        QVERIFY(w().runningStatusCell(name, b)); // a change across both rows
    }

    // The started file's row comes into view, unless the user has just scrolled.
    void startedRowComesIntoView()
    {
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        for (int i = 0; i < 60; ++i)
            queue(u"f%1.wav"_s.arg(i, 2, 10, QChar(u'0')), 1000);
        for (int i = 0; i < 50; ++i)
            w().queueModel()->setStatus(row(i), u"Completed in 00:00:01"_s);
        const auto inView = [this](int r) {
            return w().Queue->viewport()->rect().contains(
                w().Queue->visualRect(w().queueModel()->index(r, 0)));
        };
        QVERIFY(!inView(50));
        w().Encode->click();
        QVERIFY(inView(50));

        // The user scrolls back to the top, with the wheel.
        QWheelEvent wheel(QPointF(20, 20), w().Queue->viewport()->mapToGlobal(QPointF(20, 20)), {},
                          QPoint(0, 120 * 40), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        for (int i = 0; i < 6; ++i)
            QCoreApplication::sendEvent(w().Queue->viewport(), &wheel);
        QVERIFY(inView(0));
        f().ticks.advance(4000);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QCOMPARE(row(51)->status, u"Preparing..."_s);
        QVERIFY(inView(0) && !inView(51));
        f().ticks.advance(1500); // the respite is over
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QCOMPARE(row(52)->status, u"Preparing..."_s);
        QVERIFY(inView(52));
    }

    // The encoder's padding takes the batch past 100 %: the panel says so, the bar
    // stays full.
    void batchBarStaysFull()
    {
        queue(u"a.wav"_s, 3528000);
        w().Encode->click();
        grow(400000); // 125 % of what 3,528,000 bytes give
        tick(1000);
        QCOMPARE(w().AllBar3->text(4), u"125%"_s);
        QCOMPARE(w().Completed->value(), 100);
    }

    // A halt while paused shows the elapsed time again and leaves no blink behind.
    void haltWhilePaused()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        w().Encode->click();
        tick(3000);
        w().Pause->click();
        tick(1000);
        QCOMPARE(w().AllBar3->text(1), QString());
        f().launcher().finish(-1);
        QCoreApplication::processEvents();
        QVERIFY(idle());
        QCOMPARE(w().AllBar3->text(1), u"00:00:03"_s);
        w().Encode->click();
        tick(2000);
        w().Pause->click();
        tick(1000);
        tick(1000);
        // The halted file's 3 s left the clock; no stale text comes back.
        QCOMPARE(w().AllBar3->text(1), u"00:00:02"_s);
    }

    // The MP3 path must never lead to the source, nor be anything but a file: the
    // row is skipped with a message, the source untouched, and nothing blocks.
    void unsafeMp3Paths_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString over =
            u"The MP3 of a.wav would be written over the file itself:\r%1\rleads to it. The file is skipped."_s;
        const QString odd =
            u"The MP3 of a.wav cannot be written:\r%1\ris not a regular file. The file is skipped."_s;
        QTest::newRow("symbolic link to the source") << u"symlink"_s << over;
        QTest::newRow("hard link to the source") << u"hardlink"_s << over;
        QTest::newRow("named pipe") << u"fifo"_s << odd;
        QTest::newRow("folder") << u"folder"_s << odd;
        QTest::newRow("dangling link") << u"dangling"_s << odd;
    }
    void unsafeMp3Paths()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString source = queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        QFile original(source);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();
        const QString mp3 = m_dir->filePath(u"a.mp3"_s);
        const QByteArray mp3Name = QFile::encodeName(mp3);
        if (kind == u"symlink")
            QVERIFY(QFile::link(source, mp3));
        else if (kind == u"hardlink")
            QCOMPARE(::link(QFile::encodeName(source).constData(), mp3Name.constData()), 0);
        else if (kind == u"fifo")
            QCOMPARE(::mkfifo(mp3Name.constData(), 0600), 0);
        else if (kind == u"folder")
            QVERIFY(QDir(m_dir->path()).mkdir(u"a.mp3"_s));
        else
            QVERIFY(QFile::link(m_dir->filePath(u"nowhere/x"_s), mp3));
        w().OffOverWrite->setChecked(true);
        w().Encode->click();
        QCOMPARE(questions(), QStringList{message.arg(mp3)});
        QCOMPARE(row(0)->status, u"Skipped"_s);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), bytes);
        // The next file runs.
        QCOMPARE(f().launcher().starts.size(), 1);
        QCOMPARE(f().launcher().starts.first().arguments.last(), m_dir->filePath(u"b.wav"_s));
        QVERIFY(!QFileInfo::exists(m_dir->filePath(u"nowhere/x"_s)));
    }

    void completesAndRunsTheNext()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        w().Encode->click();
        f().ticks.advance(2500);
        f().launcher().finish(0);
        QCoreApplication::processEvents(); // the ended encoder is looked at at once
        QCOMPARE(row(0)->status, u"Completed in 00:00:02"_s);
        QCOMPARE(row(0)->picture, int(PictureFinished));
        QCOMPARE(row(0)->data.Done, quint8(1));
        QCOMPARE(row(0)->data.Busy, quint8(1));
        QCOMPARE(row(0)->data.Seconds, 2);
        QCOMPARE(row(1)->status, u"Preparing..."_s);
        QCOMPARE(f().launcher().starts.size(), 2);
        QVERIFY(running());

        f().ticks.advance(3600);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QCOMPARE(row(1)->status, u"Completed in 00:00:04"_s);
        QVERIFY(idle());
        QVERIFY(f().prompter.asked.isEmpty());
        QCOMPARE(f().powerOff.calls, 0);
    }

    void exitCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("errorLine");
        QTest::addColumn<QString>("message");
        QTest::newRow("gave up, with a reason")
            << -1 << u"bladeenc: No 'data' chunk marker"_s
            << u"BladeEnc halts!\ra.wav\rbladeenc: No 'data' chunk marker"_s;
        QTest::newRow("gave up, silent") << -1 << QString() << u"BladeEnc halts!\ra.wav"_s;
        // Any other code would otherwise hold the batch at its last percentage.
        QTest::newRow("another code")
            << 3 << u"oops"_s << u"BladeEnc halts!\ra.wav\rExit code 3\roops"_s;
    }
    void exitCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, errorLine);
        queue(u"a.wav"_s);
        w().Encode->click();
        grow(16000);
        tick(1000);
        f().launcher().status = {IEncoderLauncher::State::Unknown, 0};
        tick(1000);
        QVERIFY(running());
        QVERIFY(f().prompter.asked.isEmpty());

        f().launcher().status = {IEncoderLauncher::State::Exited, code};
        f().launcher().errorLine = errorLine;
        f().prompter.whileAsking = [this] {
            // The row is no longer busy when the message shows.
            QCOMPARE(row(0)->data.Busy, quint8(0));
            QVERIFY(idle());
        };
        const quint32 batchStart = w().batch().BatchStartTick;
        tick(1000);
        QTEST(questions().value(0), "message");
        QCOMPARE(questions().size(), 1);
        QCOMPARE(f().prompter.asked.first().title, u"Error!"_s);
        QCOMPARE(row(0)->status, u"Queued"_s);
        // Marked with the message's lines until it starts again.
        QCOMPARE(row(0)->picture, int(PictureFailed));
        QCOMPARE(row(0)->statusNote, questions().value(0).replace(u'\r', u'\n'));
        QCOMPARE(row(0)->data.Busy, quint8(0));
        QVERIFY(idle());
        // The abandoned file's time up to its last sample leaves the batch clock.
        QCOMPARE(w().batch().BatchStartTick - batchStart,
                 1000u); // the unknown state took no sample
        // The partial MP3 is gone, so the next run asks nothing about it.
        QVERIFY(!QFile::exists(w().batch().job(0).CurrentOutputPath));
        f().prompter.whileAsking = nullptr;
        w().Encode->click();
        QCOMPARE(questions().size(), 1);
        QVERIFY(running());
        QCOMPARE(row(0)->picture, int(PictureWaiting));
        QCOMPARE(row(0)->statusNote, QString());
    }

    // "Go on with the next file", chosen as a screen reader chooses it: no message
    // holds the batch, the failed row is marked and passed over, the rest encoded.
    void goOnWithTheNextFile()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        QAccessibleInterface *choice =
            QAccessible::queryAccessibleInterface(w().m_goOnAfterFailure);
        QCOMPARE(choice->role(), QAccessible::RadioButton);
        QCOMPARE(choice->text(QAccessible::Name), u"Go on with the next file"_s);
        QCOMPARE(choice->parent()->text(QAccessible::Name), u"When a file fails"_s);
        QVERIFY(!choice->state().checked);
        choice->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(choice->state().checked);
        QVERIFY(!w().m_stopOnFailure->isChecked());

        w().Encode->click();
        grow(16000);
        tick(1000);
        f().launcher().errorLine = u"bladeenc: No 'data' chunk marker"_s;
        f().ticks.advance(1000);
        f().launcher().finish(-1);
        QCoreApplication::processEvents();
        QVERIFY(f().prompter.asked.isEmpty());
        QVERIFY(running());
        QCOMPARE(row(1)->status, u"Preparing..."_s);
        QCOMPARE(f().launcher().starts.size(), 2);
        const QString why = u"BladeEnc halts!\na.wav\nbladeenc: No 'data' chunk marker"_s;
        const auto failedRow = [&] {
            const QueueModel &q = *w().queueModel();
            QCOMPARE(row(0)->status, u"Queued"_s);
            QCOMPARE(row(0)->picture, int(PictureFailed));
            const QModelIndex status = q.index(0, QueueModel::StatusColumn);
            QCOMPARE(status.data(Qt::ToolTipRole).toString(), u"Queued\n"_s + why);
            QCOMPARE(status.data(Qt::AccessibleDescriptionRole).toString(), why);
            QCOMPARE(q.index(0, QueueModel::NameColumn).data(Qt::AccessibleDescriptionRole),
                     QVariant(u"Failed"_s));
        };
        failedRow();
        f().launcher().errorLine.clear();
        f().ticks.advance(1000);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QVERIFY(idle());
        QVERIFY(f().prompter.asked.isEmpty());
        QCOMPARE(row(1)->status, u"Completed in 00:00:01"_s);
        failedRow(); // kept after the batch
    }

    // While Pause is down the running row reads "Paused"; its percentage comes back
    // with the resume.
    void pausedRowReadsPaused()
    {
        queue(u"a.wav"_s, 3528000);
        w().Encode->click();
        grow(160000);
        tick(1000);
        QCOMPARE(row(0)->status, u"50% completed"_s);
        w().Pause->click();
        QCOMPARE(row(0)->status, u"Paused"_s);
        tick(1000);
        tick(1000);
        QCOMPARE(row(0)->status, u"Paused"_s);
        QCOMPARE(w().queueModel()->index(0, QueueModel::StatusColumn).data().toString(),
                 u"Paused"_s);
        w().Pause->click();
        QCOMPARE(row(0)->status, u"50% completed"_s);
    }

    void encoderAndSourceChecks()
    {
        const QString path = queue(u"a.wav"_s);
        w().BladePath->setText(m_dir->filePath(u"missing/bladeenc"_s));
        w().Encode->click();
        QCOMPARE(questions(), QStringList{u"BladeEnc not found. Check his path!"_s});
        QCOMPARE(row(0)->status, u"Queued"_s);
        QVERIFY(idle());

        w().BladePath->setText(m_dir->filePath(u"bin/bladeenc"_s));
        QVERIFY(QFile::remove(path));
        w().Encode->click();
        QCOMPARE(questions().last(),
                 u"Input file not found.\r\rHandle for this situation\ris still not "
                 u"completed.\rRemove this file from queue."_s);
        QCOMPARE(row(0)->status, u"Queued"_s);
        QVERIFY(idle());
        QVERIFY(f().launcher().starts.isEmpty());
    }

    void failedStart()
    {
        queue(u"a.wav"_s);
        f().launcher().startSucceeds = false;
        w().Encode->click();
        QCOMPARE(questions(), QStringList{u"Fatal error!"_s});
        QCOMPARE(row(0)->status, u"Queued"_s);
        QVERIFY(idle());
        QVERIFY(QFile::exists(m_dir->filePath(u"a.mp3"_s)));
        // The empty MP3 it left makes the next try ask.
        f().launcher().startSucceeds = true;
        f().prompter.answers = {Answer::Yes};
        w().Encode->click();
        QCOMPARE(questions().last(), u"File a.wav is already compressed.\rOverwrite?"_s);
        QVERIFY(running());
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<bool>("inTarget"); // the MP3 sits in the target folder, not beside
        QTest::newRow("beside the source") << false;
        QTest::newRow("in the target folder") << true;
    }
    void overwriteQuestion()
    {
        QFETCH(bool, inTarget);
        queue(u"a.wav"_s, 3528000);
        queue(u"b.wav"_s);
        const QString out = m_dir->filePath(u"out"_s);
        QVERIFY(QDir().mkpath(out));
        if (inTarget)
            w().OutputFolder->setText(out);
        write(QDir(inTarget ? out : m_dir->path()), u"a.mp3"_s, "old");
        if (!inTarget) // without a target folder only the MP3 beside the source counts
            write(QDir(out), u"b.mp3"_s, "elsewhere, not asked");

        f().prompter.answers = {Answer::No};
        w().Encode->click();
        QCOMPARE(questions(), QStringList{u"File a.wav is already compressed.\rOverwrite?"_s});
        QCOMPARE(f().prompter.asked.first().title, u"Warning!"_s);
        QCOMPARE(row(0)->status, u"Completed above"_s);
        QCOMPARE(row(0)->data.EncodedBytes, qint64(3528000));
        QCOMPARE(w().batch().BatchEncodedBytes, 3528000.0L);
        QCOMPARE(row(1)->status, u"Preparing..."_s); // the next row, unasked
        QVERIFY(running());
    }

    void overwriteCheckOff()
    {
        queue(u"a.wav"_s);
        write(QDir(m_dir->path()), u"a.mp3"_s, "old");
        w().OffOverWrite->setChecked(true);
        w().Encode->click();
        QVERIFY(f().prompter.asked.isEmpty());
        QVERIFY(running());
    }

    void skipLoopEndsWithNothingToDo()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        write(QDir(m_dir->path()), u"a.mp3"_s, "old");
        write(QDir(m_dir->path()), u"b.mp3"_s, "old");
        f().prompter.answers = {Answer::No, Answer::No};
        w().Encode->click();
        QCOMPARE(questions(), (QStringList{u"File a.wav is already compressed.\rOverwrite?"_s,
                                           u"File b.wav is already compressed.\rOverwrite?"_s,
                                           u"Nothing to do!"_s}));
        QVERIFY(idle());
    }

    void spaceQuestions_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("status");
        QTest::newRow("source drive: skip") << QList<Answer>{Answer::Yes} << 1 << u"Skipped"_s;
        QTest::newRow("source No, target skip")
            << QList<Answer>{Answer::No, Answer::Yes} << 2 << u"Skipped"_s;
        QTest::newRow("both No") << QList<Answer>{Answer::No, Answer::No} << 2 << u"Preparing..."_s;
    }
    void spaceQuestions()
    {
        QFETCH(QList<Answer>, answers);
        queue(u"a.wav"_s);
        w().OffSpace->setChecked(false);
        w().OutputFolder->setText(m_dir->path());
        // 1.2 × the expected MP3 reaches the free space on the one disk there is.
        f().volumes.setFree(u"/"_s, quint64(row(0)->data.ExpectedBytes) * 6 / 5);
        f().prompter.answers = answers;
        w().Encode->click();
        QTEST(int(f().prompter.asked.size()) -
                  (answers.size() == 1 || answers.last() == Answer::Yes ? 1 : 0),
              "asked");
        QCOMPARE(questions().first(),
                 u"Probably there are not enough free space for encoding file\ra.wav\rSkip this "
                 u"file?"_s);
        if (answers.size() == 2)
            QCOMPARE(questions().at(1), u"Probably there are not enough free space in target "
                                        u"folder for file\ra.wav\rSkip this file?"_s);
        QTEST(row(0)->status, "status");
    }

    void enoughSpaceAsksNothing()
    {
        queue(u"a.wav"_s);
        w().OffSpace->setChecked(false);
        w().Encode->click();
        QVERIFY(f().prompter.asked.isEmpty());
        QVERIFY(running());
    }

    // A 30-second pause counts in neither the file's time nor the batch's.
    void pauseIsLeftOut()
    {
        queue(u"a.wav"_s);
        w().Encode->click();
        tick(10000);
        QCOMPARE(w().AllBar3->text(1), u"00:00:10"_s);
        w().Pause->click();
        QCOMPARE(f().launcher().calls.last(), u"suspend"_s);
        tick(1000);
        QCOMPARE(w().AllBar3->text(1), QString()); // blinks
        tick(1000);
        QCOMPARE(w().AllBar3->text(1), u"00:00:10"_s);
        f().ticks.advance(28000);
        w().Pause->click();
        QCOMPARE(f().launcher().calls.last(), u"resume"_s);
        QCOMPARE(w().batch().PauseTick, 30000u);
        tick(5000);
        QCOMPARE(w().AllBar3->text(1), u"00:00:15"_s);
        f().ticks.advance(1000);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QCOMPARE(row(0)->status, u"Completed in 00:00:16"_s);
    }

    // A file that ends behind a pressed Pause: timed up to the pause, and the next
    // one starts only when Pause comes up, with a time that counts from there.
    void fileEndsWhilePaused()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        w().Encode->click();
        tick(10000);
        w().Pause->click();
        f().ticks.advance(30000);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QCOMPARE(row(0)->status, u"Completed in 00:00:10"_s);
        QCOMPARE(row(1)->status, u"Queued"_s);
        QCOMPARE(f().launcher().starts.size(), 1);
        QVERIFY(w().Pause->isChecked() && w().Pause->isEnabled() && w().Stop->isEnabled());
        f().ticks.advance(5000);
        w().Pause->click();
        QCOMPARE(f().launcher().calls.last(), u"start"_s);
        QCOMPARE(row(1)->status, u"Preparing..."_s);
        QVERIFY(running());
        grow(80000);
        tick(2000);
        QCOMPARE(w().AllBar3->text(1), u"00:00:12"_s);
        QVERIFY(!w().AllBar2->text(0).contains(u'-'));
        f().ticks.advance(1000);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QCOMPARE(row(1)->status, u"Completed in 00:00:03"_s);
        QVERIFY(idle());
    }

    void stopAnsweredNo_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("running") << false;
        QTest::newRow("paused") << true;
    }
    void stopAnsweredNo()
    {
        QFETCH(bool, paused);
        queue(u"a.wav"_s);
        w().Encode->click();
        if (paused)
            w().Pause->click();
        f().prompter.answers = {Answer::No};
        w().Stop->click();
        QCOMPARE(questions(),
                 QStringList{u"Task is not completed.\rAre you sure to lose changes?"_s});
        QCOMPARE(f().prompter.asked.first().icon, IPrompter::Icon::Question);
        QVERIFY(w().Encode->isChecked() && !w().Stop->isChecked());
        QCOMPARE(w().Pause->isChecked(), paused);
        QVERIFY(!f().launcher().calls.contains(u"terminate"_s));
        // Held while the question is open, and going on after a No unless paused.
        QCOMPARE(f().launcher().calls, paused
                                           ? (QStringList{u"start"_s, u"suspend"_s})
                                           : (QStringList{u"start"_s, u"suspend"_s, u"resume"_s}));
        QVERIFY(w().Timer->isActive());
    }

    // The encoder ends while the Stop question is open: nothing moves under the
    // question, and the answer decides.
    void ticksWaitForTheAnswer()
    {
        queue(u"a.wav"_s);
        queue(u"b.wav"_s);
        w().Encode->click();
        f().prompter.whileAsking = [this] {
            f().launcher().finish(0);
            QCoreApplication::processEvents();
            w().ProgressTick();
        };
        f().prompter.answers = {Answer::No};
        w().Stop->click();
        f().prompter.whileAsking = nullptr;
        QCOMPARE(row(0)->status, u"Preparing..."_s);
        QCOMPARE(f().launcher().starts.size(), 1);
        tick(1000); // the next tick after the answer completes the file
        QVERIFY(row(0)->status.startsWith(u"Completed in "_s));
        QCOMPARE(row(1)->status, u"Preparing..."_s);
    }

    void stopAnsweredYes()
    {
        queue(u"a.wav"_s);
        w().Encode->click();
        tick(4000);
        w().Pause->click();
        tick(1000); // the elapsed time blinks off
        f().ticks.advance(20000);
        f().prompter.answers = {Answer::Yes};
        const quint32 batchStart = w().batch().BatchStartTick;
        w().Stop->click();
        QCOMPARE(f().launcher().calls.last(), u"terminate"_s);
        QVERIFY(idle());
        QCOMPARE(row(0)->status, u"Queued"_s);
        QCOMPARE(row(0)->data.Busy, quint8(0));
        QCOMPARE(w().AllBar3->text(1), u"00:00:04"_s);
        // Only the file's time up to its last sample leaves the clock, not the pause.
        QCOMPARE(w().batch().BatchStartTick - batchStart, 4000u);
        // Encode starts the same row again; its partial MP3 is gone, so nothing is asked.
        QVERIFY(!QFile::exists(w().batch().job(0).CurrentOutputPath));
        w().Encode->click();
        QCOMPARE(questions().size(), 1);
        QCOMPARE(f().launcher().starts.size(), 2);
    }

    // Stopped before its first sample, a file has taken no time of the batch, even
    // when the last sample was of a file done an hour before.
    void stopBeforeTheFirstSample()
    {
        queue(u"a.wav"_s);
        w().Encode->click();
        tick(2000);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QVERIFY(idle());
        queue(u"b.wav"_s);
        f().ticks.advance(3600000);
        w().Encode->click();
        const quint32 batchStart = w().batch().BatchStartTick;
        f().prompter.answers = {Answer::Yes};
        w().Stop->click();
        QVERIFY(idle());
        QCOMPARE(w().batch().BatchStartTick, batchStart);
    }

    // After a batch the focus is where it was, never left on Bye.
    void focusComesBack_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("Encode, pressed with Space") << u"Encode"_s;
        QTest::newRow("the queue") << u"Queue"_s;
    }
    void focusComesBack()
    {
        QFETCH(QString, focused);
        queue(u"a.wav"_s);
        w().show();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        QWidget *before = w().findChild<QWidget *>(focused);
        before->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), before);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        if (focused == u"Queue")
            w().Encode->click();
        QVERIFY(running());
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QVERIFY(idle());
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void closeDuringBatch()
    {
        queue(u"a.wav"_s);
        w().show();
        w().Encode->click();
        f().prompter.answers = {Answer::No};
        QVERIFY(!w().close());
        QVERIFY(running());
        QVERIFY(!f().launcher().calls.contains(u"terminate"_s));
        f().prompter.answers = {Answer::Yes};
        QVERIFY(w().close());
        QCOMPARE(f().launcher().calls.last(), u"terminate"_s);
        QVERIFY(!w().Timer->isActive());
    }

    void movesIntoTargetFolder_data()
    {
        QTest::addColumn<QString>("target"); // relative to the temporary folder, or absolute
        QTest::newRow("same file system") << u"out"_s;
        QTest::newRow("other file system") << u"/dev/shm"_s;
        QTest::newRow("the source folder") << u"."_s;
    }
    void movesIntoTargetFolder()
    {
        QFETCH(QString, target);
        QString folder = target.startsWith(u'/') ? target : m_dir->filePath(target);
        std::unique_ptr<QTemporaryDir> shm;
        if (target.startsWith(u'/')) {
            if (!QFileInfo(target).isWritable())
                QSKIP("no second file system to move across");
            shm = std::make_unique<QTemporaryDir>(target + u"/wendrow-test-XXXXXX"_s);
            folder = shm->path();
        }
        QVERIFY(QDir().mkpath(folder));
        write(QDir(folder), u"a.mp3"_s, "an older one, replaced");
        queue(u"a.wav"_s);
        w().OutputFolder->setText(folder);
        w().OffOverWrite->setChecked(true);
        w().Encode->click();
        grow(1234);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QVERIFY(row(0)->status.startsWith(u"Completed in "_s));
        const QString moved = QDir(folder).filePath(u"a.mp3"_s);
        QCOMPARE(QFileInfo(moved).size(), 1234);
        if (target != u".")
            QVERIFY(!QFile::exists(m_dir->filePath(u"a.mp3"_s)));
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(u".mp3"_s).size() == 1);
    }

    void closeAfterDone()
    {
        queue(u"a.wav"_s);
        w().show();
        w().CloseProg->setChecked(true);
        w().Encode->click();
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QVERIFY(idle());
        QVERIFY(!w().isVisible());
        QVERIFY(f().prompter.asked.isEmpty());
        QCOMPARE(f().powerOff.calls, 0);
    }

    void shutdownAfterDone_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("powers off") << true;
        QTest::newRow("refused") << false;
    }
    void shutdownAfterDone()
    {
        QFETCH(bool, allowed);
        queue(u"a.wav"_s);
        w().show();
        w().ShutDown->setChecked(true);
        QVERIFY(!w().CloseProg->isChecked());
        f().powerOff.allow = allowed;
        w().Encode->click();
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        // Asked only once the minute's countdown is up.
        QCOMPARE(f().powerOff.calls, 0);
        QVERIFY(w().shutdownPending());
        f().ticks.advance(60000);
        w().ShutdownTimerTimer();
        QCOMPARE(f().powerOff.calls, 1);
        QVERIFY(idle());
        QVERIFY(w().isVisible());
        if (allowed) {
            QVERIFY(f().prompter.asked.isEmpty());
        } else {
            QCOMPARE(f().prompter.asked.size(), 1);
            QCOMPARE(f().prompter.asked.first().icon, IPrompter::Icon::Error);
            QVERIFY(f().prompter.asked.first().text.contains(f().powerOff.refusal));
        }
    }
};

QTEST_MAIN(EncodeTest)
#include "test_encode.moc"
