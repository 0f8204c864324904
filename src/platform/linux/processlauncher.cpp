#include "linux/processlauncher.h"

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

ProcessEncoderLauncher::ProcessEncoderLauncher(QObject *parent)
    : IEncoderLauncher(parent), m_process(this)
{
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // Read as it comes, so a talkative encoder never blocks on a full pipe.
    m_process.setReadChannel(QProcess::StandardError);
    connect(&m_process, &QProcess::readyReadStandardError, this,
            &ProcessEncoderLauncher::readErrors);

    // Looked up here: sysconf is not on the list of calls safe after fork.
    const long limit = ::sysconf(_SC_OPEN_MAX);
    const int openMax = limit > 0 && limit < INT_MAX ? int(limit) : INT_MAX;
    const pid_t ours = ::getpid();
    m_process.setChildProcessModifier([openMax, ours] {
        // A session leader cannot leave its process group, so the group id
        // stays the encoder's pid for every signal we send.
        ::setsid();
        // Should we die while it is paused, the encoder is woken and finishes its
        // MP3 as an orphan, instead of staying stopped for ever. We may already
        // be gone before the request takes hold.
        ::prctl(PR_SET_PDEATHSIG, SIGCONT);
        if (::getppid() != ours)
            ::kill(::getpid(), SIGCONT);
        closeInheritedDescriptors(openMax);
    });

    connect(&m_process, &QProcess::finished, this, [this] {
        readErrors();
        if (m_started && !m_killed)
            Q_EMIT exited();
    });
}

ProcessEncoderLauncher::~ProcessEncoderLauncher()
{
    terminate();
}

bool ProcessEncoderLauncher::start(const QString &program, const QStringList &arguments)
{
    if (m_process.state() != QProcess::NotRunning)
        return false;
    m_started = false;
    m_killed = false;
    m_errors.clear();
    m_process.start(program, arguments);
    if (m_process.waitForStarted(startWaitMs)) {
        m_started = true;
        return true;
    }
    // Stuck before exec: do not leave it behind.
    if (m_process.state() != QProcess::NotRunning) {
        m_killed = true;
        m_process.kill();
        (void)m_process.waitForFinished(reapWaitMs);
    }
    return false;
}

IEncoderLauncher::ExitStatus ProcessEncoderLauncher::exitStatus()
{
    if (!m_started)
        return {};
    if (m_process.state() != QProcess::NotRunning)
        return {State::Running, 0};
    // Qt gives the number of the signal that ended it as its exit code.
    if (m_process.exitStatus() == QProcess::CrashExit)
        return {State::Exited, -1, m_process.exitCode()};
    const int code = m_process.exitCode();
    // The encoder gives up with -1, which the system hands on as 255.
    return {State::Exited, code == 255 ? -1 : code};
}

void ProcessEncoderLauncher::terminate()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_killed = true;
    signalGroup(SIGKILL);
    (void)m_process.waitForFinished(reapWaitMs);
}

void ProcessEncoderLauncher::suspend()
{
    signalGroup(SIGSTOP);
}

void ProcessEncoderLauncher::resume()
{
    signalGroup(SIGCONT);
}

void ProcessEncoderLauncher::readErrors()
{
    m_errors += m_process.readAllStandardError();
    if (m_errors.size() > errorTail)
        m_errors = m_errors.right(errorTail);
}

QString ProcessEncoderLauncher::lastErrorLine() const
{
    const QList<QByteArray> lines = m_errors.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QByteArray text = line->trimmed();
        if (!text.isEmpty())
            return QString::fromUtf8(text.left(errorLineLength));
    }
    return {};
}

void ProcessEncoderLauncher::signalGroup(int signal)
{
    // Only while Qt has not reaped the leader: after that its pid may belong to
    // someone else.
    if (m_process.state() == QProcess::NotRunning)
        return;
    const qint64 pid = m_process.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), signal);
}
