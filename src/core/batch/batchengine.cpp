#include "batch/batchengine.h"

#include "encode/completiontexts.h"
#include "encode/encoderargs.h"
#include "encode/encodercontract.h"
#include "encode/encoderpath.h"
#include "encode/mp3path.h"
#include "encode/watchfile.h"
#include "files/boundedcall.h"
#include "queue/queuemodel.h"
#include "seams/batchquestions.h"
#include "seams/encoderlauncher.h"
#include "seams/tickcounter.h"
#include "space/numbers.h"
#include "space/space.h"
#include "space/textformats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;

QueueRow *nextRunnableRow(const QueueModel &queue, const QString &outputFolder,
                          const QSet<QString> &written, bool keepFolders,
                          const QSet<const QueueRow *> &failed)
{
    for (int i = 0; i < queue.count(); ++i) {
        QueueRow *row = queue.row(i);
        // A failed row taken again at once would fail the batch in a loop.
        if (row->status != u"Queued" || failed.contains(row))
            continue;
        if (written.isEmpty())
            return row;
        // Two encoders writing one file would leave neither MP3 whole.
        const QString mp3 = mp3PathFor(row->data.Path);
        const QString target = rowTargetPath(row->data, outputFolder, keepFolders);
        if (!written.contains(mp3) && (target.isEmpty() || !written.contains(target)))
            return row;
    }
    return nullptr;
}

int filesAtOnceFor(int setting, int processors, int rowsLeft)
{
    if (setting > 0)
        return setting;
    return std::max(1, std::min(std::max(1, processors), rowsLeft));
}

qint32 uncoveredMs(quint32 from, quint32 to, std::optional<quint32> doneUntil,
                   std::optional<quint32> keptSince)
{
    const qint32 length = tickDifference(to, from);
    const qint32 low = doneUntil ? std::max(0, tickDifference(*doneUntil, from)) : 0;
    const qint32 high = keptSince ? std::min(length, tickDifference(*keptSince, from)) : length;
    return std::max(0, high - low);
}

BatchEngine::BatchEngine(QueueModel &queue, const BatchSeams &seams,
                         std::function<BatchSettings()> settings, QObject *parent)
    : QObject(parent), m_queue(queue), m_seams(seams), m_settings(std::move(settings))
{
    m_steps.writeTag = [](const TFileData &record) { return writeTagFile(record.mp3Path, record); };
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer"_s);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &BatchEngine::ProgressTick);
    (void)idleJob(); // the first record is there before any start
    connect(this, &BatchEngine::jobEnded, this, &BatchEngine::countJobEnd);
}

BatchEngine::~BatchEngine() = default;

BatchEngine::Job *BatchEngine::idleJob()
{
    for (const auto &job : m_jobs) {
        if (!job->active)
            return job.get();
    }
    auto job = std::make_unique<Job>();
    job->now = std::make_unique<TNowEncoding>();
    job->launcher = m_seams.launchers();
    // No batch waits up to a second between files: an ended encoder is looked at
    // at once, from the event loop, never inside another handler.
    connect(
        job->launcher.get(), &IEncoderLauncher::exited, this,
        [this, j = job.get()] {
            if (m_timer->isActive() && j->active)
                (void)lookAt(*j, m_settings().estimateMode);
        },
        Qt::QueuedConnection);
    m_jobs.push_back(std::move(job));
    return m_jobs.back().get();
}

BatchEngine::Job &BatchEngine::jobOf(const TNowEncoding &now) const
{
    for (const auto &job : m_jobs) {
        if (job->now.get() == &now)
            return *job;
    }
    Q_UNREACHABLE();
}

bool BatchEngine::jobActive(const TNowEncoding &job) const
{
    return jobOf(job).active;
}

int BatchEngine::activeJobs() const
{
    return int(std::count_if(m_jobs.begin(), m_jobs.end(),
                             [](const std::unique_ptr<Job> &job) { return job->active; }));
}

std::vector<QueueRow *> BatchEngine::runningRows() const
{
    std::vector<QueueRow *> rows;
    for (const auto &job : m_jobs) {
        if (job->active && job->now->CurrentItem)
            rows.push_back(job->now->CurrentItem);
    }
    std::sort(rows.begin(), rows.end(), [](const QueueRow *a, const QueueRow *b) {
        return a->data.Position < b->data.Position;
    });
    return rows;
}

QueueRow *BatchEngine::runningRow() const
{
    const std::vector<QueueRow *> rows = runningRows();
    return rows.empty() ? nullptr : rows.front();
}

int BatchEngine::rowsLeft(int upTo) const
{
    int left = activeJobs();
    for (int i = 0; i < m_queue.count() && left < upTo; ++i)
        left += m_queue.row(i)->status == u"Queued";
    return left;
}

