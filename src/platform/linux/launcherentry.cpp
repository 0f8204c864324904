/*
 * Broadcasts progress as D-Bus signals. Both public calls go through update(), which names the
 * desktop entry and adds the given properties, and notes in m_sent that the destructor has
 * something to wait for.
 */
#include "linux/launcherentry.h"

#include "linux/busflush.h"
#include "linux/desktopentryid.h"

#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView path{"/org/ulvesk/Wendrow/LauncherEntry"};
constexpr QLatin1StringView launcherEntry{"com.canonical.Unity.LauncherEntry"};

} // namespace

LauncherEntry::LauncherEntry(const QDBusConnection &bus) : m_bus(bus) {}

LauncherEntry::~LauncherEntry()
{
    // If no update was sent, the wait for the bus is skipped.
    if (m_sent)
        waitUntilSent(m_bus);
}

void LauncherEntry::setProgress(double fraction)
{
    update({{u"progress"_s, fraction}, {u"progress-visible"_s, true}});
}

void LauncherEntry::hideProgress()
{
    // The fraction is left out; the next setProgress() sends it together with the visible flag.
    update({{u"progress-visible"_s, false}});
}

void LauncherEntry::update(const QVariantMap &properties)
{
    if (!m_bus.isConnected())
        return;
    // Docks find the entry by the desktop file it names.
    const QString appUri = u"application://"_s + desktopEntryId + u".desktop"_s;
    QDBusMessage signal = QDBusMessage::createSignal(path, launcherEntry, u"Update"_s);
    signal << appUri << properties;
    (void)m_bus.send(signal);
    m_sent = true;
}
