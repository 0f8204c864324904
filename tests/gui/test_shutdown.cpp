#include "support/audiofixtures.h"
#include "wendrow/wendrow.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace fixtures;

using Note = FakeNotifier::Note;

// "Shutdown after done": the run display says it is on, and the power-off comes
// only after a minute's countdown that Cancel stops.
class ShutdownTest : public QObject, public WindowFixture
{
    Q_OBJECT

    // One file encoded to its end, the option on: the countdown is running.
    void endABatch()
    {
        const QString path = write(QDir(m_dir->path()), u"a.wav"_s, wave(1000));
        QVERIFY(w().QueueFile(path).record);
        w().ShutDown->setChecked(true);
        w().Encode->click();
        f().ticks.advance(2000);
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QVERIFY(w().Encode->isEnabled());
    }
    // The countdown's clock moved on, and the tick that looks at it.
    void after(quint32 ms)
    {
        f().ticks.advance(ms);
        w().ShutdownTimerTimer();
    }
    bool noticeShowing() const { return w().m_shutdownNotice->isVisible(); }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        setUpWindow();
        const QString encoder = write(QDir(m_dir->path()), u"bin/bladeenc"_s, "#!/bin/sh\n");
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        w().BladePath->setText(encoder);
        w().OffSpace->setChecked(true);
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        // The ticks come from the test, never from the real minute.
        w().m_shutdownTimer->setInterval(24 * 3600 * 1000);
    }
    void cleanup() { tearDownWindow(); }

    // The option, stored from an earlier run, shows on the run display.
    void shownWhileOn()
    {
        QVERIFY(w().m_shutdownBadge->isHidden());
        tearDownWindow();
        m_dir = std::make_unique<QTemporaryDir>();
        m_fakes = std::make_unique<FakeSeams>();
        f().settings.preset(u"Shutdown"_s, u"1"_s);
        m_window = std::make_unique<TWendrow>(m_fakes->seams(), QStringList{});
        w().show();
        QVERIFY(w().m_shutdownBadge->isVisible());
        QCOMPARE(w().m_shutdownBadge->text(), u"Powers off after the batch"_s);
        QVERIFY(w().MinPanel->isAncestorOf(w().m_shutdownBadge));
        QCOMPARE(w().m_shutdownBadge->accessibleName(), u"Powers off after the batch"_s);
        w().CloseProg->setChecked(true); // the two exclude each other
        QVERIFY(w().m_shutdownBadge->isHidden());
    }

    // Saved first, then a minute, counted by the clock; only then the request.
    void countdown()
    {
        int syncsAtPowerOff = -1;
        f().powerOff.onCall = [&] { syncsAtPowerOff = f().settings.syncs; };
        endABatch();
        QCOMPARE(f().settings.syncs, 1);
        QCOMPARE(f().settings.value(u"Shutdown"_s), std::optional(u"1"_s));
        QVERIFY(w().shutdownPending());
        QVERIFY(w().m_shutdownTimer->isActive());
        QVERIFY(noticeShowing());
        QCOMPARE(w().m_shutdownNotice->windowTitle(), u"Shutdown"_s);
        QCOMPARE(w().m_shutdownText->text(), u"The computer powers off in 60 seconds."_s);
        after(1000);
        QCOMPARE(w().m_shutdownText->text(), u"The computer powers off in 59 seconds."_s);
        after(57999);
        QCOMPARE(w().m_shutdownText->text(), u"The computer powers off in 2 seconds."_s);
        after(1000);
        QCOMPARE(w().m_shutdownText->text(), u"The computer powers off in 1 second."_s);
        QCOMPARE(f().powerOff.calls, 0);
        after(1);
        QCOMPARE(f().powerOff.calls, 1);
        QCOMPARE(syncsAtPowerOff, 1);
        QVERIFY(!w().shutdownPending());
        QVERIFY(!noticeShowing());
        QVERIFY(f().prompter.asked.isEmpty());
        after(60000);
        QCOMPARE(f().powerOff.calls, 1);
    }

    // A loop held up past the minute powers off at its next tick, not later.
    void missedTicks()
    {
        endABatch();
        after(10 * 60 * 1000);
        QCOMPARE(f().powerOff.calls, 1);
    }

    // Every way of saying no keeps the machine on.
    void cancelled_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel clicked") << u"click"_s;
        QTest::newRow("Cancel through the screen reader") << u"accessible"_s;
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("the option turned off") << u"option"_s;
        QTest::newRow("a new batch started") << u"encode"_s;
    }
    void cancelled()
    {
        QFETCH(QString, how);
        endABatch();
        QVERIFY(QTest::qWaitForWindowExposed(w().m_shutdownNotice));
        after(30000);
        if (how == u"click") {
            QTest::mouseClick(w().m_shutdownCancel, Qt::LeftButton);
        } else if (how == u"accessible") {
            QAccessibleInterface *button =
                QAccessible::queryAccessibleInterface(w().m_shutdownCancel);
            QVERIFY(button);
            QCOMPARE(button->text(QAccessible::Name), u"Cancel"_s);
            QAccessibleActionInterface *actions = button->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            // A pressed button shows itself down for a moment before the click.
            actions->doAction(QAccessibleActionInterface::pressAction());
            QTRY_VERIFY(!w().shutdownPending());
        } else if (how == u"escape") {
            QTest::keyClick(w().m_shutdownNotice, Qt::Key_Escape);
        } else if (how == u"option") {
            w().ShutDown->setChecked(false);
        } else {
            const QString path = write(QDir(m_dir->path()), u"b.wav"_s, wave(1000));
            QVERIFY(w().QueueFile(path).record);
            w().Encode->click();
        }
        QVERIFY(!w().shutdownPending());
        QVERIFY(!noticeShowing());
        after(60000);
        QCOMPARE(f().powerOff.calls, 0);
    }

    void refused()
    {
        f().powerOff.allow = false;
        endABatch();
        after(60000);
        QCOMPARE(f().powerOff.calls, 1);
        QCOMPARE(questions(),
                 QStringList{u"The computer could not be shut down.\r"_s + f().powerOff.refusal});
        QCOMPARE(f().prompter.asked.first().icon, IPrompter::Icon::Error);
        QVERIFY(w().isVisible());
    }

    // In the background the desktop hears of it too, after the batch's own news.
    void notifiedInTheBackground()
    {
        w().applicationStateChanged(Qt::ApplicationInactive);
        endABatch();
        QCoreApplication::processEvents();
        QCOMPARE(f().notifier.notes.size(), 2);
        QCOMPARE(f().notifier.notes.first().summary, u"Batch done"_s);
        QCOMPARE(f().notifier.notes.last(),
                 (Note{u"Powering off"_s,
                       u"The computer powers off in 60 seconds.\nSwitch to Wendrow to cancel."_s}));
        QCOMPARE(f().powerOff.calls, 0);
    }

    // "Close after done" still closes at the end of the countdown, if it was
    // turned on meanwhile, and on its own at the end of a batch.
    void closeAfterDone()
    {
        endABatch();
        after(30000);
        w().ShutDown->setChecked(false);
        QVERIFY(!w().shutdownPending());
        w().CloseProg->setChecked(true);
        const QString path = write(QDir(m_dir->path()), u"b.wav"_s, wave(1000));
        QVERIFY(w().QueueFile(path).record);
        w().Encode->click();
        f().launcher().finish(0);
        QCoreApplication::processEvents();
        QVERIFY(!w().isVisible());
        QCOMPARE(f().powerOff.calls, 0);
    }
};

QTEST_MAIN(ShutdownTest)
#include "test_shutdown.moc"
