#pragma once

#include "seams/fileintake.h"
#include "seams/singleinstance.h"

#include <QMetaObject>

// An intake service without a socket: tests emit its signals, and the window's
// own commands run on the next turn of the event loop, as the real one does.
class FakeIntake : public IFileIntake
{
public:
    void postOwnCommands(const QStringList &commands) override
    {
        posted += commands;
        QMetaObject::invokeMethod(
            this,
            [this, commands] {
                for (const QString &c : commands)
                    Q_EMIT executeMacro(QStringList{c});
                Q_EMIT conversationClosed();
            },
            Qt::QueuedConnection);
    }
    QStringList posted;
};

class FakeSingleInstance : public ISingleInstance
{
public:
    bool isFirstCopy() override { return true; }
    HandOff handOff(const QStringList &) override { return HandOff::BecameFirst; }
    IFileIntake *intake() override { return &service; }
    FakeIntake service;
};
