#pragma once

#include "seams/notifier.h"

#include <QList>
#include <QString>

#include <functional>

// Records every notification; onNotify lets a test look at the world at that moment.
class FakeNotifier : public INotifier
{
public:
    struct Note
    {
        QString summary;
        QString body;
        bool operator==(const Note &) const = default;
    };

    void notify(const QString &summary, const QString &body) override
    {
        notes << Note{summary, body};
        if (onNotify)
            onNotify();
    }

    QList<Note> notes;
    std::function<void()> onNotify;
};
