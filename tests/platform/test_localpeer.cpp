/*
 * Checks how copies of the program settle on one first copy and how the others hand it their
 * commands over a local socket. Most tests build a LocalPeer on a fresh folder and ask
 * isFirstCopy() before using its intake; further copies then call handOff(), while raw sockets
 * write hand-made frames to try the limits. The service runs on the test's own thread, so tests
 * wait with QTRY macros that keep the event loop turning, and a blocking handOff() against it goes
 * on another thread. Lock files, dead sockets, descriptor limits and forked children are set up by
 * hand to bring about the failures.
 */
#include "linux/intakeframe.h"
#include "linux/localintakeserver.h"
#include "linux/localpeer.h"
#include "seams/fileintake.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <latch>
#include <memory>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace intakeframe;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using HandOff = ISingleInstance::HandOff;

namespace {

// Everything the window would hear from an intake service, in order.
class Heard : public QObject
{
public:
    // Construct it before anything is posted or connected: signals sent earlier are not recorded.
    // The intake must exist, so tests ask isFirstCopy() first.
    explicit Heard(IFileIntake *intake)
    {
        // The parts of one message are joined by a line feed, so a message of a and b would read
        // "exec a\nb", one event and not two.
        connect(intake, &IFileIntake::executeMacro, this,
                [this](const QStringList &msg) { events << u"exec "_s + msg.join(u'\n'); });
        connect(intake, &IFileIntake::restoreRequested, this, [this](const QByteArray &token) {
            // An empty token still leaves "restore " with its trailing blank, and the comparisons
            // below count on that.
            events << u"restore "_s + QString::fromUtf8(token);
        });
        connect(intake, &IFileIntake::conversationClosed, this, [this] { events << u"closed"_s; });
    }
    QStringList events;
};

// A second copy on a thread of its own, as another process would run it; the
// test's event loop serves it meanwhile.
class SecondCopy
{
public:
    // The arguments are captured by value because the thread may still use them after the
    // constructor has returned.
    SecondCopy(const QString &folder, const QStringList &commands,
               std::chrono::milliseconds answerTime = 5s)
    {
        m_thread.reset(QThread::create([this, folder, commands, answerTime] {
            // Built inside the thread function, so the peer and its socket belong to this thread
            // and are destroyed on it.
            LocalPeer peer(folder, answerTime);
            // With no other copy holding the lock there is nobody to hand to; the result then
            // keeps its starting value and cannot pass for a delivery.
            if (peer.isFirstCopy()) {
                wasFirst = true;
                return;
            }
            result = peer.handOff(commands);
            // Asked here because the peer dies when this function returns; the test can read only
            // the flags copied out of it.
            servesAfterwards = peer.intake() && peer.isListening();
        }));
        m_thread->start();
    }
    // The thread writes into this object, so it must have ended before the members go. The wait
    // blocks the test's event loop; if a check failed early, handOff() gets no more answers from
    // this thread and has to give up by itself.
    ~SecondCopy() { m_thread->wait(); }
    // Meant for polling with QTRY_VERIFY. A blocking wait on the thread would stop the event loop
    // that has to answer it.
    [[nodiscard]] bool finished() const { return m_thread->isFinished(); }

    // Atomic because the copy's thread writes these while the test's thread may read them.
    std::atomic<bool> wasFirst{false};
    // Starts as a failure, so only a handOff() that really returned Delivered can satisfy the
    // tests.
    std::atomic<HandOff> result{HandOff::NoAnswer};
    std::atomic<bool> servesAfterwards{false};

private:
    std::unique_ptr<QThread> m_thread;
};

// Each command travels as a message of its own, so two commands give two events: {"1", "2"}
// becomes {"exec 1", "exec 2"}.
QStringList execEvents(const QStringList &commands)
{
    QStringList events;
    for (const QString &c : commands)
        events << u"exec "_s + c;
    return events;
}

// Complete frames at the front of buffer, taken out of it.
QList<std::pair<Kind, QByteArray>> takeFrames(QByteArray &buffer)
{
    // Stream sockets keep no frame borders, so one read may bring several frames or part of one.
    // With a whole frame and two bytes of the next in the buffer, one pair is returned and the two
    // bytes stay for the next call.
    QList<std::pair<Kind, QByteArray>> frames;
    while (buffer.size() >= headerSize) {
        const Header header = decodeHeader(buffer.constData());
        // The header's length counts the payload alone. An incomplete frame is left untouched,
        // header included, and decoded again when more has arrived.
        if (buffer.size() < headerSize + qsizetype(header.length))
            break;
        // mid() makes a copy, so the payload outlives the removal from the buffer below.
        frames.append({header.kind, buffer.mid(headerSize, header.length)});
        buffer.remove(0, headerSize + header.length);
    }
    return frames;
}

// A socket file that nobody listens on, as a copy that was killed leaves it.
bool leaveDeadSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path has to be shorter than sun_path, 108 bytes on Linux; the zeroed structure supplies
    // the terminating null.
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind() creates the file. Without a listen() a client that finds it is refused, as with the
    // socket of a killed process.
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    // Closing the descriptor does not remove the file, which is what makes the leftover.
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// The descriptor of this process that listens on a socket bound inside folder (Qt
// binds in a temporary folder there and renames the socket into place).
int listeningDescriptorIn(const QString &folder)
{
    // The closing slash keeps a folder such as /tmp/a from matching a socket in /tmp/ab.
    const QByteArray prefix = QFile::encodeName(folder) + '/';
    // The entries are links whose targets, such as socket:[123], are no real paths; QDir lists
    // such broken links only with the System filter.
    const QStringList names =
        QDir(u"/proc/self/fd"_s).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const int fd = name.toInt();
        int listening = 0;
        socklen_t length = sizeof listening;
        sockaddr_un address{};
        socklen_t addressLength = sizeof address;
        // SO_ACCEPTCONN picks out the listener: accepted connections carry the same local name but
        // do not listen. Descriptors that are no sockets fail the first call and are passed over,
        // as is one already closed since the listing.
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) == 0 && listening &&
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &addressLength) == 0 &&
            address.sun_family == AF_UNIX && QByteArray(address.sun_path).startsWith(prefix))
            return fd;
    }
    // Callers check for a negative value before they use the descriptor.
    return -1;
}

