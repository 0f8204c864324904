#include "linux/localpeer.h"

#include "linux/intakeframe.h"
#include "linux/localintakeserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace intakeframe;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The first copy may spend a long while in one command (a folder scan), ours or
// another client's, before it gets to the next frame.
constexpr std::chrono::milliseconds acknowledgementWait = 2min;
constexpr std::chrono::milliseconds retryPause = 50ms;

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Creates the folder with mode 0700. Returns what is wrong with it, or nothing
// when it is a real folder of this user that nobody else may enter.
QString makePrivateFolder(const QString &folder)
{
    if (folder.isEmpty())
        return u"no runtime folder is known"_s;
    if (!QDir::isAbsolutePath(folder))
        return u"the runtime folder \"%1\" is not an absolute path"_s.arg(folder);
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) == 0) {
        // The umask may have taken away bits we need.
        if (::chmod(path.constData(), 0700) != 0)
            return u"cannot set the mode of \"%1\": %2"_s.arg(folder, errnoText());
    } else if (errno != EEXIST) {
        return u"cannot create \"%1\": %2"_s.arg(folder, errnoText());
    }
    struct stat st
    {
    };
    if (::lstat(path.constData(), &st) != 0)
        return u"cannot read \"%1\": %2"_s.arg(folder, errnoText());
    if (!S_ISDIR(st.st_mode))
        return u"\"%1\" is not a folder"_s.arg(folder);
    if (st.st_uid != ::getuid())
        return u"\"%1\" belongs to another user"_s.arg(folder);
    if ((st.st_mode & 07777) != 0700)
        return u"\"%1\" has mode %2, not 0700"_s.arg(folder).arg(st.st_mode & 07777, 4, 8,
                                                                 QLatin1Char('0'));
    return {};
}

QByteArray activationToken()
{
    QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty())
        token = qgetenv("DESKTOP_STARTUP_ID");
    return token;
}

// Sends one frame and waits until the server has carried it out.
[[nodiscard]] bool exchange(QLocalSocket &socket, const QByteArray &frame)
{
    if (socket.write(frame) != frame.size())
        return false;
    const QDeadlineTimer deadline(acknowledgementWait);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    }
    QByteArray answer;
    while (answer.size() < headerSize) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        answer += socket.read(headerSize - answer.size());
    }
    const Header header = decodeHeader(answer.constData());
    return header.kind == Kind::Ack && header.length == 0;
}

// Counts in acknowledged the frames carried out; false when the connection broke.
[[nodiscard]] bool converse(QLocalSocket &socket, const QList<QByteArray> &frames,
                            qsizetype &acknowledged)
{
    // A new connection is a new conversation: it names the topic again and goes on
    // with the first frame not yet carried out.
    if (!exchange(socket, encode(Kind::Topic, QByteArray(topicName))))
        return false;
    while (acknowledged < frames.size()) {
        if (!exchange(socket, frames[acknowledged]))
            return false;
        ++acknowledged;
    }
    socket.disconnectFromServer();
    return true;
}

} // namespace

LocalPeer::LocalPeer(const QString &runtimeFolder, std::chrono::milliseconds answerTime,
                     const IntakeLimits &limits)
    : m_answerTime(answerTime), m_limits(limits)
{
    m_folderProblem = makePrivateFolder(runtimeFolder);
    m_socketPath = runtimeFolder + u"/wendrow.sock";
    m_lockPath = runtimeFolder + u"/wendrow.lock";
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Only a holder that has died gives the lock up; age means nothing.
    m_lock->setStaleLockTime(0);
}

LocalPeer::~LocalPeer()
{
    // Stop serving before another copy can take the lock.
    m_intake.reset();
    m_lock.reset();
}

QString LocalPeer::defaultRuntimeFolder()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative value is invalid by the base directory rules.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        return {};
    return base + u"/wendrow";
}

bool LocalPeer::isListening()
{
    return intake() && m_intake->isListening();
}

IFileIntake *LocalPeer::intake()
{
    // The service is made when it is first asked for, so a copy can decide and
    // hand over under one application object and serve under another.
    if (m_first && !m_intake)
        serve();
    return m_intake.get();
}

bool LocalPeer::isFirstCopy()
{
    if (m_first)
        return true;
    if (!m_folderProblem.isEmpty()) {
        qWarning("wendrow: %s; this copy runs alone and other copies cannot hand it their "
                 "paths",
                 qUtf8Printable(m_folderProblem));
        becomeFirst(false);
        return true;
    }
    if (m_lock->tryLock(0)) {
        becomeFirst(true);
        return true;
    }
    if (m_lock->error() == QLockFile::LockFailedError)
        return false;
    qWarning("wendrow: cannot create the lock file \"%s\"; this copy runs alone",
             qUtf8Printable(m_lockPath));
    becomeFirst(false);
    return true;
}

// The lock is ours until this object ends, unless someone removed the file and
// another copy has taken it since: then the socket beside it is that copy's.
bool LocalPeer::holdsLock() const
{
    qint64 pid = 0;
    QString hostName;
    QString appName;
    return m_lock->isLocked() && m_lock->getLockInfo(&pid, &hostName, &appName) &&
           pid == QCoreApplication::applicationPid();
}

void LocalPeer::becomeFirst(bool serve)
{
    m_first = true;
    m_serve = serve;
}

void LocalPeer::serve()
{
    m_intake = std::make_unique<LocalIntakeServer>(m_limits);
    if (!m_serve)
        return;
    if (!m_intake->listen(m_socketPath, [this] { return holdsLock(); }))
        qWarning("wendrow: cannot listen at \"%s\": %s; other copies cannot hand this one "
                 "their paths",
                 qUtf8Printable(m_socketPath), qUtf8Printable(m_intake->errorString()));
}

ISingleInstance::HandOff LocalPeer::handOff(const QStringList &commands)
{
    if (m_first)
        return HandOff::BecameFirst;
    if (!m_folderProblem.isEmpty() && isFirstCopy())
        return HandOff::BecameFirst;

    QList<QByteArray> frames;
    for (const QString &command : commands)
        frames << encode(Kind::Execute, command.toUtf8());
    frames << encode(Kind::Restore, activationToken());

    qsizetype acknowledged = 0;
    QDeadlineTimer deadline(m_answerTime);
    for (;;) {
        // The first copy may have ended meanwhile, or never started listening.
        if (m_lock->tryLock(0)) {
            becomeFirst(true);
            return HandOff::BecameFirst;
        }
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        const auto connectWait = std::clamp(deadline.remainingTime(), qint64(1), qint64(1000));
        if (socket.waitForConnected(int(connectWait))) {
            const qsizetype before = acknowledged;
            if (converse(socket, frames, acknowledged))
                return HandOff::Delivered;
            // It answered before the break: give it (or its successor) time again.
            if (acknowledged > before)
                deadline = QDeadlineTimer(m_answerTime);
        }
        if (deadline.hasExpired())
            break;
        QThread::msleep(qulonglong(retryPause.count()));
    }
    if (m_lock->tryLock(0)) {
        becomeFirst(true);
        return HandOff::BecameFirst;
    }
    return HandOff::NoAnswer;
}