QSet<QString> BatchEngine::writtenPaths() const
{
    QSet<QString> written;
    for (const auto &job : m_jobs) {
        if (!job->active)
            continue;
        written.insert(job->now->CurrentOutputPath);
        if (!job->now->targetPath.isEmpty())
            written.insert(job->now->targetPath);
    }
    return written;
}

qint64 BatchEngine::reservedOn(const QString &root, const QStringList &mountPoints) const
{
    // What the running files will still write there: the rest of each MP3, and the
    // whole of it where a move copies it across file systems.
    qint64 reserved = 0;
    for (const auto &job : m_jobs) {
        const TNowEncoding &now = *job->now;
        if (!job->active || !now.CurrentFile || now.CurrentFile->Done)
            continue;
        const qint64 expected = now.CurrentFile->ExpectedBytes;
        const QString mp3Root = driveRootOf(now.CurrentOutputPath, mountPoints);
        if (mp3Root == root)
            reserved += std::max<qint64>(0, expected - QFileInfo(now.CurrentOutputPath).size());
        if (!now.targetPath.isEmpty() && driveRootOf(now.targetPath, mountPoints) == root &&
            mp3Root != root)
            reserved += expected;
    }
    return reserved;
}

void BatchEngine::questionClosed()
{
    --m_questionsOpen;
    // A file that ended meanwhile left its place free.
    if (m_questionsOpen == 0 && m_startsWaiting) {
        m_startsWaiting = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_running)
                    startNextOrEnd();
            },
            Qt::QueuedConnection);
    }
}

bool BatchEngine::ask(const std::function<bool()> &question)
{
    questionOpened();
    const bool answer = question();
    questionClosed();
    return answer;
}

void BatchEngine::tell(const std::function<void()> &notice)
{
    questionOpened();
    notice();
    questionClosed();
}

void BatchEngine::endRun(RunEnd how)
{
    endSummary(how);
    m_timer->stop();
    m_running = false;
    m_paused = false;
    m_draining.reset();
    Q_EMIT runEnded(how);
}

void BatchEngine::drain(RunEnd how, std::function<void()> notice)
{
    if (!m_draining)
        m_draining = how;
    m_drainNotices.push_back(std::move(notice));
}

void BatchEngine::endDrain()
{
    const RunEnd how = *m_draining;
    endRun(how);
    std::vector<std::function<void()>> notices;
    notices.swap(m_drainNotices);
    for (const auto &notice : notices)
        tell(notice);
}

void BatchEngine::encode()
{
    if (m_running)
        return;
    m_running = true;
    m_doneUntil.reset();
    m_failed.clear();
    beginSummary();
    if (!checkBeforeBatch()) {
        endRun(RunEnd::Stopped);
        return;
    }
    switch (StartNextFile()) {
    case Start::Started:
        // The idle time since the last sample does not count.
        BatchStartTick = m_seams.ticks->now() - (BatchLastTick - BatchStartTick);
        break;
    case Start::NothingQueued:
        tell([this] { m_seams.questions->notice(IBatchQuestions::Notice::NothingToDo); });
        endRun(RunEnd::NothingToDo);
        break;
    case Start::Stopped:
        break;
    }
}

