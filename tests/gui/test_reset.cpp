/*
 * Holds the window's reset button down by mouse or Space and checks what the release does, with
 * the hold timer's ticks fed by hand so that no test waits three seconds. Each test starts on a
 * window that has read settings unlike the defaults, which makes a reset and a missed reset look
 * different. A test presses, calls ticks(), lets go, and then reads the widgets, the fake store
 * and the message bar. untouched() and atRest() hold the checks that several tests share.
 */
#include "queue/queuemodel.h"
#include "support/audiofixtures.h"
#include "tags/id3v1.h"
#include "wendrow/wendrow.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace fixtures;

// Compared for equality after an early release and for inequality after a full reset.
const QString holdMessage =
    u"Hold \u201cRestore defaults\u201d down for three seconds to forget every setting"_s;

class ResetTest : public QObject, public WindowFixture
{
    Q_OBJECT

    // Settings a user has made, then the window started on them.
    void startOnStoredSettings()
    {
        // The window goes before m_fakes is replaced, because it was built on the seams of the old
        // fakes.
        tearDownWindow();
        m_dir = std::make_unique<QTemporaryDir>();
        m_fakes = std::make_unique<FakeSeams>();
        // The values must be in the store before the window is built, as it reads them while
        // starting. They differ from the defaults: 192 against 128, "current" against "batch".
        for (const auto &[name, text] :
             {std::pair{u"Bitrate"_s, u"192"_s}, std::pair{u"Selector"_s, u"0"_s},
              std::pair{u"CRC"_s, u"1"_s}, std::pair{u"Output"_s, u"/music/out"_s},
              std::pair{u"Path"_s, u"/music/in"_s}})
            m_fakes->settings.preset(name, text);
        m_window = std::make_unique<TWendrow>(m_fakes->seams(), QStringList{});
        // The ticks come from the test, not from the clock.
        w().SettingsTimer->setInterval(24 * 3600 * 1000);
    }
    void ticks(int n)
    {
        // Calls the timer's handler directly. With the 100 ms interval that init() checks, ten
        // calls stand for one second.
        for (int i = 0; i < n; ++i)
            w().SettingsTimerTimer();
    }
    bool untouched() const
    {
        return w().DefaultBitrate == 192 && w().Selector->text() == u"current"_s &&
               w().CRCBit->isChecked() && w().OutputFolder->text() == u"/music/out"_s;
    }
    bool atRest() const
    {
        // True after any ended hold, whether it led to a reset or not, so it is paired with a
        // check of the settings.
        return w().ResetButton->text() == u"Restore defaults"_s && w().ResetHoldTicks == 0 &&
               !w().SettingsTimer->isActive();
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init()
    {
        setUpWindow();
        // Read from the first window, before startOnStoredSettings() stretches the interval. The
        // tick counts below rest on it: 30 ticks of 100 ms are three seconds.
        QCOMPARE(w().SettingsTimer->interval(), 100);
        startOnStoredSettings();
        QVERIFY(untouched());
    }
    void cleanup() { tearDownWindow(); }

    void countdown_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first tick") << 1 << u"Wait 2.9 seconds"_s;
        QTest::newRow("one second") << 10 << u"Wait 2.0 seconds"_s;
        QTest::newRow("29th") << 29 << u"Wait 0.1 seconds"_s;
        // The thirtieth tick still shows the countdown at zero; the caption turns to "Release" one
        // tick later.
        QTest::newRow("30th") << 30 << u"Wait 0.0 seconds"_s;
        QTest::newRow("31st") << 31 << u"Release"_s;
        QTest::newRow("a minute") << 600 << u"Release"_s;
    }
    void countdown()
    {
        QFETCH(int, held);
        QFETCH(QString, caption);
        QTest::mousePress(w().ResetButton, Qt::LeftButton);
        QVERIFY(w().SettingsTimer->isActive());
        ticks(held);
        QCOMPARE(w().ResetButton->text(), caption);
        // The count stops at 30 however long the hold: after 600 ticks it is still 30.
        QCOMPARE(w().ResetHoldTicks, std::min(held, 30));
    }