// Lowers the descriptor limit of this process so that only spare more descriptors
// can be opened, as in a program that holds a thousand; it comes back at the end.
class DescriptorRoom
{
public:
    // Walks up the descriptor numbers until spare closed ones have been counted, then sets the
    // limit just above the last. With spare 2, numbers 0 to 4 and 6 open, the closed ones are 5
    // and 7, so the limit becomes 8 and only those two can still be opened.
    explicit DescriptorRoom(int spare)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        int fd = 0;
        for (int free = 0;; ++fd) {
            // F_GETFD fails on a number that is not open. The break comes before the loop's
            // increment, so fd is still the last free number counted.
            if (::fcntl(fd, F_GETFD) == -1 && ++free == spare)
                break;
        }
        rlimit lowered = m_saved;
        // The limit is one more than the highest number allowed. Only the soft limit changes, so
        // the destructor can raise it again without privileges; descriptors already open above it
        // would stay usable.
        lowered.rlim_cur = rlim_t(fd + 1);
        // Tests must check lowered(): had the call failed, they would run with plenty of
        // descriptors and prove nothing.
        m_lowered = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    // The limit belongs to the whole process, so without this the later tests would run short as
    // well.
    ~DescriptorRoom() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    Q_DISABLE_COPY_MOVE(DescriptorRoom)
    [[nodiscard]] bool lowered() const { return m_lowered; }

private:
    rlimit m_saved{};
    bool m_lowered = false;
};

