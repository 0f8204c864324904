// For test_notifier and test_launcherentry: a program that tells the desktop
// something behind a backlog of other messages and ends at once, as Wendrow does
// after a batch with "Close after done".
//   endingprogram notify     notifies twice, the second after the backlog
//   endingprogram progress   a progress update and its hiding after the backlog

#include "linux/desktopnotifier.h"
#include "linux/launcherentry.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>

using namespace Qt::StringLiterals;

namespace {

// The stand-in notification service's count of what it has.
int received()
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s,
        u"org.freedesktop.Notifications"_s, u"Received"_s));
    return reply.arguments().isEmpty() ? -1 : reply.arguments().constFirst().toInt();
}

// Signals nobody listens to, more than the socket holds: what comes after them is
// still queued in this program when it ends, unless something waits.
void sendBacklog()
{
    const QString ballast(64 * 1024, u'x');
    for (int i = 0; i < 300; ++i) {
        QDBusMessage signal =
            QDBusMessage::createSignal(u"/backlog"_s, u"org.ulvesk.Backlog"_s, u"Ballast"_s);
        signal << ballast;
        (void)QDBusConnection::sessionBus().send(signal);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2)
        return 2;
    if (args.at(1) == u"notify") {
        DesktopNotifier notifier;
        // The first waits for the service's capabilities and goes out from the
        // event loop; the second goes out at once.
        notifier.notify(u"Batch done"_s, u"1"_s);
        const QDeadlineTimer deadline(10'000);
        while (received() < 1 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        sendBacklog();
        notifier.notify(u"Batch done"_s, u"2"_s);
    } else {
        LauncherEntry entry;
        sendBacklog();
        entry.setProgress(0.5);
        entry.hideProgress();
    }
    return 0;
}
