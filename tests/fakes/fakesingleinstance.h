#pragma once

#include "seams/fileintake.h"
#include "seams/singleinstance.h"

#include <QList>
#include <QMetaObject>
#include <QScopedValueRollback>

// An intake service without a socket: tests emit its signals, and the window's
// own commands run on the next turn of the event loop, as the real one does.
// An intake service without a socket: tests emit its signals, and the window's
// own commands are delivered together on the next turn of the event loop, as the
// real one does; the close follows once every held command is released.
class FakeIntake : public IFileIntake
{
public:
    void postOwnCommands(const QStringList &commands) override
    {
        posted += commands;
        m_own += commands;
        m_ownOpen = true;
        QMetaObject::invokeMethod(
            this, [this] { deliverOwn(); }, Qt::QueuedConnection);
    }
    // The command a test emits itself may be held too.
    void deliver(const QString &command)
    {
        const QScopedValueRollback delivering(m_delivering, true);
        Q_EMIT executeMacro(QStringList{command});
    }
    quint64 holdCommand() override
    {
        if (!m_delivering)
            return 0;
        held.append(++m_lastHold);
        return m_lastHold;
    }
    void releaseCommand(quint64 hold) override
    {
        released.append(hold);
        held.removeOne(hold);
        QMetaObject::invokeMethod(
            this, [this] { deliverOwn(); }, Qt::QueuedConnection);
    }

    QStringList posted;
    QList<quint64> held; // not yet released, in the order taken
    QList<quint64> released;

private:
    void deliverOwn()
    {
        while (!m_own.isEmpty())
            deliver(m_own.takeFirst());
        if (held.isEmpty() && m_ownOpen) {
            m_ownOpen = false;
            Q_EMIT conversationClosed();
        }
    }
    QStringList m_own;
    bool m_ownOpen = false;
    bool m_delivering = false;
    quint64 m_lastHold = 0;
};

class FakeSingleInstance : public ISingleInstance
{
public:
    bool isFirstCopy() override { return true; }
    HandOff handOff(const QStringList &) override { return HandOff::BecameFirst; }
    IFileIntake *intake() override { return &service; }
    FakeIntake service;
};