pid_t deadPid()
{
    // The child leaves through _exit(), which skips the exit handlers and buffers it inherited. It
    // is waited for, so not even a zombie keeps the number, and a check for a living process finds
    // none.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so no
// row sees the folder or the tokens of another.
class LocalPeerTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_temp;
    // Only a path: init() does not create the folder. Tests that need a lock or socket in place
    // beforehand call makeFolder(); the others leave the creation to LocalPeer.
    QString m_folder;

    [[nodiscard]] bool makeFolder() const
    {
        // Mode 0700 matters, as refusedFolder() shows that a wider one makes the copy run alone.
        // Returns false when the folder is already there.
        return ::mkdir(QFile::encodeName(m_folder), 0700) == 0;
    }

    // A second copy hands over one command; the window hears it, the restore
    // request and the end of the conversation.
    void handOverOne(Heard &heard, const QString &command,
                     std::chrono::milliseconds answerTime = 5s) const
    {
        // Compares the complete list of events, so heard must be empty on entry. A failed check
        // returns from this helper only; the calling test is marked as failed but goes on.
        SecondCopy second(m_folder, {command}, answerTime);
        QTRY_VERIFY(second.finished());
        QCOMPARE(second.result, HandOff::Delivered);
        // The restore event has no token because cleanup() keeps the environment free of one. The
        // end of the conversation may be noticed only after the second copy has finished, hence
        // the retry.
        QTRY_COMPARE(heard.events, (QStringList{u"exec "_s + command, u"restore "_s, u"closed"_s}));
    }

private Q_SLOTS:
    void init()
    {
        // Replacing the pointer deletes the previous temporary folder with all its contents.
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        // The name must stay "wendrow": runtimeFolderIsPrivate() expects LocalPeer to choose this
        // very path below the runtime folder.
        m_folder = m_temp->path() + u"/wendrow"_s;
    }

    void cleanup()
    {
        // A token left by handOffDeliversInOrder() would turn up in the restore events of later
        // tests, which expect an empty one.
        qunsetenv("XDG_ACTIVATION_TOKEN");
        qunsetenv("DESKTOP_STARTUP_ID");
    }

    void firstAndSecondCopy()
    {
        // Held by pointer so that the lock can be given up in the middle of the test while second
        // lives on.
        auto first = std::make_unique<LocalPeer>(m_folder);
        QVERIFY(first->isFirstCopy());
        QVERIFY(first->intake());
        QVERIFY(first->isListening());

        LocalPeer second(m_folder);
        QVERIFY(!second.isFirstCopy());
        QVERIFY(!second.intake());
        // Asked again to show that the attempt of the second copy took nothing away from the
        // first.
        QVERIFY(first->isFirstCopy());

        // The second copy is still alive here, but it holds no lock, so the third finds the folder
        // free.
        first.reset();
        LocalPeer third(m_folder);
        QVERIFY(third.isFirstCopy());
    }

    void handOffDeliversInOrder_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QByteArray>("activationToken");
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<QString>("token");

        // With both variables set the activation token wins. The "]" and the non-ASCII letter
        // inside a path show that commands are passed on whole and not cut or parsed on the way.
        QTest::newRow("two paths, activation token")
            << QStringList{u"[\"/music/take 1.wav\"]"_s, u"[\"/mūsik/b]2.aiff\"]"_s}
            << QByteArray("act-1") << QByteArray("startup-1") << u"act-1"_s;
        QTest::newRow("startup id without activation token")
            << QStringList{u"[\"/a.wav\"]"_s} << QByteArray() << QByteArray("startup-2")
            << u"startup-2"_s;
        // Starting the program again without files still asks the window to come forward, so a
        // restore event is due even with no command.
        QTest::newRow("no paths, no token")
            << QStringList{} << QByteArray() << QByteArray() << QString();
    }

    void handOffDeliversInOrder()
    {
        QFETCH(QStringList, commands);
        QFETCH(QByteArray, activationToken);
        QFETCH(QByteArray, startupId);
        QFETCH(QString, token);
        // Set before SecondCopy starts its thread, as that copy finds the token in this process's
        // environment.
        if (!activationToken.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", activationToken);
        if (!startupId.isEmpty())
            qputenv("DESKTOP_STARTUP_ID", startupId);

        LocalPeer first(m_folder);
        QVERIFY(first.isFirstCopy());
        Heard heard(first.intake());

        SecondCopy second(m_folder, commands);
        QTRY_VERIFY(second.finished());
        QVERIFY(!second.wasFirst);
        QCOMPARE(second.result, HandOff::Delivered);
        QTRY_COMPARE(heard.events,
                     (execEvents(commands) + QStringList{u"restore "_s + token, u"closed"_s}));
    }

    void ownCommandsWaitForTheEventLoop()
    {
        LocalPeer first(m_folder);
        QVERIFY(first.isFirstCopy());
        Heard heard(first.intake());

        // The first check runs before any event is processed, so a signal sent from inside
        // postOwnCommands() would fail it. The end of the own commands counts as a closed
        // conversation, but no restore is asked for.
        first.intake()->postOwnCommands({u"[\"1.wav\"]"_s, u"[\"2.wav\"]"_s});
        QVERIFY(heard.events.isEmpty());
        QTRY_COMPARE(heard.events,
                     (execEvents({u"[\"1.wav\"]"_s, u"[\"2.wav\"]"_s}) + QStringList{u"closed"_s}));
    }

    void topicIsChecked_data()
    {
        QTest::addColumn<QByteArray>("firstFrame");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("our topic") << encode(Kind::Topic, "wendrowfiles") << true;
        // The topic is compared without regard to letter case.
        QTest::newRow("other letter case") << encode(Kind::Topic, "WendrowFILES") << true;
        QTest::newRow("other topic") << encode(Kind::Topic, "wendrowsettings") << false;
        QTest::newRow("command before the topic") << encode(Kind::Execute, "[\"/a.wav\"]") << false;
    }

    void topicIsChecked()
    {
        QFETCH(QByteArray, firstFrame);
        QFETCH(bool, accepted);
        LocalPeer first(m_folder);
        QVERIFY(first.isFirstCopy());
        Heard heard(first.intake());

        QLocalSocket client;
        client.connectToServer(first.socketPath());
        QVERIFY(client.waitForConnected(1000));
        // Both frames go in one write, so after a refused first frame the command is probably in
        // the service's buffer already and must still not be carried out.
        client.write(firstFrame + encode(Kind::Execute, "[\"/b.wav\"]"));

        if (accepted) {
            const QByteArray ack = encode(Kind::Ack);
            // One acknowledgement for the topic and one for the command. The size is awaited first
            // because an early readAll() could return just one of them.
            QTRY_COMPARE(client.bytesAvailable(), qint64(2 * ack.size()));
            QCOMPARE(client.readAll(), ack + ack);
            QCOMPARE(heard.events, QStringList{u"exec [\"/b.wav\"]"_s});
            client.disconnectFromServer();
            QTRY_COMPARE(heard.events, (QStringList{u"exec [\"/b.wav\"]"_s, u"closed"_s}));
        } else {
            // A client whose topic was not accepted is cut off without any bytes, and the window
            // does not even hear "closed" for it.
            QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
            QCOMPARE(client.readAll(), QByteArray());
            QCOMPARE(heard.events, QStringList{});
        }
    }

    void oversizedFrameDropsOnlyItsClient_data()
    {
        QTest::addColumn<quint32>("length");
        QTest::addColumn<bool>("dropped");

        // The limit is inclusive: maxPayload bytes pass and one more drops the client.
        QTest::newRow("at the limit") << maxPayload << false;
        QTest::newRow("one byte over") << maxPayload + 1 << true;
    }

    void oversizedFrameDropsOnlyItsClient()
    {
        QFETCH(quint32, length);
        QFETCH(bool, dropped);
        LocalPeer first(m_folder);
        QVERIFY(first.isFirstCopy());
        Heard heard(first.intake());

        QLocalSocket big;
        big.connectToServer(first.socketPath());
        QVERIFY(big.waitForConnected(1000));
        const QByteArray payload(qsizetype(length), 'a');
        // The topic goes first and is valid, so the length of the second frame is the only ground
        // for a refusal.
        big.write(encode(Kind::Topic, "wendrowfiles") + encode(Kind::Execute, payload));

        if (dropped) {
            QTRY_COMPARE(big.state(), QLocalSocket::UnconnectedState);
            // The conversation had begun with the accepted topic, so its end is reported, though
            // no command was.
            QCOMPARE(heard.events, QStringList{u"closed"_s});
        } else {
            QTRY_COMPARE(heard.events.size(), 1);
            QCOMPARE(heard.events.first(), u"exec "_s + QString::fromLatin1(payload));
            QCOMPARE(big.state(), QLocalSocket::ConnectedState);
        }
        // handOverOne() compares the whole list, so the events of the big client have to go first.
        // In the row that is not dropped, that client stays connected during the hand-over.
        heard.events.clear();

        handOverOne(heard, u"[\"/c.wav\"]"_s);
    }

    void otherUserIsRefused()
    {
        if (::geteuid() != 0)
            QSKIP("only root can connect as another user to this user's socket");
        LocalPeer first(m_folder);
        QVERIFY(first.isFirstCopy());
        Heard heard(first.intake());
        // Must stand before the connection is made; the test also fails if this warning never
        // comes. The number is the user id the child takes below.
        QTest::ignoreMessage(QtWarningMsg, "wendrow: refused a connection to the intake service "
                                           "from user 65534");

        // Prepared before the fork, so the child needs nothing but plain system calls and
        // allocates no memory.
        const QByteArray path = QFile::encodeName(first.socketPath());
        const QByteArray frames =
            encode(Kind::Topic, "wendrowfiles") + encode(Kind::Execute, "[\"/a.wav\"]");
        // A real process is needed because the service sees the credentials of the connecting
        // process. The child reports through its exit code: 0 refused, 1 answered, 3 identity not
        // changed, 4 connection or write failed.
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(20);
            // Credentials of another user; the file system still sees root, so the
            // private folder lets this client reach the socket.
            if (::seteuid(65534) != 0)
                ::_exit(3);
            ::setfsuid(0);
            // setfsuid() reports no errors, it only returns the previous id. Calling it with -1
            // changes nothing and so reads the current id, which must be 0. The order matters too,
            // as seteuid() also sets the file system id.
            if (::setfsuid(uid_t(-1)) != 0)
                ::_exit(3);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                ::_exit(4);
            if (::write(fd, frames.constData(), size_t(frames.size())) != frames.size())
                ::_exit(4);
            char byte = 0;
            // Blocks until the service answers or closes. A close while sent frames are still
            // unread on the other side shows up as ECONNRESET, so that counts as a refusal as
            // well.
            const ssize_t got = ::read(fd, &byte, 1);
            // 0: closed without an answer
            ::_exit(got == 0 || (got < 0 && errno == ECONNRESET) ? 0 : 1);
        }
        QVERIFY(child > 0);
        int status = 0;
        bool reaped = false;
        // WNOHANG leaves the event loop free to serve the child. The flag is remembered because a
        // second waitpid() on a reaped child fails, and QTRY may evaluate the condition again
        // after it was true.
        const auto childEnded = [&] {
            reaped = reaped || ::waitpid(child, &status, WNOHANG) == child;
            return reaped;
        };
        QTRY_VERIFY_WITH_TIMEOUT(childEnded(), 10000);
        // A child ended by its alarm was killed by a signal and fails here instead of showing a
        // misleading exit code.
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3)
            QSKIP("cannot take another user's credentials here");
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(heard.events, QStringList{});
    }

    void staleLockOfDeadCopy()
    {
        QVERIFY(makeFolder());
        QFile lock(m_folder + u"/wendrow.lock"_s);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The layout of a QLockFile: process id, application name, host name. The host must be
        // this one, because a process id can be checked only on its own machine; the dead id then
        // makes the lock stale.
        lock.write(QByteArray::number(deadPid()) + "\nwendrow\n" +
                   QSysInfo::machineHostName().toUtf8() + '\n');
        lock.close();
        // The leftover file would make a plain bind to the path fail, so the new first copy has to
        // clear it away before it can listen.
        QVERIFY(leaveDeadSocket(m_folder + u"/wendrow.sock"_s));

        LocalPeer first(m_folder);
        QVERIFY(first.isFirstCopy());
        QVERIFY(first.isListening());
        Heard heard(first.intake());
        handOverOne(heard, u"[\"/a.wav\"]"_s);
    }

    void noAnswerWhileLockHeld_data()
    {
        QTest::addColumn<bool>("deadSocket");
        QTest::newRow("no socket") << false;
        QTest::newRow("socket nobody listens on") << true;
    }

    void noAnswerWhileLockHeld()
    {
        QFETCH(bool, deadSocket);
        QVERIFY(makeFolder());
        QLockFile held(m_folder + u"/wendrow.lock"_s);
        // Zero means the lock is not judged stale by its age. Its owner is this running process,
        // so it is not stale on that ground either.
        held.setStaleLockTime(0);
        QVERIFY(held.tryLock(0));
        if (deadSocket)
            QVERIFY(leaveDeadSocket(m_folder + u"/wendrow.sock"_s));

        LocalPeer second(m_folder, 300ms);
        QVERIFY(!second.isFirstCopy());
        // With the lock held and nobody answering, the copy gives up after its short answer time
        // and must not start serving beside the holder.
        QCOMPARE(second.handOff({u"[\"/a.wav\"]"_s}), HandOff::NoAnswer);
        QVERIFY(!second.intake());
    }

    void becomesFirstWhenLockFree()
    {
        auto first = std::make_unique<LocalPeer>(m_folder);
        QVERIFY(first->isFirstCopy());
        LocalPeer second(m_folder, 300ms);
        // Settles its role while the lock is still held; only the later handOff() can find the
        // lock free.
        QVERIFY(!second.isFirstCopy());
        first.reset();

        // The copy takes over inside handOff(), so intake() is usable only from here on.
        QCOMPARE(second.handOff({u"[\"/a.wav\"]"_s}), HandOff::BecameFirst);
        QVERIFY(second.intake());
        QVERIFY(second.isListening());

        Heard heard(second.intake());
        handOverOne(heard, u"[\"/b.wav\"]"_s);
    }

    void becomesFirstWhenFirstEndsMidway()
    {
        // A first copy that carries out one command and then ends.
        QVERIFY(makeFolder());
        // This test plays the first copy with a bare lock and server on the paths LocalPeer uses,
        // so it can stop at an exact point.
        QLockFile lock(m_folder + u"/wendrow.lock"_s);
        lock.setStaleLockTime(0);
        QVERIFY(lock.tryLock(0));
        QLocalServer server;
        QVERIFY(server.listen(m_folder + u"/wendrow.sock"_s));
        QByteArray buffer;
        QStringList carriedOut;
        QLocalSocket *peer = nullptr;
        connect(&server, &QLocalServer::newConnection, this, [&] {
            peer = server.nextPendingConnection();
            connect(peer, &QLocalSocket::readyRead, this, [&] {
                buffer += peer->readAll();
                // For the commands 1, 2, 3 the topic is acknowledged, then 1 is recorded and
                // acknowledged, and the arrival of 2 breaks everything off.
                for (const auto &[kind, payload] : takeFrames(buffer)) {
                    if (kind == Kind::Execute && !carriedOut.isEmpty()) {
                        // The lock goes last, so a copy that obtains it finds neither an open
                        // connection nor a listener of the old one.
                        peer->abort();
                        server.close();
                        lock.unlock();
                        return;
                    }
                    if (kind == Kind::Execute)
                        carriedOut << QString::fromUtf8(payload);
                    peer->write(encode(Kind::Ack));
                }
            });
        });

        SecondCopy second(m_folder, {u"1"_s, u"2"_s, u"3"_s}, 2s);
        QTRY_VERIFY(second.finished());
        // Only the acknowledged command was carried out here. The second copy must notice the
        // broken connection, take the free lock and serve by itself.
        QCOMPARE(carriedOut, QStringList{u"1"_s});
        QCOMPARE(second.result, HandOff::BecameFirst);
        QVERIFY(second.servesAfterwards);
    }

    void severalCopiesAtOnce()
    {
        // No copy runs yet; all start together, one ends up first and the others
        // hand it their commands, while its commands are slow and run event loops.
        constexpr int copies = 6;
        // Every thread waits here with its peer built, so all ask isFirstCopy() at about the same
        // moment and race for the lock.
        std::latch start(copies);
        std::atomic<bool> stop{false};
        std::atomic<int> firsts{0};
        std::atomic<int> deliveredCount{0};
        // Counts executeMacro handlers that are active at once. A command delivered inside another
        // would bring depth, and so deepest, to 2.
        std::atomic<int> depth{0};
        std::atomic<int> deepest{0};
        QMutex mutex;
        QStringList received;

        auto commandsOf = [](int copy) {
            QStringList commands;
            for (int k = 0; k < 4; ++k)
                commands << u"[\"/c%1/%2.wav\"]"_s.arg(copy).arg(k);
            return commands;
        };
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < copies; ++i) {
            threads.emplace_back(QThread::create([&, i] {
                // Fewer conversations at once than copies: the others wait their turn.
                LocalPeer peer(m_folder, 5s, IntakeLimits{.conversations = 2});
                start.arrive_and_wait();
                if (!peer.isFirstCopy()) {
                    // Any other result leaves the counter short, and the wait for copies - 1 below
                    // runs out.
                    if (peer.handOff(commandsOf(i)) == HandOff::Delivered)
                        ++deliveredCount;
                    return;
                }
                ++firsts;
                // Lives on this thread and serves as the receiver, so the handler runs in the
                // first copy's thread and is disconnected when the thread function ends.
                QObject window;
                connect(peer.intake(), &IFileIntake::executeMacro, &window,
                        [&](const QStringList &msg) {
                            deepest = std::max(deepest.load(), ++depth);
                            {
                                // The test's thread reads the size meanwhile. The lock is released
                                // before events are processed, as a nested delivery would
                                // otherwise block on it for ever and not show up in the depth.
                                QMutexLocker locker(&mutex);
                                received << msg.join(u'\n');
                            }
                            QThread::msleep(5);
                            // Gives the service the chance to deliver the next command inside this
                            // one, which it must not take.
                            QCoreApplication::processEvents();
                            --depth;
                        });
                peer.intake()->postOwnCommands(commandsOf(i));
                QEventLoop loop;
                QTimer poll;
                // The test's thread only sets a flag; polling it lets this loop quit from its own
                // thread.
                connect(&poll, &QTimer::timeout, &loop, [&] {
                    if (stop)
                        loop.quit();
                });
                poll.start(10);
                loop.exec();
            }));
            threads.back()->start();
        }

        QTRY_COMPARE_WITH_TIMEOUT(deliveredCount.load(), copies - 1, 20000);
        auto receivedCount = [&] {
            QMutexLocker locker(&mutex);
            return received.size();
        };
        // Checked on its own, because the first copy's own commands count too and may be done
        // later than the last delivery: 6 copies with 4 commands make 24.
        QTRY_COMPARE(receivedCount(), qsizetype(copies * 4));
        stop = true;
        for (auto &t : threads)
            QVERIFY(t->wait(5000));

        QCOMPARE(firsts.load(), 1);
        QCOMPARE(deepest.load(), 1);
        // No mutex is needed any more, as every thread has ended.
        QCOMPARE(received.size(), copies * 4);
        // The order among the copies depends on the race, so only the order inside each copy is
        // compared.
        for (int i = 0; i < copies; ++i) {
            const QString prefix = u"[\"/c%1/"_s.arg(i);
            QStringList ofCopy;
            for (const QString &r : std::as_const(received))
                if (r.startsWith(prefix))
                    ofCopy << r;
            QCOMPARE(ofCopy, commandsOf(i));
        }
    }

    void idleConnectionsBeyondTheCap()
    {
        // Each connection costs the service a descriptor; one that kept them all
        // would run out, and Qt then closes the listener for good. The listener is
        // not tried again here: the cap alone keeps it.
        constexpr int idleCount = 40;
        // The one-minute pause keeps a reopened listener from hiding a failure, and the short idle
        // time lets the waiting clients pass through quickly.
        LocalPeer first(m_folder, 5s,
                        IntakeLimits{.conversations = 4, .idleTime = 100ms, .relistenPause = 1min});
        QVERIFY(first.isFirstCopy());
        Heard heard(first.intake());

        // Made after the service has opened its own files. The 60 spare descriptors lose 40 to the
        // client ends, which leaves about 20 for the service, too few to accept all 40.
        const DescriptorRoom room(idleCount * 3 / 2);
        QVERIFY(room.lowered());
        std::vector<std::unique_ptr<QLocalSocket>> idle;
        for (int i = 0; i < idleCount; ++i) {
            idle.push_back(std::make_unique<QLocalSocket>());
            idle.back()->connectToServer(first.socketPath());
            QVERIFY(idle.back()->waitForConnected(1000));
        }

        // The idle clients stay open. Dropped four at a time after 100 ms each, they take ten
        // rounds, about one second, so the command still gets its turn within the two seconds.
        handOverOne(heard, u"[\"/a.wav\"]"_s, 2s);
    }

    void clientBeyondTheCapIsReadBounded()
    {
        // One held conversation fills the cap; Qt has accepted the next client and
        // keeps it in its queue, where it must not read everything that client sends.
        LocalPeer first(m_folder, 5s, IntakeLimits{.conversations = 1, .idleTime = 1min});
        QVERIFY(first.isFirstCopy());
        QVERIFY(first.intake());
        QLocalSocket held;
        held.connectToServer(first.socketPath());
        QVERIFY(held.waitForConnected(1000));
        held.write(encode(Kind::Topic, "wendrowfiles"));
        // An acknowledgement is a bare header. Its arrival proves that this client holds the only
        // place before the next one connects.
        QTRY_COMPARE(held.bytesAvailable(), qint64(headerSize));

        QLocalSocket waiting;
        waiting.connectToServer(first.socketPath());
        QVERIFY(waiting.waitForConnected(1000));
        // 8 MiB, far more than the socket buffers usually hold, so most of it can leave the client
        // only if the service reads it.
        const QByteArray flood(8 << 20, 'x');
        waiting.write(flood);
        QTest::qWait(200); // the client goes on sending
        // What the client still has to write shows how much was taken: more than 4 MiB must be
        // left after the wait.
        QVERIFY2(waiting.bytesToWrite() > flood.size() / 2,
                 qPrintable(QString::number(waiting.bytesToWrite())));
    }

    void idleConversationIsDropped_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QStringList>("events");

        const QByteArray topic = encode(Kind::Topic, "wendrowfiles");
        // No topic was accepted, so the window hears nothing of this client, not even its end.
        QTest::newRow("nothing sent") << QByteArray() << QStringList{};
        QTest::newRow("silent after the topic") << topic << QStringList{u"closed"_s};
        // The complete header and 3 of the 10 payload bytes are sent. Part of a frame must not
        // keep the conversation alive, nor be carried out.
        QTest::newRow("stuck inside a frame")
            << topic + encode(Kind::Execute, "[\"/a.wav\"]").left(headerSize + 3)
            << QStringList{u"closed"_s};
    }

    void idleConversationIsDropped()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QStringList, events);
        LocalPeer first(m_folder, 5s, IntakeLimits{.idleTime = 100ms});
        QVERIFY(first.isFirstCopy());
        Heard heard(first.intake());

        QLocalSocket client;
        client.connectToServer(first.socketPath());
        QVERIFY(client.waitForConnected(1000));
        client.write(sent);
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 2000);
        QCOMPARE(heard.events, events);

        // The service goes on for the next client.
        heard.events.clear();
        handOverOne(heard, u"[\"/b.wav\"]"_s);
    }

    void longCommandIsNotIdle_data()
    {
        QTest::addColumn<bool>("eventLoop");
        QTest::newRow("the command runs an event loop") << true;
        QTest::newRow("the command blocks") << false;
    }

    void longCommandIsNotIdle()
    {
        QFETCH(bool, eventLoop);
        constexpr auto idleTime = 100ms;
        LocalPeer first(m_folder, 5s, IntakeLimits{.idleTime = idleTime});
        QVERIFY(first.isFirstCopy());
        Heard heard(first.intake());
        const QByteArray ack = encode(Kind::Ack);

        QLocalSocket searching;
        QLocalSocket waiting;
        for (QLocalSocket *client : {&searching, &waiting}) {
            client->connectToServer(first.socketPath());
            QVERIFY(client->waitForConnected(1000));
        }
        waiting.write(encode(Kind::Topic, "wendrowfiles"));
        QTRY_COMPARE(waiting.bytesAvailable(), qint64(ack.size()));
        QCOMPARE(waiting.readAll(), ack);

        // A folder search that takes several idle times; the other client sends its
        // next command meanwhile.
        connect(first.intake(), &IFileIntake::executeMacro, this, [&](const QStringList &msg) {
            // Without this check the /b.wav command would come back here and send itself again
            // without end.
            if (msg != QStringList{u"[\"/long/\"]"_s})
                return;
            waiting.write(encode(Kind::Execute, "[\"/b.wav\"]"));
            // Pushes the bytes to the kernel at once; in the blocking row no event loop runs that
            // would send them during the command.
            QVERIFY(waiting.flush());
            // Both ways take 400 ms, four idle times. After the blocking one the deadlines have
            // passed while the other client's command lies unread, and it must be read rather than
            // dropped.
            if (eventLoop)
                QTest::qWait(int((4 * idleTime).count()));
            else
                QThread::msleep(qulonglong((4 * idleTime).count()));
        });
        searching.write(encode(Kind::Topic, "wendrowfiles") +
                        encode(Kind::Execute, "[\"/long/\"]"));

        // The searching client has read nothing yet, so topic and command make two
        // acknowledgements. The waiting one already took that of its topic.
        QTRY_COMPARE(searching.bytesAvailable(), qint64(2 * ack.size()));
        QTRY_COMPARE(waiting.bytesAvailable(), qint64(ack.size()));
        QCOMPARE(searching.state(), QLocalSocket::ConnectedState);
        QCOMPARE(waiting.state(), QLocalSocket::ConnectedState);
        QCOMPARE(heard.events, (QStringList{u"exec [\"/long/\"]"_s, u"exec [\"/b.wav\"]"_s}));
    }

    // A window that searches: each command is held and carried out later, one at a
    // time in arrival order. Two second copies hand over while the own command
    // searches; each copy's next command is read only once its last is done, and
    // a held command's client is not dropped as idle.
    void heldCommandsKeepTheirOrder()
    {
        LocalPeer first(m_folder, 5s, IntakeLimits{.idleTime = 300ms});
        QVERIFY(first.isFirstCopy());
        IFileIntake *intake = first.intake();
        QStringList events;
        QList<std::pair<QString, quint64>> line; // commands waiting, and the one running
        bool searching = true;
        connect(intake, &IFileIntake::executeMacro, this, [&](const QStringList &msg) {
            events << u"exec "_s + msg.join(u'\n');
            // The hold is taken while the signal is being delivered. Until it is released the
            // command counts as unfinished and its client gets no further one carried out.
            line.append({msg.join(u'\n'), intake->holdCommand()});
        });
        connect(intake, &IFileIntake::conversationClosed, this, [&] { events << u"closed"_s; });
        QTimer work;
        connect(&work, &QTimer::timeout, this, [&] {
            // While searching is set nothing leaves the line, which stands for a long first
            // command.
            if (line.isEmpty() || searching)
                return;
            const auto [command, hold] = line.takeFirst();
            QVERIFY(hold != 0);
            // Noted before the release, so "done" stands ahead of any event the release sets off;
            // the comparisons at the end rely on it.
            events << u"done "_s + command;
            intake->releaseCommand(hold);
        });
        work.start(20);
        // This copy's own commands are given together, before any client's.
        const QStringList own{u"[\"/long/\"]"_s, u"[\"/own.wav\"]"_s};
        intake->postOwnCommands(own);
        // Own commands arrive together without waiting for a release, whereas each copy below adds
        // only one entry until that one is done.
        QTRY_COMPARE(line.size(), 2);

        const QStringList a{u"[\"/a1.wav\"]"_s, u"[\"/a2/\"]"_s, u"[\"/a3.wav\"]"_s};
        const QStringList b{u"[\"/b1/\"]"_s, u"[\"/b2.wav\"]"_s};
        SecondCopy copyA(m_folder, a);
        // Waiting for the first command of copy A before B starts makes the order of arrival
        // certain.
        QTRY_COMPARE(line.size(), 3);
        SecondCopy copyB(m_folder, b);
        QTRY_COMPARE(line.size(), 4);
        // Longer than the idle time: both copies wait with a command held, and the
        // server does not spin on their deadlines meanwhile.
        const auto cpu = [] {
            // RUSAGE_THREAD counts this thread alone, where the service runs, and leaves out the
            // threads of the two copies. User and system time are added up in milliseconds.
            rusage usage{};
            ::getrusage(RUSAGE_THREAD, &usage);
            return usage.ru_utime.tv_sec * 1000 + usage.ru_utime.tv_usec / 1000 +
                   usage.ru_stime.tv_sec * 1000 + usage.ru_stime.tv_usec / 1000;
        };
        const auto cpuBefore = cpu();
        // Twice the idle time. The line must stay at 4, so no second command was read, and less
        // than 150 ms of processor time may have been used.
        QTest::qWait(600);
        QCOMPARE(line.size(), 4);
        QVERIFY2(cpu() - cpuBefore < 150, qPrintable(QString::number(cpu() - cpuBefore)));
        searching = false;

        QTRY_VERIFY(copyA.finished() && copyB.finished());
        QCOMPARE(copyA.result, HandOff::Delivered);
        QCOMPARE(copyB.result, HandOff::Delivered);
        // One end each for the own commands, copy A and copy B.
        QTRY_COMPARE(events.count(u"closed"_s), 3);
        // Carried out in arrival order, and nothing more of a copy read before its
        // last command was done.
        QStringList done;
        for (const QString &e : std::as_const(events)) {
            if (e.startsWith(u"done "_s))
                done << e.mid(5);
        }
        // The line starts as own 0, own 1, a 0, b 0. Finishing a 0 lets a 1 in behind b 0, then b
        // 0 lets in b 1, and a 1 lets in a 2.
        QCOMPARE(done, (QStringList{own[0], own[1], a[0], b[0], a[1], b[1], a[2]}));
        QVERIFY(events.indexOf(u"closed"_s) > events.indexOf(u"done "_s + own[1]));
        for (const QStringList &copy : {a, b}) {
            for (qsizetype k = 1; k < copy.size(); ++k)
                QVERIFY(events.indexOf(u"done "_s + copy[k - 1]) <
                        events.indexOf(u"exec "_s + copy[k]));
        }
        // A hold given back twice, or one never taken, changes nothing.
        intake->releaseCommand(1);
        intake->releaseCommand(0);
        // Outside an executeMacro delivery there is no command to hold, which is reported as 0.
        QCOMPARE(intake->holdCommand(), quint64(0));
    }

    void floodingClientIsNotRead()
    {
        QVERIFY(makeFolder());
        // The server is used directly here, so that its unsentBytes() can be watched. The long
        // idle time keeps the stalled client from being dropped.
        const IntakeLimits limits{.idleTime = 1min, .unsentAcknowledgements = 256};
        LocalIntakeServer server(limits);
        QVERIFY(server.listen(m_folder + u"/wendrow.sock"_s, [] { return true; }));
        int carriedOut = 0;
        connect(&server, &IFileIntake::executeMacro, this, [&] { ++carriedOut; });

        // Far more acknowledgements than the kernel holds for a client that takes
        // none of them.
        constexpr int frames = 10000;
        QByteArray flood = encode(Kind::Topic, "wendrowfiles");
        for (int i = 0; i < frames; ++i)
            flood += encode(Kind::Execute, "[\"/a.wav\"]");
        QLocalSocket client;
        client.connectToServer(m_folder + u"/wendrow.sock"_s);
        QVERIFY(client.waitForConnected(1000));
        // With room for one byte the client takes almost nothing in, so the acknowledgements fill
        // the kernel's buffers and then pile up in the server.
        client.setReadBufferSize(1);
        client.write(flood);

        // The limit may be passed by the one acknowledgement that crosses it, and by no more.
        const qint64 bound = limits.unsentAcknowledgements + encode(Kind::Ack).size();
        QTRY_VERIFY(server.unsentBytes() > limits.unsentAcknowledgements);
        const int stalledAt = carriedOut;
        QTest::qWait(200); // the client goes on sending
        QVERIFY2(server.unsentBytes() <= bound, qPrintable(QString::number(server.unsentBytes())));
        // Once the limit is passed no further command may be carried out, even though thousands
        // are already sent.
        QCOMPARE(carriedOut, stalledAt);
        QVERIFY(carriedOut < frames);

        // Once it takes its acknowledgements the rest is carried out, nothing lost.
        QByteArray acks;
        connect(&client, &QLocalSocket::readyRead, this, [&] { acks += client.readAll(); });
        // Zero lifts the size limit. What was buffered before is taken by hand, since no new
        // readyRead is due for it and reading has to get going again.
        client.setReadBufferSize(0);
        acks += client.readAll();
        QTRY_COMPARE(carriedOut, frames);
        // One acknowledgement for the topic and one for each of the 10000 commands.
        QTRY_COMPARE(acks.size(), qsizetype(frames + 1) * headerSize);
    }

    void listensAgainAfterItsListenerFailed_data()
    {
        QTest::addColumn<bool>("lockStillOurs");
        QTest::newRow("the lock is still ours") << true;
        QTest::newRow("another copy has taken the lock") << false;
    }

    void listensAgainAfterItsListenerFailed()
    {
        QFETCH(bool, lockStillOurs);
        LocalPeer first(m_folder, 5s, IntakeLimits{.relistenPause = 20ms});
        QVERIFY(first.isFirstCopy());
        Heard heard(first.intake());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"the intake service stopped listening"_s));
        if (!lockStillOurs) {
            // The lock file was removed and a copy of a new session took the lock.
            QFile lock(m_folder + u"/wendrow.lock"_s);
            QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The parent is a running process other than this one, so the lock counts as held by
            // someone else. A dead id would make it stale and free to take.
            lock.write(QByteArray::number(::getppid()) + "\nwendrow\n" +
                       QSysInfo::machineHostName().toUtf8() + '\n');
        }

        // Accepting fails on a listener shut down under it, as it does when no
        // descriptor is left, and Qt then closes the listener.
        const int listener = listeningDescriptorIn(m_folder);
        QVERIFY(listener >= 0);
        QCOMPARE(::shutdown(listener, SHUT_RD), 0);

        if (lockStillOurs) {
            // The second copy may arrive while nothing listens, and has to get through within its
            // two seconds once the 20 ms pause is over.
            handOverOne(heard, u"[\"/a.wav\"]"_s, 2s);
            QVERIFY(first.isListening());
        } else {
            QTRY_VERIFY(!first.isListening());
            // Ten times the pause, enough for a wrong second attempt to show. The socket file must
            // be gone too, as the path now belongs to the copy that has the lock.
            QTest::qWait(200);
            QVERIFY(!first.isListening());
            QVERIFY(!QFileInfo::exists(first.socketPath()));
        }
    }

    void waitingCopyOutlivesTheListener()
    {
        // One held conversation fills the cap and a second copy waits its turn in
        // Qt's queue when the listener fails; it is served all the same.
        LocalPeer first(m_folder, 5s,
                        IntakeLimits{.conversations = 1, .idleTime = 1min, .relistenPause = 1s});
        QVERIFY(first.isFirstCopy());
        Heard heard(first.intake());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"the intake service stopped listening"_s));
        QLocalSocket held;
        held.connectToServer(first.socketPath());
        QVERIFY(held.waitForConnected(1000));
        held.write(encode(Kind::Topic, "wendrowfiles"));
        QTRY_COMPARE(held.bytesAvailable(), qint64(headerSize));

        SecondCopy second(m_folder, {u"[\"/a.wav\"]"_s});
        QTest::qWait(100); // it connects and Qt accepts it
        const int listener = listeningDescriptorIn(m_folder);
        QVERIFY(listener >= 0);
        QCOMPARE(::shutdown(listener, SHUT_RD), 0);
        // The pause of one second leaves time to see this state and to free the place before the
        // service listens again.
        QTRY_VERIFY(!first.isListening());
        // Its turn comes while nothing listens.
        held.disconnectFromServer();
        // This end belongs to the held client; only then is there room for the waiting copy.
        QTRY_COMPARE(heard.events, QStringList{u"closed"_s});

        QTRY_VERIFY(second.finished());
        QCOMPARE(second.result, HandOff::Delivered);
        QTRY_COMPARE(heard.events, (QStringList{u"closed"_s, u"exec [\"/a.wav\"]"_s, u"restore "_s,
                                                u"closed"_s}));
    }

    void runtimeFolderIsPrivate()
    {
        // The guard below puts the value back on every way out, including the early return of a
        // failed check.
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_temp->path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", saved); });

        // Without a folder given, LocalPeer works out its own from the runtime folder, so the
        // variable must be set before this.
        LocalPeer first;
        QVERIFY(first.isFirstCopy());
        QVERIFY(first.isListening());
        QCOMPARE(first.socketPath(), m_folder + u"/wendrow.sock"_s);

        struct stat st
        {
        };
        // lstat() does not follow links, so a symbolic link to a folder would fail the next check.
        QCOMPARE(::lstat(QFile::encodeName(m_folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        // The mask takes in the set-id and sticky bits as well, so the mode must be exactly 0700.
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
        QCOMPARE(::lstat(QFile::encodeName(first.socketPath()).constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
    }

    void refusedFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("mode 0755") << u"0755"_s;
        QTest::newRow("mode 0711") << u"0711"_s;
        QTest::newRow("a file") << u"file"_s;
        QTest::newRow("a symbolic link") << u"link"_s;
        QTest::newRow("another user's") << u"foreign"_s;
    }

    void refusedFolder()
    {
        QFETCH(QString, kind);
        const QByteArray path = QFile::encodeName(m_folder);
        // Where lock and socket would land if the folder were used after all: behind the link for
        // that row, in the folder itself for the others.
        const QString inside = kind == u"link" ? m_temp->path() + u"/target"_s : m_folder;
        if (kind == u"file") {
            QFile file(m_folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == u"link") {
            // The target is private and our own, so the link itself is the only ground for the
            // refusal.
            QVERIFY(::mkdir(QFile::encodeName(inside).constData(), 0700) == 0);
            QVERIFY(::symlink(QFile::encodeName(inside).constData(), path.constData()) == 0);
        } else {
            QVERIFY(makeFolder());
            if (kind == u"foreign") {
                if (::geteuid() != 0)
                    QSKIP("only root can give a folder to another user");
                // The mode stays 0700 here, so only the owner differs.
                QVERIFY(::chown(path.constData(), 65534, 65534) == 0);
            } else {
                // The row's name is read as an octal number, so "0755" gives the mode 0755.
                QVERIFY(::chmod(path.constData(), mode_t(kind.toUInt(nullptr, 8))) == 0);
            }
        }

        LocalPeer alone(m_folder);
        // Placed after the constructor, so the warning has to come from isFirstCopy().
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"runs alone"_s));
        // A copy that cannot use the folder counts itself as the first but leaves no lock or
        // socket there, so no other copy can reach it.
        QVERIFY(alone.isFirstCopy());
        QVERIFY(!alone.isListening());
        QVERIFY(!QFileInfo::exists(inside + u"/wendrow.lock"_s));
        QVERIFY(!QFileInfo::exists(inside + u"/wendrow.sock"_s));

        // It still carries out its own commands.
        QVERIFY(alone.intake());
        Heard heard(alone.intake());
        alone.intake()->postOwnCommands({u"[\"/a.wav\"]"_s});
        QTRY_COMPARE(heard.events, (QStringList{u"exec [\"/a.wav\"]"_s, u"closed"_s}));
    }
};

// Supplies a QCoreApplication, whose event loop serves the sockets, and needs no display.
QTEST_GUILESS_MAIN(LocalPeerTest)
#include "test_localpeer.moc"
