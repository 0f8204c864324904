#pragma once

#include <QString>

// Passing messages on the desktop, for news the user may miss while the window is
// in the background.
class INotifier
{
public:
    virtual ~INotifier() = default;
    // Plain text, lines separated by "\n". Returns at once; where the desktop shows
    // no notifications, nothing happens.
    virtual void notify(const QString &summary, const QString &body) = 0;
};
