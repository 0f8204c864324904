#pragma once

#include "seams/poweroff.h"

#include <QDBusConnection>

// Asks systemd-logind to power off; polkit may ask the user to confirm.
class LogindPowerOff final : public IPowerOff
{
public:
    explicit LogindPowerOff(const QDBusConnection &bus = QDBusConnection::systemBus());

    [[nodiscard]] bool powerOff(QString *error) override;

private:
    QDBusConnection m_bus;
};
