#include "linux/localintakeserver.h"

#include "linux/intakeframe.h"

#include <QLocalSocket>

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
};

LocalIntakeServer::LocalIntakeServer(QObject *parent) : IFileIntake(parent)
{
    connect(&m_server, &QLocalServer::newConnection, this, &LocalIntakeServer::acceptConnections);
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

bool LocalIntakeServer::listen(const QString &socketPath)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    return m_server.listen(socketPath);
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

void LocalIntakeServer::acceptConnections()
{
    while (QLocalSocket *s = m_server.nextPendingConnection()) {
        uid_t uid = 0;
        if (!peerIsThisUser(s->socketDescriptor(), &uid)) {
            qWarning("wendrow: refused a connection to the intake service from user %u",
                     unsigned(uid));
            s->abort();
            s->deleteLater();
            continue;
        }
        // Qt then stops reading a client that sends faster than commands are carried
        // out, and the kernel holds the rest back.
        s->setReadBufferSize(headerSize + maxPayload);
        connect(s, &QLocalSocket::readyRead, this, &LocalIntakeServer::pump);
        connect(s, &QLocalSocket::disconnected, this, &LocalIntakeServer::pump);
        auto c = std::make_unique<Conversation>();
        c->socket = s;
        m_conversations.push_back(std::move(c));
    }
    pump();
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
        moved = false;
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
}

bool LocalIntakeServer::step(Conversation &c)
{
    if (c.finished)
        return false;
    if (!c.socket) {
        if (c.own.isEmpty()) {
            end(c);
            return true;
        }
        const QString command = c.own.takeFirst();
        Q_EMIT executeMacro(QStringList{command});
        return true;
    }

    QLocalSocket &s = *c.socket;
    if (c.frame.size() < headerSize && s.bytesAvailable() > 0)
        c.frame += s.read(headerSize - c.frame.size());
    if (c.frame.size() >= headerSize) {
        const Header header = decodeHeader(c.frame.constData());
        if (header.length > maxPayload) {
            end(c);
            return true;
        }
        const qsizetype total = headerSize + qsizetype(header.length);
        if (c.frame.size() < total && s.bytesAvailable() > 0)
            c.frame += s.read(total - c.frame.size());
        if (c.frame.size() == total) {
            const QByteArray payload = c.frame.sliced(headerSize);
            c.frame.clear();
            carryOut(c, header.kind, payload);
            return true;
        }
    }
    // Everything there was has been read: a client that has gone away takes an
    // unfinished frame with it.
    if (s.state() != QLocalSocket::ConnectedState) {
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
        Q_EMIT executeMacro(QStringList{QString::fromUtf8(payload)});
    } else if (kind == Kind::Restore) {
        Q_EMIT restoreRequested(payload);
    } else {
        end(c);
        return;
    }
    // The command may have run an event loop in which the client went away.
    if (c.socket->state() == QLocalSocket::ConnectedState) {
        c.socket->write(encode(Kind::Ack));
        c.socket->flush();
    }
}

void LocalIntakeServer::end(Conversation &c)
{
    c.finished = true;
    if (c.socket)
        c.socket->abort();
    if (c.accepted)
        Q_EMIT conversationClosed();
}
