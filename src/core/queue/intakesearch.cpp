#include "queue/intakesearch.h"

#include "intake/intakecommand.h"
#include "queue/folderscan.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// Folders with fewer files are probed by the walk alone: waking helpers would cost more
// than it saves.
constexpr qsizetype kSharedFrom = 16;
// Files a prober claims at a time, few enough that the next result in order is soon in.
constexpr std::size_t kClaim = 4;

// Threads that probe the files of a large folder beside the walk, which probes too and
// sends the results on in the folder's order. A stop leaves the rest unprobed.
class ProbeHelpers
{
public:
    ProbeHelpers(int count, const std::atomic<bool> &stop) : m_stop(stop)
    {
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this] { help(); });
    }
    ~ProbeHelpers()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }

    // Probes folder + each name; send gets each result in the order of names.
    template <typename Send>
    void probeAll(const QString &folder, const QStringList &names, Send send)
    {
        const auto size = std::size_t(names.size());
        {
            const std::lock_guard lock(m_mutex);
            m_folder = &folder;
            m_names = &names;
            m_results.assign(size, ProbedFile{});
            m_ready.assign(size, false);
            m_next = 0;
        }
        m_wake.notify_all();
        for (std::size_t i = 0; i < size && !m_stop; ++i) {
            std::unique_lock lock(m_mutex);
            while (!m_ready[i]) {
                if (m_next < size)
                    probeClaimed(lock);
                else
                    m_done.wait(lock);
            }
            ProbedFile probed = std::move(m_results[i]);
            lock.unlock();
            if (m_stop)
                break;
            send(std::move(probed));
        }
        // The names and results must outlive every helper still at work on them.
        std::unique_lock lock(m_mutex);
        m_next = size;
        m_done.wait(lock, [&] { return m_busy == 0; });
        m_names = nullptr;
        m_results.clear();
    }

private:
    void help()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_quit || (m_names && m_next < m_ready.size()); });
            if (m_quit)
                return;
            probeClaimed(lock);
        }
    }

    // Claims the next files and probes them with the lock let go meanwhile.
    void probeClaimed(std::unique_lock<std::mutex> &lock)
    {
        const std::size_t begin = m_next;
        const std::size_t end = std::min(m_ready.size(), begin + kClaim);
        m_next = end;
        ++m_busy;
        lock.unlock();
        for (std::size_t i = begin; i < end && !m_stop; ++i)
            m_results[i] = probeForQueue(*m_folder + (*m_names)[qsizetype(i)]);
        lock.lock();
        for (std::size_t i = begin; i < end; ++i)
            m_ready[i] = true;
        --m_busy;
        m_done.notify_all();
    }

    const std::atomic<bool> &m_stop;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex; // guards everything below; m_results[i] is the claimer's until ready
    std::condition_variable m_wake; // helpers: a batch, or quit
    std::condition_variable m_done; // the walk: results in, or a helper left the batch
    const QString *m_folder = nullptr;
    const QStringList *m_names = nullptr;
    std::vector<ProbedFile> m_results;
    std::vector<bool> m_ready;
    std::size_t m_next = 0; // the first file not claimed
    int m_busy = 0;         // helpers probing files of the batch
    bool m_quit = false;
};

// Helper threads besides the walk's own, for a machine that has cores to spare.
int helperCount()
{
    // Asked once: glibc reads a file under /sys for it.
    static const int count = std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 3);
    return count;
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
        if (names.size() < kSharedFrom || helperCount() == 0) {
            for (const QString &name : names)
                file(folder + name, relative);
            return;
        }
        if (!m_helpers)
            m_helpers = std::make_unique<ProbeHelpers>(helperCount(), m_stop);
        m_helpers->probeAll(folder, names, [&](ProbedFile &&probed) {
            ++m_offered;
            probed.relativeFolder = relative;
            m_sink(SearchStep{SearchStep::Kind::File, std::move(probed)});
        });
    }

    const std::function<void(SearchStep &&)> &m_sink;
    const std::atomic<bool> &m_stop;
    QSet<FolderIdentity> m_chain; // folders the walk is inside
    int m_offered = 0;
    std::unique_ptr<ProbeHelpers> m_helpers; // started at the first large folder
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