BatchEngine::Start BatchEngine::StartNextFile()
{
    IBatchQuestions &questions = *m_seams.questions;
    bool started = false;
    // Looked up once a call: a pass that passes a row over starts nothing.
    QString program;
    for (;;) {
        if (!m_running)
            return Start::Stopped;
        const BatchSettings settings = m_settings();
        // One at a time: a file waits while a question is open, and none starts
        // once a halt or a failed start has come.
        if (m_questionsOpen > 0) {
            m_startsWaiting = true;
            return Start::Started;
        }
        if (m_draining)
            return Start::Stopped;
        const int processors =
            m_seams.processors > 0 ? m_seams.processors : QThread::idealThreadCount();
        // The automatic count is one a processor at most: rows past that are not counted.
        const int enough = std::max(1, processors);
        if (activeJobs() >= filesAtOnceFor(settings.filesAtOnce, processors, rowsLeft(enough)))
            return Start::Started;
        const bool others = activeJobs() > 0;
        if (program.isEmpty())
            program =
                resolveEncoderPath(settings.encoderPath, QCoreApplication::applicationDirPath());
        if (program.isEmpty()) {
            if (others) {
                drain(RunEnd::CheckFailed, [this] {
                    m_seams.questions->notice(IBatchQuestions::Notice::EncoderMissing);
                });
                return Start::Stopped;
            }
            tell([&] { questions.notice(IBatchQuestions::Notice::EncoderMissing); });
            endRun(RunEnd::CheckFailed);
            return Start::Stopped;
        }
        QueueRow *row = nextRunnableRow(m_queue, settings.outputFolder, writtenPaths(),
                                        settings.keepFolders, m_failed);
        if (!row)
            return started || others ? Start::Started : Start::NothingQueued;

        Job &job = *idleJob();
        TNowEncoding &now = *job.now;
        now.CurrentItem = row;
        m_queue.setCut(row, false);
        m_queue.setStatus(row, u"Preparing..."_s);
        if (row->picture == PictureFailed)
            m_queue.setPicture(row, PictureWaiting);
        now.CurrentFile = &row->data;
        TFileData &file = *now.CurrentFile;

        if (!QFileInfo::exists(file.Path)) {
            if (others) {
                m_queue.setStatus(row, u"Queued"_s);
                drain(RunEnd::CheckFailed, [this] {
                    m_seams.questions->notice(IBatchQuestions::Notice::SourceMissing);
                });
                return Start::Stopped;
            }
            tell([&] { questions.notice(IBatchQuestions::Notice::SourceMissing); });
            endRun(RunEnd::CheckFailed);
            m_queue.setStatus(row, u"Queued"_s);
            return Start::Stopped;
        }

        now.CurrentOutputPath = mp3PathFor(file.Path);
        now.targetPath = targetOf(row, settings);
        const QString name = QFileInfo(file.Path).fileName();

        if (const Verdict verdict = overwriteVerdict(row, now, settings); verdict != Verdict::Go) {
            if (verdict == Verdict::Keep)
                passOver(row, u"Completed above"_s, JobEnd::Kept);
            else
                passOver(row, u"Skipped"_s, JobEnd::Skipped,
                         QCoreApplication::translate(
                             "BatchEngine", "Another file of the batch writes the same MP3"));
            continue;
        }

        if (settings.checkSpace) {
            // One read of the mount table serves both checks. The running files write
            // on too: each new one sees what they leave.
            const QStringList mounts = m_seams.volumes->mountPoints();
            const bool othersWrite = activeJobs() > 0;
            const auto short_ = [&](const QString &path) {
                const QString root = driveRootOf(path, mounts);
                const double free = diskFreeOfRoot(*m_seams.volumes, root).bytes;
                return spaceIsShort(file.ExpectedBytes, free,
                                    othersWrite ? reservedOn(root, mounts) : 0);
            };
            bool skip = false;
            bool asked = false;
            if (short_(QFileInfo(now.CurrentOutputPath).path())) {
                asked = true;
                skip = ask([&] {
                    return questions.skipShortSpace(IBatchQuestions::Volume::Source, name);
                });
            }
            if ((!asked || !skip) && !settings.outputFolder.isEmpty() &&
                short_(settings.outputFolder))
                skip = ask([&] {
                    return questions.skipShortSpace(IBatchQuestions::Volume::Target, name);
                });
            if (skip) {
                passOver(row, u"Skipped"_s, JobEnd::Skipped);
                continue;
            }
        }
        // Stopped or closed while a question was open.
        if (!m_running) {
            m_queue.setStatus(row, u"Queued"_s);
            return Start::Stopped;
        }

        // The watch: an empty MP3 the encoder writes into, read through this handle.
        now.OutputHandle.close();
        const WatchFile watch = openWatchFile(now.CurrentOutputPath, file.Path);
        if (watch.result == WatchFile::Result::IsTheSource ||
            watch.result == WatchFile::Result::NotARegularFile) {
            const auto why = watch.result == WatchFile::Result::IsTheSource
                                 ? IBatchQuestions::UnsafeMp3::IsTheSource
                                 : IBatchQuestions::UnsafeMp3::NotARegularFile;
            tell([&] { questions.unsafeMp3(why, name, now.CurrentOutputPath); });
            passOver(row, u"Skipped"_s, JobEnd::Skipped);
            continue;
        }
        if (watch.result == WatchFile::Result::Opened)
            (void)now.OutputHandle.open(watch.fd, QIODevice::ReadOnly,
                                        QFileDevice::AutoCloseHandle);
        else
            now.OutputHandle.setFileName(now.CurrentOutputPath);

        // The encoder would delete the source before the move, which may fail.
        now.windowDeletesSource = file.DeleteSource && !now.targetPath.isEmpty();
        now.sourceIdentity = fileIdentity(file.Path);
        if (!job.launcher->start(program, encoderArguments(file, now.windowDeletesSource
                                                                     ? SourceDeleter::Window
                                                                     : SourceDeleter::Encoder))) {
            if (activeJobs() > 0) {
                m_queue.setStatus(row, u"Queued"_s);
                now.OutputHandle.close();
                drain(RunEnd::CheckFailed,
                      [this] { m_seams.questions->notice(IBatchQuestions::Notice::StartFailed); });
                return Start::Stopped;
            }
            tell([&] { questions.notice(IBatchQuestions::Notice::StartFailed); });
            m_queue.setStatus(row, u"Queued"_s);
            now.OutputHandle.close();
            endRun(RunEnd::CheckFailed);
            return Start::Stopped;
        }

        file.Busy = 1;
        job.active = true;
        job.suspended = false;
        now.FileStartTick = m_seams.ticks->now();
        // Until its first sample the file has taken no time.
        now.LastTick = now.FileStartTick;
        m_timer->start();
        Q_EMIT jobStarted(row);
        started = true;
        // Each start has its checks, its watch file and its rows to repaint: one
        // start a turn of the event loop, so the window answers and paints while
        // many files start.
        if (activeJobs() < filesAtOnceFor(settings.filesAtOnce, processors, rowsLeft(enough))) {
            startLater();
            return Start::Started;
        }
    }
}

