#include "linux/localintakeserver.h"

#include "linux/intakeframe.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

using namespace intakeframe;

namespace {

// The folder is already private; the credentials keep out a peer that got a
// descriptor to the socket some other way.
bool peerIsThisUser(qintptr descriptor, uid_t *peerUid)
{
    ucred cred{};
    socklen_t length = sizeof cred;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 ||
        length != sizeof cred)
        return false;
    *peerUid = cred.uid;
    return cred.uid == ::getuid();
}

} // namespace

struct LocalIntakeServer::Conversation
{
    QLocalSocket *socket = nullptr; // null for this copy's own commands
    QStringList own;
    QByteArray frame;      // the part of the current frame read so far
    bool accepted = false; // the topic was ours: the window hears of this conversation
    bool finished = false;
    // Commands the window holds. A client's next frame is read only when none is
    // held; this copy's own commands were all given at once, so they go on, and only
    // the end waits.
    QList<quint64> holds;
    QDeadlineTimer idle; // passes when the client has been silent too long
};

LocalIntakeServer::LocalIntakeServer(const IntakeLimits &limits, QObject *parent)
    : IFileIntake(parent), m_limits(limits)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // Clients beyond the conversations held wait in the kernel's listen backlog
    // rather than as sockets in Qt's queue.
    m_server.setMaxPendingConnections(1);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        boundQueuedReads();
        pump();
    });
    m_relistenTimer.setInterval(m_limits.relistenPause);
    connect(&m_relistenTimer, &QTimer::timeout, this, &LocalIntakeServer::listenAgain);
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &LocalIntakeServer::pump);
}

LocalIntakeServer::~LocalIntakeServer()
{
    // The sockets die with the server below; their last signals must not reach
    // an object that is half gone.
    const QList<QLocalSocket *> sockets = m_server.findChildren<QLocalSocket *>();
    for (QLocalSocket *s : sockets)
        s->disconnect(this);
    m_server.close();
}

bool LocalIntakeServer::listen(const QString &socketPath, std::function<bool()> holdsLock)
{
    m_socketPath = socketPath;
    m_holdsLock = std::move(holdsLock);
    // Qt closes the listener when accepting fails (when no descriptor is left, for
    // one) and tells nobody, so the server looks for itself.
    m_relistenTimer.start();
    const bool listening = listenNow();
    // The caller reports a first failure.
    m_lossReported = !listening;
    return listening;
}

bool LocalIntakeServer::listenNow()
{
    if (!m_holdsLock())
        return false;
    // The lock is ours, so a socket left here belongs to a listener that has died.
    QLocalServer::removeServer(m_socketPath);
    return m_server.listen(m_socketPath);
}

void LocalIntakeServer::listenAgain()
{
    if (m_server.isListening()) {
        m_lossReported = false;
        return;
    }
    if (!m_lossReported) {
        qWarning("wendrow: the intake service stopped listening (%s); trying again while this "
                 "copy holds the lock",
                 qUtf8Printable(m_server.errorString()));
        m_lossReported = true;
    }
    // Clients that Qt had accepted before the failure are still in its queue.
    if (listenNow())
        pump();
}

qint64 LocalIntakeServer::unsentBytes() const
{
    qint64 unsent = 0;
    for (const auto &c : m_conversations) {
        if (c->socket)
            unsent += c->socket->bytesToWrite();
    }
    return unsent;
}

void LocalIntakeServer::postOwnCommands(const QStringList &commands)
{
    auto c = std::make_unique<Conversation>();
    c->own = commands;
    c->accepted = true;
    m_conversations.push_back(std::move(c));
    // The window is still being set up: its commands wait for the event loop.
    QMetaObject::invokeMethod(
        this, [this] { pump(); }, Qt::QueuedConnection);
}

void LocalIntakeServer::boundQueuedReads()
{
    // With a bound, Qt stops reading a client that sends faster than commands are
    // carried out, and the kernel holds the rest back. Qt reads a socket from the
    // moment it has accepted it, also while it waits in the queue as a child of the
    // server, so the bound is set before the event loop runs again.
    const QList<QLocalSocket *> sockets =
        m_server.findChildren<QLocalSocket *>(Qt::FindDirectChildrenOnly);
    for (QLocalSocket *s : sockets)
        s->setReadBufferSize(headerSize + maxPayload);
}

bool LocalIntakeServer::takeConnections()
{
    bool took = false;
    for (;;) {
        const auto clients =
            std::ranges::count_if(m_conversations, [](const std::unique_ptr<Conversation> &c) {
                return c->socket && !c->finished;
            });
        // Qt's queue cannot be taken from while the listener is closed.
        if (clients >= m_limits.conversations || !m_server.isListening())
            return took;
        QLocalSocket *s = m_server.nextPendingConnection();
        if (!s)
            return took;
        took = true;
        uid_t uid = 0;
        if (!peerIsThisUser(s->socketDescriptor(), &uid)) {
            qWarning("wendrow: refused a connection to the intake service from user %u",
                     unsigned(uid));
            s->abort();
            s->deleteLater();
            continue;
        }
        connect(s, &QLocalSocket::readyRead, this, &LocalIntakeServer::pump);
        connect(s, &QLocalSocket::disconnected, this, &LocalIntakeServer::pump);
        // A client that had stopped taking its acknowledgements has taken some.
        connect(s, &QLocalSocket::bytesWritten, this, &LocalIntakeServer::pump);
        auto c = std::make_unique<Conversation>();
        c->socket = s;
        c->idle = QDeadlineTimer(m_limits.idleTime);
        m_conversations.push_back(std::move(c));
    }
}

