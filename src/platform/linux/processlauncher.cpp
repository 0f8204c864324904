#include "linux/processlauncher.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#ifdef __has_include
#if __has_include(<linux/close_range.h>)
#include <linux/close_range.h>
#endif
#endif

namespace {

constexpr int startWaitMs = 5000;
constexpr int reapWaitMs = 5000;
// Enough for a few lines of the encoder's complaints, and no more.
constexpr qsizetype errorTail = 4096;
constexpr qsizetype errorLineLength = 300;

// Runs in the child between fork and exec, so only async-signal-safe calls.
// Qt reports a failed exec through a pipe of its own that is open here with
// FD_CLOEXEC; closing it would turn a missing program into a hang. So every
// descriptor above 2 is only marked close-on-exec, and exec closes them all.
void closeInheritedDescriptors(int openMax)
{
#ifdef CLOSE_RANGE_CLOEXEC
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    // Kernels before 5.11: close what exec would keep, leave Qt's own pipes.
    for (int fd = 3; fd < openMax; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::close(fd);
    }
}

} // namespace

// What the launcher's thread and the window both read and write, under the lock.
struct ProcessEncoderLauncher::Shared
{
    enum class Phase
    {
        Idle,
        Starting, // taken, not executed yet
        Running,
        Ended
    };
    mutable QMutex lock;
    Phase phase = Phase::Idle;
    qint64 pid = 0;             // the encoder's, while Qt has not reaped it
    bool suspendWanted = false; // paused before it was executed
    ExitStatus status;
    QByteArray errors; // the tail of its standard error
};

// The QProcess, living on the launcher's thread.
class ProcessEncoderLauncher::Runner : public QObject
{
public:
    Runner(std::shared_ptr<Shared> shared, ProcessEncoderLauncher *owner)
        : m_shared(std::move(shared)), m_owner(owner), m_process(this)
    {
        m_process.setStandardInputFile(QProcess::nullDevice());
        m_process.setStandardOutputFile(QProcess::nullDevice());
        // Read as it comes, so a talkative encoder never blocks on a full pipe.
        m_process.setReadChannel(QProcess::StandardError);
        connect(&m_process, &QProcess::readyReadStandardError, this, &Runner::readErrors);

        // Looked up here: sysconf is not on the list of calls safe after fork.
        const long limit = ::sysconf(_SC_OPEN_MAX);
        const int openMax = limit > 0 && limit < INT_MAX ? int(limit) : INT_MAX;
        const pid_t ours = ::getpid();
        m_process.setChildProcessModifier([openMax, ours] {
            // A session leader cannot leave its process group, so the group id
            // stays the encoder's pid for every signal we send.
            ::setsid();
            // Should we die while it is paused, the encoder is woken and finishes
            // its MP3 as an orphan, instead of staying stopped for ever. We may
            // already be gone before the request takes hold.
            ::prctl(PR_SET_PDEATHSIG, SIGCONT);
            if (::getppid() != ours)
                ::kill(::getpid(), SIGCONT);
            closeInheritedDescriptors(openMax);
        });
        connect(&m_process, &QProcess::finished, this, [this] {
            if (m_starting)
                return; // a start that hung was given up: said by start()
            readErrors();
            {
                const QMutexLocker locker(&m_shared->lock);
                m_shared->pid = 0;
                m_shared->phase = Shared::Phase::Ended;
                // Qt gives the number of the signal that ended it as its exit code.
                const int code = m_process.exitCode();
                if (m_process.exitStatus() == QProcess::CrashExit)
                    m_shared->status = {State::Exited, -1, code};
                else // the encoder gives up with -1, which the system hands on as 255
                    m_shared->status = {State::Exited, code == 255 ? -1 : code};
            }
            tellOwner();
        });
    }

    void start(const QString &program, const QStringList &arguments, quint64 generation)
    {
        m_generation = generation;
        m_starting = true;
        m_process.start(program, arguments);
        const bool started = m_process.waitForStarted(startWaitMs);
        if (!started && m_process.state() != QProcess::NotRunning) {
            // Stuck before exec: do not leave it behind.
            m_process.kill();
            (void)m_process.waitForFinished(reapWaitMs);
        }
        m_starting = false;
        const QMutexLocker locker(&m_shared->lock);
        if (started) {
            m_shared->pid = m_process.processId();
            m_shared->phase = Shared::Phase::Running;
            if (m_shared->suspendWanted)
                ::kill(-pid_t(m_shared->pid), SIGSTOP);
            return;
        }
        m_shared->phase = Shared::Phase::Ended;
        m_shared->status = {State::Exited, -1};
        //: %1 is the system's reason, such as "No such file or directory"
        m_shared->errors =
            QCoreApplication::translate("ProcessLauncher", "The encoder could not be started: %1")
                .arg(m_process.errorString())
                .toUtf8();
        QMetaObject::invokeMethod(this, &Runner::tellOwner, Qt::QueuedConnection);
    }