void BatchEngine::startLater()
{
    if (m_startPosted)
        return;
    m_startPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_startPosted = false;
            if (m_running)
                startNextOrEnd();
        },
        Qt::QueuedConnection);
}

void BatchEngine::passOver(QueueRow *row, const QString &status, JobEnd how, const QString &note)
{
    m_queue.setStatus(row, status, note);
    if (activeJobs() == 0)
        m_timer->stop();
    row->data.EncodedBytes = row->data.SourceSize; // counts as done in the batch
    m_queue.noteRowsEdited();
    Q_EMIT jobEnded(row, how);
}

void BatchEngine::startNextOrEnd()
{
    if (m_draining) {
        if (activeJobs() == 0)
            endDrain();
        return;
    }
    // Nothing starts behind a pressed Pause: the next file waits for the resume.
    const BatchSettings settings = m_settings();
    if (m_paused && nextRunnableRow(m_queue, settings.outputFolder, writtenPaths(),
                                    settings.keepFolders, m_failed))
        return;
    if (StartNextFile() == Start::NothingQueued)
        endRun(RunEnd::Done);
}

void BatchEngine::ProgressTick()
{
    std::vector<std::pair<int, TickOutput>> samples;
    bool pausedSeen = false;
    // A completion may start files into new records; only the ones there now are
    // looked at.
    const size_t count = m_jobs.size();
    const quint8 estimateMode = m_settings().estimateMode; // once a tick, not once a file
    for (size_t i = 0; i < count && i < m_jobs.size(); ++i) {
        Job &job = *m_jobs[i];
        if (!job.active)
            continue;
        const bool wasPaused = m_paused;
        if (std::optional<TickOutput> out = lookAt(job, estimateMode)) {
            samples.emplace_back(job.now->CurrentFile->Position, *out);
        } else if (wasPaused && job.active && !job.move && m_held == 0) {
            pausedSeen = true;
        }
    }
    if (pausedSeen)
        Q_EMIT pausedTick();
    if (!samples.empty())
        Q_EMIT runSampled(batchOfSamples(samples, estimateMode));
}

std::optional<TickOutput> BatchEngine::lookAt(Job &job, quint8 estimateMode)
{
    // A stop or close question is open: the answer decides what happens next.
    if (m_held > 0 || job.move || !job.active)
        return std::nullopt;
    TNowEncoding &now = *job.now;
    const IEncoderLauncher::ExitStatus status = job.launcher->exitStatus();
    switch (status.state) {
    case IEncoderLauncher::State::Unknown:
        break;
    case IEncoderLauncher::State::Running:
        if (!m_paused)
            return runningTick(now, estimateMode);
        break;
    case IEncoderLauncher::State::Exited:
        // Any code but success is a halt: a row left "Preparing..." would hold
        // the batch for ever.
        if (status.code == 0)
            CompleteFile(now);
        else
            HaltFile(now, status.code, status.signal);
        break;
    }
    return std::nullopt;
}

TickOutput BatchEngine::runningTick(TNowEncoding &job, quint8 estimateMode)
{
    TFileData &file = *job.CurrentFile;
    job.LastTick = m_seams.ticks->now();
    BatchLastTick = job.LastTick;

    TickInput in;
    in.mp3Size = job.OutputHandle.isOpen() ? job.OutputHandle.size()
                                           : QFileInfo(job.CurrentOutputPath).size();
    in.sourceSize = file.SourceSize;
    in.encodedBytes = file.EncodedBytes;
    in.bitrate = file.Bitrate;
    in.channels = file.Channels;
    in.bitsPerSample = file.BitsPerSample;
    in.sampleRate = file.SampleRate;
    in.duration = file.Duration;
    in.fileElapsedMs = tickDifference(job.LastTick, job.FileStartTick);
    in.batchElapsedMs = tickDifference(BatchLastTick, BatchStartTick);
    in.batchEncodedBytes = BatchEncodedBytes;
    in.batchSourceBytes = BatchSourceBytes;
    in.estimateMode = estimateMode;
    in.rowIndex = file.Position;
    const TickOutput out = progressSample(in);

    file.EncodedBytes = out.encodedBytes;
    m_queue.noteRowsEdited(); // the next refresh sums the rows afresh
    BatchEncodedBytes = out.batchEncodedBytes;
    m_queue.setStatus(job.CurrentItem, out.statusText);
    m_queue.setPicture(job.CurrentItem, out.picture);
    Q_EMIT jobSampled(job.CurrentItem, out);
    return out;
}

