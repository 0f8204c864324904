#pragma once

#include "seams/fileintake.h"
#include "linux/intakeframe.h"

#include <QLocalServer>

#include <memory>
#include <vector>

// The intake service on a local socket. Frames are carried out one at a time
// across all clients, each to its end before the next is looked at: a client's
// commands keep their order, and while one runs the others wait in their
// sockets, so a long folder scan loses nothing.
class LocalIntakeServer : public IFileIntake
{
    Q_OBJECT
public:
    explicit LocalIntakeServer(QObject *parent = nullptr);
    ~LocalIntakeServer() override;

    // socketPath is absolute, in a folder private to this user; a stale socket
    // there must have been removed by the caller, who holds the lock.
    [[nodiscard]] bool listen(const QString &socketPath);
    [[nodiscard]] bool isListening() const { return m_server.isListening(); }
    [[nodiscard]] QString socketPath() const { return m_server.fullServerName(); }
    [[nodiscard]] QString errorString() const { return m_server.errorString(); }

    void postOwnCommands(const QStringList &commands) override;

private:
    struct Conversation;

    void acceptConnections();
    void pump();
    [[nodiscard]] bool step(Conversation &c);
    void carryOut(Conversation &c, intakeframe::Kind kind, const QByteArray &payload);
    void end(Conversation &c);

    QLocalServer m_server;
    std::vector<std::unique_ptr<Conversation>> m_conversations;
    bool m_pumping = false;
};
