#include "queue/intakesearch.h"

#include "intake/intakecommand.h"
#include "queue/folderscan.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QThread>

#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// How long closing waits for a search to notice it is to stop.
constexpr int stopWaitMs = 100;

// A path the intake service takes for a file: it opens for reading and is not a
// directory. Everything else is searched as a folder.
bool opensAsFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st
    {
    };
    const bool file = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return file;
}

class Walk
{
public:
    Walk(const std::function<void(SearchStep &&)> &sink, const std::atomic<bool> &stop)
        : m_sink(sink), m_stop(stop)
    {
    }

    // relative: the subfolders' names from the searched folder down to this one.
    void AddFolder(const QString &folder, const QString &relative = {})
    {
        if (m_stop)
            return;
        // A link back into a folder the walk is already inside would never end.
        const std::optional<FolderIdentity> id = folderIdentity(folder);
        if (!id && isMangledName(folder))
            refuse(folder, AddBadName, Refusal::BadName);
        if (!id || m_chain.contains(*id))
            return;
        m_chain.insert(*id);
        m_sink(SearchStep{SearchStep::Kind::Folder,
                          ProbedFile{folder, AddOk, Refusal::None, {}, {}, {}, {}}});
        for (const QString &name : listSubfolders(folder)) {
            if (m_stop)
                return;
            AddFolder(folder + name + u'/', relative + name + u'/');
        }
        // Read once for all the patterns, after the subfolders as each pattern was.
        for (const QStringList &names : listMatchingEach(folder, sourcePatterns()))
            AddMatching(folder, names, relative);
        m_chain.remove(*id);
    }

    void file(const QString &path, const QString &relative = {})
    {
        if (m_stop)
            return;
        ++m_offered;
        ProbedFile probed = probeForQueue(path);
        probed.relativeFolder = relative;
        m_sink(SearchStep{SearchStep::Kind::File, std::move(probed)});
    }

    // Files and refusals sent so far: what the queue gets to say anything about.
    [[nodiscard]] int offered() const { return m_offered; }

    void refuse(const QString &path, quint32 flags, Refusal refusal)
    {
        ++m_offered;
        m_sink(SearchStep{SearchStep::Kind::Refused,
                          ProbedFile{path, flags, refusal, {}, {}, {}, {}}});
    }

private:
    void AddMatching(const QString &folder, const QStringList &names, const QString &relative)
    {
        if (m_stop)
            return;
        for (const QString &name : names)
            file(folder + name, relative);
    }

    const std::function<void(SearchStep &&)> &m_sink;
    const std::atomic<bool> &m_stop;
    QSet<FolderIdentity> m_chain; // folders the walk is inside
    int m_offered = 0;
};

} // namespace

ProbedFile probeForQueue(const QString &path)
{
    const ProbeResult probe = probeAudioFile(path);
    ProbedFile probed{path, probe.flags, probe.refusal, probe.header, probe.identity, {}, {}};
    if (probed.refusal == Refusal::CannotOpen && isMangledName(path)) {
        probed.flags = AddBadName;
        probed.refusal = Refusal::BadName;
    } else if (probed.refusal == Refusal::CannotOpen && !QFileInfo::exists(path)) {
        probed.refusal = Refusal::Missing;
    }
    if (probed.flags == AddOk)
        probed.tags = readSourceTags(path, probe.seenTags);
    return probed;
}

void carryOutIntakePath(const QString &path, const std::function<void(SearchStep &&)> &sink,
                        const std::atomic<bool> &stop)
{
    Walk walk(sink, stop);
    struct stat st
    {
    };
    // A link that leads nowhere names nothing, as a path that is not there.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // Nothing there: neither a file nor a folder to search.
        const bool mangled = isMangledName(path);
        walk.refuse(path, mangled ? AddBadName : AddUnsupported,
                    mangled ? Refusal::BadName : Refusal::Missing);
    } else if (!opensAsFile(path)) {
        sink(SearchStep{SearchStep::Kind::FolderCommand,
                        ProbedFile{path, AddOk, Refusal::None, {}, {}, {}, {}}});
        walk.AddFolder(path.endsWith(u'/') ? path : path + u'/');
        // Otherwise a folder with nothing to offer, or a file that cannot be read,
        // would pass without a word.
        if (walk.offered() == 0 && !stop)
            walk.refuse(path, AddUnsupported,
                        S_ISDIR(st.st_mode) ? Refusal::NoAudio : Refusal::CannotOpen);
    } else {
        walk.file(path);
    }
}

struct IntakeSearch::Shared
{
    std::atomic<bool> stop = false;
    QMutex mutex;
    std::deque<SearchStep> steps; // guarded by mutex, as are the three below
    bool done = false;
    bool posted = false; // a stepsWaiting is on its way
    IntakeSearch *receiver = nullptr;

    void post()
    {
        if (receiver && !posted) {
            posted = true;
            QMetaObject::invokeMethod(
                receiver, [r = receiver] { Q_EMIT r->stepsWaiting(); }, Qt::QueuedConnection);
        }
    }
};

IntakeSearch::IntakeSearch(QObject *parent, Command command)
    : QObject(parent), m_command(std::move(command))
{
}

IntakeSearch::~IntakeSearch()
{
    stop();
}

void IntakeSearch::start(const QString &path)
{
    stop();
    auto shared = std::make_shared<Shared>();
    shared->receiver = this;
    m_shared = shared;
    m_thread = QThread::create([shared, path, command = m_command] {
        command(
            path,
            [&shared](SearchStep &&step) {
                const QMutexLocker lock(&shared->mutex);
                shared->steps.push_back(std::move(step));
                shared->post();
            },
            shared->stop);
        const QMutexLocker lock(&shared->mutex);
        shared->done = true;
        // Even with a signal on its way: a taker that waits for more hears of the end.
        shared->posted = false;
        shared->post();
    });
    // A thread that was let go deletes itself whenever it comes back.
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start();
}

std::vector<SearchStep> IntakeSearch::take(std::size_t max, bool *done)
{
    std::vector<SearchStep> taken;
    *done = false;
    const std::shared_ptr<Shared> shared = m_shared;
    if (!shared)
        return taken;
    {
        const QMutexLocker lock(&shared->mutex);
        shared->posted = false;
        while (!shared->steps.empty() && taken.size() < max) {
            taken.push_back(std::move(shared->steps.front()));
            shared->steps.pop_front();
        }
        *done = shared->steps.empty() && shared->done;
    }
    if (*done) {
        m_shared.reset();
        m_thread = nullptr;
    }
    return taken;
}

bool IntakeSearch::hasEnded() const
{
    const std::shared_ptr<Shared> shared = m_shared;
    if (!shared)
        return true;
    const QMutexLocker lock(&shared->mutex);
    return shared->done;
}

void IntakeSearch::stop()
{
    if (!m_shared)
        return;
    m_shared->stop = true;
    bool done = false;
    {
        const QMutexLocker lock(&m_shared->mutex);
        m_shared->receiver = nullptr;
        done = m_shared->done;
    }
    // A thread that has not ended is not deleted yet: that waits for this thread's
    // event loop.
    QThread *thread = std::exchange(m_thread, nullptr);
    if (!done)
        (void)thread->wait(QDeadlineTimer(stopWaitMs));
    m_shared.reset();
}