void BatchEngine::completionSample(TNowEncoding &job)
{
    // A file shorter than a tick has no running sample; without this one the batch
    // clock would keep a stale last tick and the next batch would count from it.
    TFileData &file = *job.CurrentFile;
    BatchLastTick = job.LastTick;
    BatchEncodedBytes += static_cast<long double>(file.SourceSize - file.EncodedBytes);
    file.EncodedBytes = file.SourceSize;
    m_queue.noteRowsEdited();
    const qint32 percent =
        BatchSourceBytes != 0 ? roundTo32(BatchEncodedBytes / BatchSourceBytes * 100) : -1;
    Q_EMIT batchSampled(SecondsToHms(tickDifference(BatchLastTick, BatchStartTick) / 1000),
                        percent);
}

namespace {

// The move's result as soon as it is there, for a wait with a bound.
struct MoveWait
{
    std::mutex lock;
    std::condition_variable done;
    std::optional<Mp3Move> result;
};

} // namespace

void BatchEngine::CompleteFile(TNowEncoding &job)
{
    TFileData &file = *job.CurrentFile;
    // A file that ended behind a pressed Pause took no time after the pause.
    job.LastTick = m_paused ? PauseTick : m_seams.ticks->now();
    file.Seconds = completionSeconds(tickDifference(job.LastTick, job.FileStartTick));
    m_doneUntil = job.LastTick;
    m_queue.setPicture(job.CurrentItem, PictureFinished);
    job.OutputHandle.close();
    if (activeJobs() == 1)
        m_timer->stop();
    completionSample(job);

    // Whatever did not go as asked, a reason a line, for the status tooltip.
    QStringList notes;
    const QString warning = jobOf(job).launcher->lastErrorLine();
    if (!warning.isEmpty())
        notes << warning;
    file.mp3Path = job.CurrentOutputPath;
    TagTrouble tag = TagTrouble::None;
    if (file.HasTag) {
        if (const TagFileResult written = m_steps.writeTag(file); !written) {
            tag = TagTrouble::NotWritten;
            notes << withTagNote({}, tag, written.error);
        }
    }
    file.Done = 1;

    // The target folder as it is now: the user may have changed it meanwhile.
    const BatchSettings settings = m_settings();
    const QString outputFolder = settings.outputFolder;
    job.targetPath = targetOf(job.CurrentItem, settings);
    if (job.targetPath.isEmpty()) {
        finishCompletion(job, std::nullopt, notes, warning, tag);
        return;
    }
    // A copy across file systems can take minutes: it goes on off this thread, and
    // only a quick one is waited for here.
    const auto wait = std::make_shared<MoveWait>();
    QFuture<Mp3Move> future =
        runDetached([wait, move = m_steps.moveMp3, mp3 = job.CurrentOutputPath,
                     target = job.targetPath, outputFolder] {
            (void)makeTargetFolders(outputFolder, target);
            Mp3Move result = move(mp3, target);
            {
                const std::lock_guard hold(wait->lock);
                wait->result = result;
            }
            wait->done.notify_all();
            return result;
        });
    if (future.isCanceled()) { // no thread to run it on
        (void)makeTargetFolders(outputFolder, job.targetPath);
        finishCompletion(job, m_steps.moveMp3(job.CurrentOutputPath, job.targetPath), notes,
                         warning, tag);
        return;
    }
    {
        std::unique_lock hold(wait->lock);
        if (wait->done.wait_for(hold, std::chrono::milliseconds(m_steps.moveWaitMs),
                                [&] { return wait->result.has_value(); })) {
            const Mp3Move result = *wait->result;
            hold.unlock();
            finishCompletion(job, result, notes, warning, tag);
            return;
        }
    }
    std::unique_ptr<QFutureWatcher<Mp3Move>> &move = jobOf(job).move;
    move = std::make_unique<QFutureWatcher<Mp3Move>>();
    connect(move.get(), &QFutureWatcherBase::finished, this, [this, &job, notes, warning, tag] {
        QFutureWatcher<Mp3Move> *watcher = jobOf(job).move.release();
        watcher->deleteLater();
        const QFuture<Mp3Move> done = watcher->future();
        finishCompletion(job, done.resultCount() > 0 ? std::optional(done.result()) : std::nullopt,
                         notes, warning, tag);
    });
    move->setFuture(future);
}

