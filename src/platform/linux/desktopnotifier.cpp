#include "linux/desktopnotifier.h"

#include "linux/busflush.h"
#include "linux/desktopentryid.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView service{"org.freedesktop.Notifications"};
constexpr QLatin1StringView path{"/org/freedesktop/Notifications"};
constexpr QLatin1StringView notifications{"org.freedesktop.Notifications"};

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // A service that reads the body as markup would take a file name's "&" or "<"
    // for markup; asked once here so no notification waits for the answer later.
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(service, path, notifications, u"GetCapabilities"_s);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            &DesktopNotifier::capabilitiesAnswered);
}

DesktopNotifier::~DesktopNotifier()
{
    // Still without an answer, the service gets them as plain text.
    if (!m_waiting.isEmpty())
        m_markup = Markup::Plain;
    for (const auto &[summary, body] : std::exchange(m_waiting, {}))
        send(summary, body);
    if (m_sent)
        waitUntilSent(m_bus);
}

void DesktopNotifier::capabilitiesAnswered(QDBusPendingCallWatcher *call)
{
    const QDBusPendingReply<QStringList> reply = *call;
    call->deleteLater();
    m_markup =
        !reply.isError() && reply.value().contains(u"body-markup"_s) ? Markup::Read : Markup::Plain;
    for (const auto &[summary, body] : std::exchange(m_waiting, {}))
        send(summary, body);
}

void DesktopNotifier::notify(const QString &summary, const QString &body)
{
    if (!m_bus.isConnected())
        return;
    if (m_markup == Markup::Unknown)
        m_waiting.append({summary, body});
    else
        send(summary, body);
}

void DesktopNotifier::send(const QString &summary, const QString &body)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, notifications, u"Notify"_s);
    call << u"Wendrow"_s << 0u << QString(desktopEntryId) << summary
         << (m_markup == Markup::Read ? body.toHtmlEscaped() : body) << QStringList()
         << QVariantMap{{u"desktop-entry"_s, QString(desktopEntryId)}} << -1;
    // The reply, the notification's id, is of no use: nothing replaces or closes it.
    (void)m_bus.send(call);
    m_sent = true;
}
