#include "linux/monotonicticks.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

class TicksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Seconds or microseconds instead of milliseconds would throw every time
    // and speed on the display off by a factor of a thousand.
    void countsMilliseconds()
    {
        MonotonicTicks ticks;
        QElapsedTimer timer;
        timer.start();
        const quint32 before = ticks.now();
        QTest::qSleep(300);
        const quint32 after = ticks.now();
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(
            qAbs(tickDifference(after, before) - elapsed) <= 20,
            qPrintable(u"ticks %1, elapsed %2"_s.arg(tickDifference(after, before)).arg(elapsed)));
    }
};

QTEST_GUILESS_MAIN(TicksTest)
#include "test_ticks.moc"