void BatchEngine::finishCompletion(TNowEncoding &job, const std::optional<Mp3Move> &move,
                                   QStringList notes, const QString &warning, TagTrouble tag)
{
    TFileData &file = *job.CurrentFile;
    QString status = completedText(file.Seconds);
    bool inPlace = true;
    if (!job.targetPath.isEmpty()) {
        const Mp3Move moved = move.value_or(
            Mp3Move{Mp3Move::Result::NotMoved,
                    QCoreApplication::translate("BatchEngine", "the move did not run"),
                    {}});
        if (moved.result == Mp3Move::Result::NotMoved) {
            inPlace = false;
            status = notMovedText();
            //: %1 is the target path, %2 why the move failed
            notes << QCoreApplication::translate("BatchEngine", "Not moved to %1: %2")
                         .arg(job.targetPath, moved.error)
                  << QCoreApplication::translate("BatchEngine", "The MP3 is at %1")
                         .arg(job.CurrentOutputPath);
        } else {
            file.mp3Path = job.targetPath;
            if (!moved.leftBehind.isEmpty())
                notes << QCoreApplication::translate(
                             "BatchEngine", "The MP3 beside the source could not be removed: %1")
                             .arg(moved.leftBehind);
        }
    }
    if (job.windowDeletesSource) {
        // As the encoder would: never a source cut short, which may be all there is.
        const std::string_view cutShort = encodercontract::cutShortWarning;
        if (!inPlace)
            notes << QCoreApplication::translate("BatchEngine", "The source was kept.");
        else if (warning.contains(QLatin1StringView(cutShort.data(), qsizetype(cutShort.size()))))
            notes << QCoreApplication::translate("BatchEngine", "The source was not deleted.");
        else if (const QString why = removeEncodedSource(file.Path, job.sourceIdentity);
                 !why.isEmpty())
            notes << QCoreApplication::translate("BatchEngine", "The source was not deleted: %1")
                         .arg(why);
    }
    m_queue.setStatus(job.CurrentItem, withTagMark(status, tag), notes.join(u'\n'));
    jobOf(job).active = false;
    Q_EMIT jobEnded(job.CurrentItem, JobEnd::Completed);
    if (m_running) // not stopped or closed while the move went on
        startNextOrEnd();
}

void BatchEngine::HaltFile(TNowEncoding &job, qint32 code, qint32 signal)
{
    jobOf(job).active = false;
    // Which file, and the encoder's own reason, so one bad file can be found.
    QStringList lines{QFileInfo(job.CurrentFile->Path).fileName()};
    if (signal != 0)
        lines << endedBySignalText(signal);
    else if (code != -1)
        lines << QCoreApplication::translate("BatchEngine", "Exit code %1").arg(code);
    if (const QString why = jobOf(job).launcher->lastErrorLine(); !why.isEmpty())
        lines << why;
    m_failed.insert(job.CurrentItem);
    if (m_settings().onFailure == FailurePolicy::GoOn) {
        goOnAfterFailure(job, lines);
        return;
    }
    // With a question open a start loop may go on after it: the run ends then.
    const bool last = activeJobs() == 0 && m_questionsOpen == 0;
    if (last)
        endRun(RunEnd::Halted);
    job.CurrentFile->Busy = 0;
    if (last)
        tell([&] { m_seams.questions->halted(lines); });
    else {
        drain(RunEnd::Halted, [this, lines] { m_seams.questions->halted(lines); });
        m_startsWaiting = m_questionsOpen > 0;
    }
    requeue({&job});
    // Marked until the row starts again, so the file can be found after the message.
    m_queue.setStatus(job.CurrentItem, u"Queued"_s, haltedNote(lines));
    m_queue.setPicture(job.CurrentItem, PictureFailed);
    job.OutputHandle.close();
    removeUnfinishedMp3(job.CurrentOutputPath, job.CurrentFile->Path);
    Q_EMIT jobEnded(job.CurrentItem, JobEnd::Halted);
}

void BatchEngine::goOnAfterFailure(TNowEncoding &job, const QStringList &lines)
{
    TFileData &file = *job.CurrentFile;
    file.Busy = 0;
    tell([&] { m_seams.questions->failedGoingOn(lines); });
    // The batch clock keeps only the finished files: all of this one's time goes.
    job.LastTick = m_paused ? PauseTick : m_seams.ticks->now();
    requeue({&job});
    m_queue.setStatus(job.CurrentItem, u"Queued"_s, haltedNote(lines));
    m_queue.setPicture(job.CurrentItem, PictureFailed);
    // Done for this batch, as a skipped file is: the batch's percentage still
    // reaches its end.
    BatchEncodedBytes += static_cast<long double>(file.SourceSize - file.EncodedBytes);
    file.EncodedBytes = file.SourceSize;
    m_queue.noteRowsEdited();
    job.OutputHandle.close();
    removeUnfinishedMp3(job.CurrentOutputPath, file.Path);
    Q_EMIT jobEnded(job.CurrentItem, JobEnd::Halted);
    if (m_running)
        startNextOrEnd();
}