void LocalIntakeServer::pump()
{
    // A command further up the stack is running an event loop; the loop below
    // picks up whatever arrived once that command is done.
    if (m_pumping)
        return;
    m_pumping = true;
    bool moved = true;
    while (moved) {
        moved = takeConnections();
        // One frame per conversation per round; the vector may grow meanwhile.
        for (std::size_t i = 0; i < m_conversations.size(); ++i) {
            if (step(*m_conversations[i]))
                moved = true;
        }
        std::erase_if(m_conversations, [](const std::unique_ptr<Conversation> &c) {
            if (c->finished && c->socket)
                c->socket->deleteLater();
            return c->finished;
        });
    }
    m_pumping = false;
    scheduleIdleCheck();
}

bool LocalIntakeServer::step(Conversation &c)
{
    if (c.finished)
        return false;
    if (!c.socket) {
        if (c.own.isEmpty()) {
            if (!c.holds.isEmpty())
                return false;
            end(c);
            return true;
        }
        // Given together, so they come before any client's.
        const QScopedValueRollback delivering(m_delivering, &c);
        while (!c.own.isEmpty())
            Q_EMIT executeMacro(QStringList{c.own.takeFirst()});
        return true;
    }

    // Its client waits for the acknowledgement and sends nothing meanwhile; one that
    // goes away is noticed after the release.
    if (!c.holds.isEmpty())
        return false;
    QLocalSocket &s = *c.socket;
    // A client that does not take its acknowledgements is not read until it does;
    // the kernel then holds back what it sends.
    if (s.bytesToWrite() <= m_limits.unsentAcknowledgements) {
        // The header, then the payload it announces, as far as they have come.
        std::optional<qsizetype> missing = bytesMissing(c.frame);
        while (missing && *missing > 0 && s.bytesAvailable() > 0) {
            c.frame += s.read(*missing);
            missing = bytesMissing(c.frame);
        }
        if (!missing) {
            end(c);
            return true;
        }
        if (*missing == 0) {
            const Header header = decodeHeader(c.frame.constData());
            const QByteArray payload = c.frame.sliced(headerSize);
            c.frame.clear();
            carryOut(c, header.kind, payload);
            return true;
        }
    }
    // A client that has gone away takes an unfinished frame with it, and one that
    // has been silent too long goes the same way.
    if (s.state() != QLocalSocket::ConnectedState || c.idle.hasExpired()) {
        end(c);
        return true;
    }
    return false;
}

void LocalIntakeServer::carryOut(Conversation &c, Kind kind, const QByteArray &payload)
{
    if (!c.accepted) {
        if (kind != Kind::Topic || QString::fromUtf8(payload).compare(QLatin1String(topicName),
                                                                      Qt::CaseInsensitive) != 0) {
            end(c);
            return;
        }
        c.accepted = true;
    } else if (kind == Kind::Execute) {
        const QScopedValueRollback delivering(m_delivering, &c);
        Q_EMIT executeMacro(QStringList{QString::fromUtf8(payload)});
        if (!c.holds.isEmpty())
            return;
    } else if (kind == Kind::Restore) {
        Q_EMIT restoreRequested(payload);
    } else {
        end(c);
        return;
    }
    // Nobody was read while the command ran: the silence of every client counts
    // from now.
    for (const auto &other : m_conversations)
        other->idle = QDeadlineTimer(m_limits.idleTime);
    acknowledge(c);
}

void LocalIntakeServer::acknowledge(Conversation &c)
{
    // The command may have run an event loop in which the client went away.
    if (c.socket && c.socket->state() == QLocalSocket::ConnectedState) {
        c.socket->write(encode(Kind::Ack));
        c.socket->flush();
    }
}

quint64 LocalIntakeServer::holdCommand()
{
    if (!m_delivering)
        return 0;
    m_delivering->holds.append(++m_lastHold);
    return m_lastHold;
}

void LocalIntakeServer::releaseCommand(quint64 hold)
{
    const auto it = std::ranges::find_if(
        m_conversations, [hold](const auto &c) { return hold != 0 && c->holds.contains(hold); });
    if (it == m_conversations.end())
        return;
    Conversation &c = **it;
    c.holds.removeOne(hold);
    // Released while still being delivered: carryOut acknowledges it as usual.
    if (m_delivering == &c)
        return;
    c.idle = QDeadlineTimer(m_limits.idleTime);
    acknowledge(c);
    QMetaObject::invokeMethod(
        this, [this] { pump(); }, Qt::QueuedConnection);
}

void LocalIntakeServer::end(Conversation &c)
{
    c.finished = true;
    if (c.socket)
        c.socket->abort();
    if (c.accepted)
        Q_EMIT conversationClosed();
}

void LocalIntakeServer::scheduleIdleCheck()
{
    std::optional<std::chrono::nanoseconds> next;
    for (const auto &c : m_conversations) {
        // A held conversation is not timed; its deadline starts anew at the release.
        if (c->socket && c->holds.isEmpty()) {
            const std::chrono::nanoseconds left = c->idle.remainingTimeAsDuration();
            next = next ? std::min(*next, left) : left;
        }
    }
    if (next)
        m_idleTimer.start(std::chrono::ceil<std::chrono::milliseconds>(*next));
    else
        m_idleTimer.stop();
}