    // Let go before the three seconds are up: nothing changes, and the message bar
    // says the button must be held.
    void releasedEarly_data()
    {
        QTest::addColumn<int>("held");
        // No tick at all, so press and release follow each other directly.
        QTest::newRow("a click") << 0;
        QTest::newRow("2.9 s") << 29;
    }
    void releasedEarly()
    {
        QFETCH(int, held);
        QTest::mousePress(w().ResetButton, Qt::LeftButton);
        ticks(held);
        QTest::mouseRelease(w().ResetButton, Qt::LeftButton);
        QVERIFY(atRest());
        QVERIFY(untouched());
        QVERIFY(f().shellVerb.calls.isEmpty());
        QCOMPARE(f().settings.value(u"Bitrate"_s), std::optional<QString>(u"192"_s));
        QCOMPARE(w().messageText(), holdMessage);
    }

    // Held past three seconds and let go, even with the pointer moved off: every
    // setting to its default, the rows as they were.
    void resetAfterThreeSeconds()
    {
        QVERIFY(w().QueueFile(file(u"a.wav"_s)).record);
        // Neither the stored 192 nor the default 128, so a reset that reached into the rows would
        // show.
        row(0)->data.Bitrate = 320;
        w().assignTag(row(0), {.title = u"Kept"_s});
        w().RegistryButton->setChecked(true);
        QTest::mousePress(w().ResetButton, Qt::RightButton); // any button
        ticks(31);
        QCOMPARE(w().ResetButton->text(), u"Release"_s);
        // The point lies outside the button, where Qt would not count the release as a click; the
        // reset must come all the same.
        QTest::mouseRelease(w().ResetButton, Qt::RightButton, {}, QPoint(-50, -50));
        QVERIFY(atRest());
        QCOMPARE(w().DefaultBitrate, 128);
        QCOMPARE(w().Bitrate->text(), u"128kbps"_s);
        QCOMPARE(w().Selector->text(), u"batch"_s);
        QVERIFY(!w().CRCBit->isChecked());
        QVERIFY(!w().RegistryButton->isChecked());
        QCOMPARE(f().shellVerb.calls, QStringList{u"remove"_s}); // the menu entry goes
        QCOMPARE(w().OutputFolder->text(), QString());
        QCOMPARE(w().BladePath->text(), u"bladeenc"_s);
        // The store stays empty until the close writes it again.
        QVERIFY(!f().settings.value(u"Bitrate"_s));
        QVERIFY(!f().settings.value(u"Path"_s));
        QCOMPARE(row(0)->data.Bitrate, 320);
        QCOMPARE(row(0)->data.TagTitle, u"Kept"_s);
        QVERIFY(w().messageText() != holdMessage);
    }

    // A held Space is a held button; the keyboard's repeats change nothing, and a
    // focus lost on the way ends the hold without a reset.
    void heldSpace()
    {
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        w().ResetButton->setFocus();
        QTest::keyPress(w().ResetButton, Qt::Key_Space);
        ticks(15);
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            // The last argument marks the event as an auto-repeat. Taken for a real release it
            // would end the hold, and the count would not stay at 15.
            QKeyEvent repeat(type, Qt::Key_Space, Qt::NoModifier, u" "_s, true);
            QCoreApplication::sendEvent(w().ResetButton, &repeat);
        }
        QCOMPARE(w().ResetHoldTicks, 15);
        // 15 and 16 make 31 ticks, the first count at which the caption says "Release".
        ticks(16);
        QTest::keyRelease(w().ResetButton, Qt::Key_Space);
        QVERIFY(atRest());
        QCOMPARE(w().DefaultBitrate, 128);

        // The first half has reset everything, so the second needs a new window on stored values.
        startOnStoredSettings();
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        w().ResetButton->setFocus();
        QTest::keyPress(w().ResetButton, Qt::Key_Space);
        ticks(31);
        // The hold is long enough for a reset here, so only the lost focus can prevent it. The key
        // release that follows must not bring it about either.
        w().BladePath->setFocus();
        QVERIFY(atRest());
        QTest::keyRelease(w().ResetButton, Qt::Key_Space);
        QVERIFY(untouched());
    }
};

QTEST_MAIN(ResetTest)
#include "test_reset.moc"
