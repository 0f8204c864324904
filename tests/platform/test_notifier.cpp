#include "linux/desktopnotifier.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QMutex>
#include <QProcess>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString notificationsService = u"org.freedesktop.Notifications"_s;
const QString notificationsPath = u"/org/freedesktop/Notifications"_s;

} // namespace

// The notification service's two calls, recording every Notify. Each call is
// answered only when the test lets it go, which the test does from the window's
// thread: a caller that blocked that thread for the answer would hold the call past
// the deadline, and that is recorded.
class FakeNotifications : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call
    {
        QString signature;
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
    };

    explicit FakeNotifications(const QStringList &capabilities) : m_capabilities(capabilities) {}

    QList<Call> calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    // Calls of either kind that have come in, answered or not.
    int arrived() const { return m_arrived.loadAcquire(); }
    void letOneGo() { m_goAheads.release(); }
    void letAllGo() { m_goAheads.release(1000); }
    // Other programs on the shared test bus (the real wendrow of other tests) ask
    // too: only this caller's calls are held and counted.
    void watchOnly(const QString &sender)
    {
        QMutexLocker lock(&m_mutex);
        m_sender = sender;
    }
    bool callerBlocked() const { return m_callerBlocked.loadAcquire(); }

public Q_SLOTS:
    QStringList GetCapabilities()
    {
        if (watched())
            waitForGoAhead();
        return m_capabilities;
    }
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout)
    {
        if (!watched())
            return 0;
        waitForGoAhead();
        QMutexLocker lock(&m_mutex);
        m_calls << Call{
            message().signature(), appName, replacesId, appIcon, summary, body, actions, hints,
            expireTimeout};
        return uint(m_calls.size());
    }
    // Not the service's own: how many Notify calls have come, for endingprogram.
    int Received()
    {
        QMutexLocker lock(&m_mutex);
        return int(m_calls.size());
    }

private:
    bool watched() const
    {
        QMutexLocker lock(&m_mutex);
        return m_sender.isEmpty() || message().service() == m_sender;
    }
    void waitForGoAhead()
    {
        m_arrived.fetchAndAddOrdered(1);
        if (!m_goAheads.tryAcquire(1, 10'000))
            m_callerBlocked.storeRelease(1);
    }

    const QStringList m_capabilities;
    mutable QMutex m_mutex;
    QList<Call> m_calls;
    QAtomicInt m_arrived;
    QSemaphore m_goAheads;
    QAtomicInt m_callerBlocked;
    QString m_sender;
};

// Served from a thread and a connection of its own, so a caller that blocks the
// main thread cannot hide it.
class FakeNotificationService
{
public:
    explicit FakeNotificationService(const QStringList &capabilities)
        : fake(std::make_unique<FakeNotifications>(capabilities)),
          bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"fake-notifications"_s))
    {
        thread.start();
        fake->moveToThread(&thread);
        registered =
            bus.registerObject(notificationsPath, fake.get(), QDBusConnection::ExportAllSlots) &&
            bus.registerService(notificationsService);
    }
    ~FakeNotificationService()
    {
        fake->letAllGo(); // nothing stays waiting when a check has failed
        (void)bus.unregisterService(notificationsService);
        bus.unregisterObject(notificationsPath);
        QDBusConnection::disconnectFromBus(u"fake-notifications"_s);
        thread.quit();
        thread.wait();
    }
    Q_DISABLE_COPY_MOVE(FakeNotificationService)

    QThread thread;
    std::unique_ptr<FakeNotifications> fake;
    QDBusConnection bus;
    bool registered = false;
};

class NotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void notify_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("sentBody");
        const QString body = u"Tom & Jerry <1>.wav\nbladeenc: No 'data' chunk marker"_s;
        QTest::newRow("service reads markup")
            << QStringList{u"body"_s, u"body-markup"_s} << body
            << u"Tom &amp; Jerry &lt;1&gt;.wav\nbladeenc: No 'data' chunk marker"_s;
        QTest::newRow("plain text service") << QStringList{u"body"_s} << body << body;
    }
    // Before the service has said what it reads and after: the same call, and the
    // caller never waits for an answer.
    void notify()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
        QFETCH(QStringList, capabilities);
        QFETCH(QString, body);
        QFETCH(QString, sentBody);

        FakeNotificationService service(capabilities);
        QVERIFY(service.registered);
        service.fake->watchOnly(QDBusConnection::sessionBus().baseService());
        DesktopNotifier notifier(QDBusConnection::sessionBus());
        notifier.notify(u"BladeEnc halts!"_s, body);
        QTRY_COMPARE(service.fake->arrived(), 1); // GetCapabilities
        service.fake->letOneGo();
        QTRY_COMPARE(service.fake->arrived(), 2); // the first Notify, sent on its answer
        service.fake->letOneGo();
        notifier.notify(u"Batch done"_s, u"3 files in 00:01:05"_s);
        QTRY_COMPARE(service.fake->arrived(), 3);
        service.fake->letOneGo();
        QTRY_COMPARE(service.fake->calls().size(), 2);
        QVERIFY(!service.fake->callerBlocked());

        const QList<FakeNotifications::Call> calls = service.fake->calls();
        for (const FakeNotifications::Call &call : calls) {
            QCOMPARE(call.signature, u"susssasa{sv}i"_s);
            QCOMPARE(call.appName, u"Wendrow"_s);
            QCOMPARE(call.replacesId, 0u);
            QCOMPARE(call.appIcon, u"org.ulvesk.Wendrow"_s);
            QVERIFY(call.actions.isEmpty());
            QCOMPARE(call.hints.keys(), QStringList{u"desktop-entry"_s});
            QCOMPARE(call.hints.value(u"desktop-entry"_s).typeId(), QMetaType::QString);
            QCOMPARE(call.hints.value(u"desktop-entry"_s).toString(), u"org.ulvesk.Wendrow"_s);
            QCOMPARE(call.expireTimeout, -1);
        }
        QCOMPARE(calls[0].summary, u"BladeEnc halts!"_s);
        QCOMPARE(calls[0].body, sentBody);
        QCOMPARE(calls[1].summary, u"Batch done"_s);
        QCOMPARE(calls[1].body, u"3 files in 00:01:05"_s);
    }

    // Given just before the program ends, as at the end of a batch that closes the
    // window, and behind a backlog: it is on the bus before the program is gone.
    void sentBeforeTheEnd()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
        FakeNotificationService service({u"body"_s});
        QVERIFY(service.registered);
        service.fake->letAllGo();
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + u"/endingprogram"_s, {u"notify"_s});
        QVERIFY(program.waitForFinished(30'000));
        QCOMPARE(program.exitCode(), 0);
        QTRY_COMPARE(service.fake->calls().size(), 2);
        QCOMPARE(service.fake->calls().constLast().body, u"2"_s);
    }

    void noService_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("service missing") << true;
        QTest::newRow("bus unreachable") << false;
    }
    // Nothing fails and nothing waits; the error answers come and go unseen.
    void noService()
    {
        QFETCH(bool, connected);
        if (connected && !QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
        DesktopNotifier notifier(connected ? QDBusConnection::sessionBus()
                                           : QDBusConnection(u"never connected"_s));
        notifier.notify(u"Batch done"_s, u"1 file in 00:00:02"_s);
        QTest::qWait(200);
        notifier.notify(u"Batch done"_s, u"2 files in 00:00:04"_s);
        QTest::qWait(200);
    }
};

QTEST_GUILESS_MAIN(NotifierTest)
#include "test_notifier.moc"