void BatchEngine::requeue(const std::vector<TNowEncoding *> &jobs)
{
    if (jobs.empty())
        return;
    // The abandoned files' time up to their last samples leaves the batch clock,
    // except where other files worked meanwhile.
    quint32 from = jobs.front()->FileStartTick;
    quint32 to = jobs.front()->LastTick;
    for (const TNowEncoding *job : jobs) {
        if (tickDifference(job->FileStartTick, from) < 0)
            from = job->FileStartTick;
        if (tickDifference(job->LastTick, to) > 0)
            to = job->LastTick;
    }
    std::optional<quint32> keptSince;
    for (const auto &job : m_jobs) {
        if (job->active && (!keptSince || tickDifference(job->now->FileStartTick, *keptSince) < 0))
            keptSince = job->now->FileStartTick;
    }
    BatchStartTick += quint32(uncoveredMs(from, to, m_doneUntil, keptSince));
    for (TNowEncoding *job : jobs) {
        job->CurrentFile->Busy = 0;
        m_queue.setStatus(job->CurrentItem, u"Queued"_s);
        m_queue.setPicture(job->CurrentItem, PictureWaiting);
    }
}

void BatchEngine::suspendAll()
{
    for (const auto &job : m_jobs) {
        if (job->active && !job->suspended) {
            job->launcher->suspend();
            job->suspended = true;
        }
    }
}

void BatchEngine::resumeAll()
{
    for (const auto &job : m_jobs) {
        if (job->suspended) {
            job->launcher->resume();
            job->suspended = false;
        }
    }
}

void BatchEngine::pause()
{
    if (!m_running || m_paused)
        return;
    m_paused = true;
    suspendAll();
    PauseTick = m_seams.ticks->now();
    for (const auto &job : m_jobs) {
        TNowEncoding &now = *job->now;
        if (!job->active || now.CurrentFile->Done)
            continue;
        now.statusBeforePause = now.CurrentItem->status;
        m_queue.setStatus(now.CurrentItem, u"Paused"_s);
    }
}

void BatchEngine::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    resumeAll();
    const quint32 d = m_seams.ticks->now() - PauseTick;
    PauseTick = d;
    m_summaryPaused += d;
    BatchStartTick += d;
    if (m_doneUntil)
        *m_doneUntil += d;
    bool encoding = false;
    for (const auto &job : m_jobs) {
        if (job->active) {
            TNowEncoding &now = *job->now;
            now.FileStartTick += d;
            encoding = true;
            // Its percentage at once, not at the next sample.
            if (now.CurrentItem->status == u"Paused")
                m_queue.setStatus(now.CurrentItem, now.statusBeforePause);
        }
    }
    // A file that ended during the pause was timed up to it; the next one waited
    // for this.
    if (!encoding)
        BatchLastTick += d;
    startNextOrEnd();
}

bool BatchEngine::confirmWhileHeld(const std::function<bool()> &confirm)
{
    // The encoder waits for the answer: finishing meanwhile, its file would be
    // thrown back into the queue by a Yes.
    const bool hold = !m_paused;
    if (hold)
        suspendAll();
    ++m_held;
    const bool agreed = ask(confirm);
    --m_held;
    if (!agreed) {
        if (hold)
            resumeAll();
        return false;
    }
    return true;
}

bool BatchEngine::stop(const std::function<bool()> &confirm)
{
    if (!m_running || !confirmWhileHeld(confirm))
        return false;
    std::vector<TNowEncoding *> abandoned;
    for (const auto &job : m_jobs) {
        if (job->active && !job->now->CurrentFile->Done)
            abandoned.push_back(job->now.get());
    }
    std::vector<std::function<void()>> notices;
    notices.swap(m_drainNotices);
    AbortEncoder();
    endRun(RunEnd::Stopped);
    requeue(abandoned);
    for (TNowEncoding *job : abandoned)
        Q_EMIT jobEnded(job->CurrentItem, JobEnd::Stopped);
    // What stopped new starts before is still said.
    for (const auto &notice : notices)
        tell(notice);
    return true;
}

void BatchEngine::AbortEncoder()
{
    for (const auto &job : m_jobs) {
        job->launcher->terminate();
        job->suspended = false;
    }
    m_timer->stop();
    for (const auto &slot : m_jobs) {
        TNowEncoding &job = *slot->now;
        // Only a file whose encoder was started and not seen to its end has a half
        // MP3: between files the path names the next one's, maybe an older good MP3.
        const TFileData *file = job.CurrentFile;
        const bool unfinished = slot->active && file && file->Busy && !file->Done;
        job.OutputHandle.close();
        if (unfinished) {
            removeUnfinishedMp3(job.CurrentOutputPath, file->Path);
            slot->active = false;
        }
    }
    m_running = false;
    m_paused = false;
    m_draining.reset();
    m_drainNotices.clear();
}

void BatchEngine::removingRows(const std::vector<int> &rows)
{
    for (int i : rows) {
        const QueueRow *row = m_queue.row(i);
        BatchStartTick += quint32(row->data.Seconds) * 1000u;
        m_failed.remove(row); // its address may come back for a new row
        // A record keeps its last file until the next start; not a row that is gone.
        for (const auto &job : m_jobs) {
            if (!job->active && job->now->CurrentItem == row) {
                job->now->CurrentItem = nullptr;
                job->now->CurrentFile = nullptr;
            }
        }
    }
}

