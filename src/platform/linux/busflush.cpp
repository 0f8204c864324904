#include "linux/busflush.h"

#include <QDBusMessage>

using namespace Qt::StringLiterals;

void waitUntilSent(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return;
    // Answered by the bus itself, and sent after everything given before it.
    const QDBusMessage ping =
        QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                       u"org.freedesktop.DBus.Peer"_s, u"Ping"_s);
    (void)bus.call(ping, QDBus::Block, 1000);
}
