#pragma once

#include "seams/notifier.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>

#include <utility>

class QDBusPendingCallWatcher;

// Notifications through the desktop's notification service
// (org.freedesktop.Notifications) on the session bus. Nothing waits for the
// service: the window's thread never blocks on it.
class DesktopNotifier final : public QObject, public INotifier
{
    Q_OBJECT
public:
    // Asks the service at once whether it reads bodies as markup.
    explicit DesktopNotifier(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                             QObject *parent = nullptr);
    // Waits until what was notified is on the bus: the program may be ending.
    ~DesktopNotifier() override;

    void notify(const QString &summary, const QString &body) override;

private:
    void capabilitiesAnswered(QDBusPendingCallWatcher *call);
    void send(const QString &summary, const QString &body);

    enum class Markup
    {
        Unknown,
        Read,
        Plain
    };
    QDBusConnection m_bus;
    Markup m_markup = Markup::Unknown;
    bool m_sent = false;
    // Notifications given before the service has answered.
    QList<std::pair<QString, QString>> m_waiting;
};