void BatchEngine::setBatchBytes(long double source, long double encoded)
{
    BatchSourceBytes = source;
    BatchEncodedBytes = encoded;
}

bool BatchEngine::checkBeforeBatch()
{
    const BatchSettings s = m_settings();
    m_policy = {};
    const BatchCheck check =
        checkBatch(m_queue, s.outputFolder, s.keepFolders, s.askOverwrite, s.skipEncoded);
    IBatchQuestions::ConflictAnswer answer;
    if (const IBatchQuestions::Conflicts conflicts = check.conflicts(); !conflicts.isEmpty()) {
        questionOpened();
        const std::optional<IBatchQuestions::ConflictAnswer> given =
            m_seams.questions->conflicts(conflicts);
        questionClosed();
        if (!given)
            return false;
        answer = *given;
    }
    m_policy = policyFor(check, answer, s.outputFolder);
    return true;
}

BatchEngine::Verdict BatchEngine::overwriteVerdict(QueueRow *row, const TNowEncoding &now,
                                                   const BatchSettings &settings)
{
    if (const auto encoded = m_policy.encoded.constFind(row); encoded != m_policy.encoded.cend()) {
        row->data.mp3Path = *encoded;
        return Verdict::Keep;
    }
    if (m_policy.skipped.contains(row))
        return Verdict::Skip;
    if (!settings.askOverwrite ||
        (!QFileInfo::exists(now.CurrentOutputPath) &&
         (now.targetPath.isEmpty() || !QFileInfo::exists(now.targetPath))))
        return Verdict::Go;
    switch (m_policy.existing) {
    case IBatchQuestions::Existing::ReplaceAll:
        return Verdict::Go;
    case IBatchQuestions::Existing::SkipAll:
        return Verdict::Keep;
    case IBatchQuestions::Existing::AskEach:
        break;
    }
    questionOpened();
    const IBatchQuestions::Overwrite answer =
        m_seams.questions->overwriteOrAll(QFileInfo(row->data.Path).fileName());
    questionClosed();
    switch (answer) {
    case IBatchQuestions::Overwrite::YesToAll:
        m_policy.existing = IBatchQuestions::Existing::ReplaceAll;
        return Verdict::Go;
    case IBatchQuestions::Overwrite::Yes:
        return Verdict::Go;
    case IBatchQuestions::Overwrite::NoToAll:
        m_policy.existing = IBatchQuestions::Existing::SkipAll;
        return Verdict::Keep;
    case IBatchQuestions::Overwrite::No:
        break;
    }
    return Verdict::Keep;
}

QString BatchEngine::targetOf(const QueueRow *row, const BatchSettings &settings) const
{
    const QString target = rowTargetPath(row->data, settings.outputFolder, settings.keepFolders);
    const auto renamed = m_policy.renamed.constFind(row);
    if (target.isEmpty() || renamed == m_policy.renamed.cend())
        return target;
    return target.left(target.lastIndexOf(u'/') + 1) + *renamed;
}

void BatchEngine::countJobEnd(QueueRow *row, JobEnd how)
{
    switch (how) {
    case JobEnd::Completed:
        ++m_summary.encoded;
        m_mp3Folders.insert(QFileInfo(row->data.mp3Path).path());
        break;
    case JobEnd::Kept:
    case JobEnd::Skipped:
        ++m_summary.skipped;
        break;
    case JobEnd::Halted:
        ++m_summary.failed;
        break;
    case JobEnd::Stopped:
        break;
    }
}

void BatchEngine::beginSummary()
{
    m_summary = {};
    m_mp3Folders.clear();
    m_summaryStart = m_seams.ticks->now();
    m_summaryPaused = 0;
}

void BatchEngine::endSummary(RunEnd how)
{
    switch (how) {
    case RunEnd::Done:
    case RunEnd::NothingToDo:
        m_summary.end = BatchSummary::End::Done;
        break;
    case RunEnd::Stopped:
        m_summary.end = BatchSummary::End::Stopped;
        break;
    case RunEnd::CheckFailed:
    case RunEnd::Halted:
        m_summary.end = BatchSummary::End::Halted;
        break;
    }
    const quint32 paused =
        m_paused ? m_summaryPaused + (m_seams.ticks->now() - PauseTick) : m_summaryPaused;
    m_summary.elapsedMs = qint64(quint32(m_seams.ticks->now() - m_summaryStart - paused));
    const BatchSettings settings = m_settings();
    m_summary.targetFolder = settings.outputFolder;
    m_summary.openFolder = !settings.outputFolder.isEmpty() ? settings.outputFolder
                           : m_mp3Folders.size() == 1       ? *m_mp3Folders.cbegin()
                                                            : QString();
}