    // Ends the process and reaps it.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        if (const qint64 pid = m_process.processId(); pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        (void)m_process.waitForFinished(reapWaitMs);
    }

private:
    void readErrors()
    {
        const QByteArray more = m_process.readAllStandardError();
        const QMutexLocker locker(&m_shared->lock);
        m_shared->errors += more;
        if (m_shared->errors.size() > errorTail)
            m_shared->errors = m_shared->errors.right(errorTail);
    }
    void tellOwner()
    {
        QMetaObject::invokeMethod(
            m_owner,
            [owner = m_owner, generation = m_generation] { owner->runnerEnded(generation); },
            Qt::QueuedConnection);
    }

    std::shared_ptr<Shared> m_shared;
    ProcessEncoderLauncher *m_owner;
    QProcess m_process;
    quint64 m_generation = 0;
    bool m_starting = false;
};

ProcessEncoderLauncher::ProcessEncoderLauncher(QObject *parent)
    : IEncoderLauncher(parent), m_shared(std::make_shared<Shared>())
{
    m_runner = new Runner(m_shared, this);
    m_runner->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("encoder launcher"));
    m_thread.start();
}

ProcessEncoderLauncher::~ProcessEncoderLauncher()
{
    terminate();
    m_thread.quit();
    m_thread.wait();
    delete m_runner; // its thread has ended
}

bool ProcessEncoderLauncher::start(const QString &program, const QStringList &arguments)
{
    {
        const QMutexLocker locker(&m_shared->lock);
        if (m_shared->phase != Shared::Phase::Idle && m_shared->phase != Shared::Phase::Ended)
            return false;
    }
    // What cannot be executed is refused now; the rest is known only after the exec.
    const QString path = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty() || !QFileInfo(path).isFile() ||
        ::access(QFile::encodeName(path).constData(), X_OK) != 0)
        return false;
    {
        const QMutexLocker locker(&m_shared->lock);
        m_shared->phase = Shared::Phase::Starting;
        m_shared->pid = 0;
        m_shared->suspendWanted = false;
        m_shared->status = {};
        m_shared->errors.clear();
    }
    m_killed = false;
    const quint64 generation = ++m_generation;
    QMetaObject::invokeMethod(
        m_runner,
        [runner = m_runner, program, arguments, generation] {
            runner->start(program, arguments, generation);
        },
        Qt::QueuedConnection);
    return true;
}

IEncoderLauncher::ExitStatus ProcessEncoderLauncher::exitStatus()
{
    const QMutexLocker locker(&m_shared->lock);
    switch (m_shared->phase) {
    case Shared::Phase::Idle:
        return {};
    case Shared::Phase::Starting:
    case Shared::Phase::Running:
        return {State::Running, 0};
    case Shared::Phase::Ended:
        break;
    }
    return m_shared->status;
}

void ProcessEncoderLauncher::terminate()
{
    // Asked for, so not reported: also an end the thread saw and has not told yet.
    m_killed = true;
    {
        const QMutexLocker locker(&m_shared->lock);
        if (m_shared->phase == Shared::Phase::Idle || m_shared->phase == Shared::Phase::Ended)
            return;
    }
    // After a start still on its way there: the thread takes them in order.
    QMetaObject::invokeMethod(
        m_runner, [runner = m_runner] { runner->kill(); }, Qt::BlockingQueuedConnection);
}

void ProcessEncoderLauncher::suspend()
{
    signalGroup(SIGSTOP);
}

void ProcessEncoderLauncher::resume()
{
    signalGroup(SIGCONT);
}

void ProcessEncoderLauncher::runnerEnded(quint64 generation)
{
    if (generation == m_generation && !m_killed)
        Q_EMIT exited();
}

QString ProcessEncoderLauncher::lastErrorLine() const
{
    QByteArray errors;
    {
        const QMutexLocker locker(&m_shared->lock);
        errors = m_shared->errors;
    }
    const QList<QByteArray> lines = errors.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QByteArray text = line->trimmed();
        if (!text.isEmpty())
            return QString::fromUtf8(text.left(errorLineLength));
    }
    return {};
}

void ProcessEncoderLauncher::signalGroup(int signal)
{
    const QMutexLocker locker(&m_shared->lock);
    // Only while Qt has not reaped the leader: after that its pid may belong to
    // someone else. Before the exec, a pause is kept for it.
    if (m_shared->phase == Shared::Phase::Starting)
        m_shared->suspendWanted = signal == SIGSTOP;
    else if (m_shared->phase == Shared::Phase::Running && m_shared->pid > 0)
        ::kill(-pid_t(m_shared->pid), signal);
}
