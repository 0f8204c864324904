#include "linux/launcherentry.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString listenerName = u"launcher-listener"_s;

} // namespace

// A dock as far as the bus goes: every LauncherEntry Update, from any sender and
// path, on a connection of its own.
class UpdateListener : public QObject
{
    Q_OBJECT

public:
    struct Update
    {
        QString path;
        QString signature;
        QString appUri;
        QVariantMap properties;
    };

    UpdateListener() : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, listenerName))
    {
        listening =
            bus.connect(QString(), QString(), u"com.canonical.Unity.LauncherEntry"_s, u"Update"_s,
                        this, SLOT(update(QString, QVariantMap, QDBusMessage)));
        // A call answered after the match rule was added: the bus has the rule.
        (void)bus.interface()->isServiceRegistered(u"org.freedesktop.DBus"_s);
    }
    ~UpdateListener() override { QDBusConnection::disconnectFromBus(listenerName); }
    Q_DISABLE_COPY_MOVE(UpdateListener)

    QDBusConnection bus;
    bool listening = false;
    QList<Update> updates;

public Q_SLOTS:
    void update(const QString &appUri, const QVariantMap &properties, const QDBusMessage &message)
    {
        updates << Update{message.path(), message.signature(), appUri, properties};
    }
};

class LauncherEntryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void updates()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
        UpdateListener dock;
        QVERIFY(dock.listening);
        LauncherEntry entry(QDBusConnection::sessionBus());
        entry.setProgress(0.25);
        entry.setProgress(1.0);
        entry.hideProgress();
        QTRY_COMPARE(dock.updates.size(), 3);

        for (const UpdateListener::Update &u : std::as_const(dock.updates)) {
            QCOMPARE(u.path, u"/org/ulvesk/Wendrow/LauncherEntry"_s);
            QCOMPARE(u.signature, u"sa{sv}"_s);
            QCOMPARE(u.appUri, u"application://org.ulvesk.Wendrow.desktop"_s);
        }
        const QVariantMap shown25 = dock.updates[0].properties;
        QCOMPARE(shown25.size(), 2);
        QCOMPARE(shown25.value(u"progress"_s).typeId(), QMetaType::Double);
        QCOMPARE(shown25.value(u"progress"_s).toDouble(), 0.25);
        QCOMPARE(shown25.value(u"progress-visible"_s).typeId(), QMetaType::Bool);
        QCOMPARE(shown25.value(u"progress-visible"_s).toBool(), true);
        QCOMPARE(dock.updates[1].properties.value(u"progress"_s).toDouble(), 1.0);
        const QVariantMap hidden = dock.updates[2].properties;
        QCOMPARE(hidden.keys(), QStringList{u"progress-visible"_s});
        QCOMPARE(hidden.value(u"progress-visible"_s).typeId(), QMetaType::Bool);
        QCOMPARE(hidden.value(u"progress-visible"_s).toBool(), false);
    }

    // Sent just before the program ends, behind a backlog: the hiding is on the
    // bus before the program is gone, or a dock would keep the progress.
    void hiddenBeforeTheEnd()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
        UpdateListener dock;
        QVERIFY(dock.listening);
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + u"/endingprogram"_s,
                      {u"progress"_s});
        QVERIFY(program.waitForFinished(30'000));
        QCOMPARE(program.exitCode(), 0);
        QTRY_COMPARE(dock.updates.size(), 2);
        QCOMPARE(dock.updates.constLast().properties.value(u"progress-visible"_s), QVariant(false));
    }

    // Without a bus nothing is sent and nothing fails.
    void noBus()
    {
        LauncherEntry entry(QDBusConnection(u"never connected"_s));
        entry.setProgress(0.5);
        entry.hideProgress();
    }
};

QTEST_GUILESS_MAIN(LauncherEntryTest)
#include "test_launcherentry.moc"
