#pragma once

#include "seams/taskbarprogress.h"

#include <QDBusConnection>
#include <QVariantMap>

// Progress on the task-bar or dock entry through the LauncherEntry signal
// (com.canonical.Unity.LauncherEntry) on the session bus, which the common docks
// and task managers follow. A signal waits for nobody; without a bus nothing is sent.
class LauncherEntry final : public ITaskbarProgress
{
public:
    explicit LauncherEntry(const QDBusConnection &bus = QDBusConnection::sessionBus());
    // Waits until the last update is on the bus: a dock would keep showing a
    // progress whose hiding was lost when the program ended.
    ~LauncherEntry() override;

    void setProgress(double fraction) override;
    void hideProgress() override;

private:
    void update(const QVariantMap &properties);

    QDBusConnection m_bus;
    bool m_sent = false;
};
