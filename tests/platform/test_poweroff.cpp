/*
 * Runs LogindPowerOff against a scripted login manager on the session bus and checks the result,
 * the error text and the PowerOff calls that arrived. Each row of answers builds a fake service,
 * makes one power-off request and reads back what the fake recorded. The fake runs in its own
 * thread on its own connection, so its call list is shared between two threads and guarded by a
 * mutex. A second test covers a bus without the service and a connection that was never opened.
 */
#include "linux/logindpoweroff.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QMutex>
#include <QTest>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The real login manager sits on the system bus, so its name is normally free on the session bus
// for the fake to claim.
const QString loginService = u"org.freedesktop.login1"_s;
const QString loginPath = u"/org/freedesktop/login1"_s;

bool sessionBusReachable()
{
    return QDBusConnection::sessionBus().isConnected();
}

} // namespace

// The login manager's two calls, answering from a script and recording PowerOff.
class FakeLoginManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    FakeLoginManager(const QString &answer, bool refusePowerOff)
        : m_answer(answer), m_refusePowerOff(refusePowerOff)
    {
    }

    QList<bool> powerOffCalls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_powerOffCalls;
    }

public Q_SLOTS:
    QString CanPowerOff() { return m_answer; }
    void PowerOff(bool interactive)
    {
        {
            // Recorded before any refusal, so a refused call still counts as one. The inner block
            // lets go of the mutex before the reply is sent.
            QMutexLocker lock(&m_mutex);
            m_powerOffCalls << interactive;
        }
        if (m_refusePowerOff)
            sendErrorReply(QDBusError::AccessDenied, u"Interactive authentication required."_s);
    }

private:
    const QString m_answer;
    const bool m_refusePowerOff;
    mutable QMutex m_mutex;
    QList<bool> m_powerOffCalls;
};

// Served from a thread and a connection of its own: the code under test blocks
// the main thread while it waits for the answers.
class FakeLoginService
{
public:
    FakeLoginService(const QString &answer, bool refusePowerOff)
        : manager(std::make_unique<FakeLoginManager>(answer, refusePowerOff)),
          bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"fake-login1"_s))
    {
        thread.start();
        // Moved before it is registered, so its slots run in the service thread. In the main
        // thread a call would wait for an event loop that the caller is blocking.
        manager->moveToThread(&thread);
        // The object goes first and the name second: whoever sees the name finds the object
        // already there.
        registered =
            bus.registerObject(loginPath, manager.get(), QDBusConnection::ExportAllSlots) &&
            bus.registerService(loginService);
    }
    ~FakeLoginService()
    {
        (void)bus.unregisterService(loginService);
        bus.unregisterObject(loginPath);
        // The connection name is fixed, so it must be given up here for the next row to open a
        // fresh connection.
        QDBusConnection::disconnectFromBus(u"fake-login1"_s);
        thread.quit();
        // The thread has to be finished before the members go, since a QThread must not be
        // destroyed while running.
        thread.wait();
    }
    Q_DISABLE_COPY_MOVE(FakeLoginService)

    QThread thread;
    std::unique_ptr<FakeLoginManager> manager;
    QDBusConnection bus;
    bool registered = false;
};

class PowerOffTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("refusePowerOff");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("powerOffCalls");
        QTest::addColumn<QString>("reason");
        QTest::newRow("yes") << u"yes"_s << false << true << 1 << QString();
        QTest::newRow("challenge") << u"challenge"_s << false << true << 1 << QString();
        QTest::newRow("no") << u"no"_s << false << false << 0 << u"not allowed"_s;
        QTest::newRow("na") << u"na"_s << false << false << 0 << u"not available"_s;
        QTest::newRow("unknown answer") << u"perhaps"_s << false << false << 0 << u"perhaps"_s;
        QTest::newRow("PowerOff refused")
            << u"yes"_s << true << false << 1 << u"Interactive authentication required."_s;
    }
    void answers()
    {
        if (!sessionBusReachable())
            QSKIP("no session bus");
        QFETCH(QString, answer);
        QFETCH(bool, refusePowerOff);
        QFETCH(bool, ok);
        QFETCH(int, powerOffCalls);
        QFETCH(QString, reason);

        FakeLoginService service(answer, refusePowerOff);
        QVERIFY(service.registered);
        LogindPowerOff powerOff(QDBusConnection::sessionBus());
        QString error;
        QCOMPARE(powerOff.powerOff(&error), ok);
        // On success rows reason is empty, which any text contains; the next check is the one that
        // demands an empty error.
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(error.isEmpty(), ok);
        const QList<bool> calls = service.manager->powerOffCalls();
        QCOMPARE(calls.size(), powerOffCalls);
        for (bool interactive : calls)
            QVERIFY(interactive);
    }

    void noLoginManager_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("service missing") << true;
        QTest::newRow("bus unreachable") << false;
    }
    void noLoginManager()
    {
        QFETCH(bool, connected);
        if (connected && !sessionBusReachable())
            QSKIP("no session bus");
        LogindPowerOff powerOff(connected ? QDBusConnection::sessionBus()
                                          : QDBusConnection(u"never connected"_s));
        QString error;
        QVERIFY(!powerOff.powerOff(&error));
        QVERIFY(!error.isEmpty());
        // The error pointer is optional: the same failure must come back without a place for its
        // text.
        QVERIFY(!powerOff.powerOff(nullptr));
    }
};

QTEST_GUILESS_MAIN(PowerOffTest)
#include "test_poweroff.moc"
