#pragma once

#include "linux/intakeframe.h"
#include "seams/fileintake.h"

#include <QLocalServer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// What one client may take of the service, so that none, however it behaves, can
// shut the others out or make the program grow.
struct IntakeLimits
{
    // Conversations held at once. A second copy's conversation lasts milliseconds and
    // commands are carried out one at a time anyway; further clients wait in the
    // listen backlog, which costs no descriptor, until one ends.
    int conversations = 8;
    // A conversation that gives no complete frame for this long is dropped. Nobody is
    // read while a command runs on the window's thread, so the time counts from the
    // conversation's start or from the end of the last frame carried out, no matter
    // whose; a held command's client is not timed until it is released. A live
    // second copy sends its next frame as soon as it has the acknowledgement; one
    // dropped all the same connects again and goes on with the frame not
    // acknowledged.
    std::chrono::milliseconds idleTime = std::chrono::seconds(3);
    // While more acknowledgement bytes than this wait for their client, its frames
    // are not read. A second copy reads each one before it sends the next frame, so
    // it never has more than one waiting.
    qint64 unsentAcknowledgements = 4096;
    // How often a listener that has failed is tried again; far below the few seconds
    // a second copy keeps trying to connect.
    std::chrono::milliseconds relistenPause = std::chrono::seconds(1);
};

// The intake service on a local socket. A client's frames are carried out one at a
// time, each to its end before its next is read, so its commands keep their order.
// A command the window holds (a folder search) is acknowledged when it is released;
// other clients' commands are delivered meanwhile and wait in the window's line.
class LocalIntakeServer : public IFileIntake
{
    Q_OBJECT
public:
    explicit LocalIntakeServer(const IntakeLimits &limits = {}, QObject *parent = nullptr);
    ~LocalIntakeServer() override;

    // socketPath is absolute, in a folder private to this user. holdsLock tells
    // whether the lock beside it still names this copy: only then does the server
    // remove a stale socket there and listen, now and whenever its listener fails.
    [[nodiscard]] bool listen(const QString &socketPath, std::function<bool()> holdsLock);
    [[nodiscard]] bool isListening() const { return m_server.isListening(); }
    [[nodiscard]] QString errorString() const { return m_server.errorString(); }
    // Acknowledgement bytes written and not yet taken by their clients.
    [[nodiscard]] qint64 unsentBytes() const;

    void postOwnCommands(const QStringList &commands) override;
    [[nodiscard]] quint64 holdCommand() override;
    void releaseCommand(quint64 hold) override;

private:
    struct Conversation;

    void boundQueuedReads();
    [[nodiscard]] bool listenNow();
    void listenAgain();
    void pump();
    [[nodiscard]] bool takeConnections();
    [[nodiscard]] bool step(Conversation &c);
    void carryOut(Conversation &c, intakeframe::Kind kind, const QByteArray &payload);
    void end(Conversation &c);
    void scheduleIdleCheck();
    void acknowledge(Conversation &c);

    IntakeLimits m_limits;
    QLocalServer m_server;
    QString m_socketPath;
    std::function<bool()> m_holdsLock;
    QTimer m_relistenTimer;
    QTimer m_idleTimer;
    bool m_lossReported = false;
    std::vector<std::unique_ptr<Conversation>> m_conversations;
    bool m_pumping = false;
    Conversation *m_delivering = nullptr; // whose command executeMacro carries
    quint64 m_lastHold = 0;
};
