#pragma once

#include <QDBusConnection>

// Qt hands every message to the connection's own thread to send, so one given just
// before the program ends may still wait there when the program is gone. Returns
// once everything given so far is on the bus, or after a second at most.
void waitUntilSent(const QDBusConnection &bus);
