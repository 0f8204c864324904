#pragma once

#include "batch/batchplan.h"
#include "batch/batchsummary.h"
#include "encode/completiontexts.h"
#include "encode/mp3move.h"
#include "encode/nowencoding.h"
#include "encode/progresssample.h"
#include "tags/id3v1.h"

#include <QFutureWatcher>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IBatchQuestions;
class IEncoderLauncher;
class ITickCounter;
class IVolumes;
class QTimer;
class QueueModel;
struct QueueRow;

// What a batch does when the encoder fails on a file.
enum class FailurePolicy
{
    StopBatch,
    GoOn, // with the next file; the failed one waits for the next batch
};

// What a batch reads of the settings, at every start and every sample.
struct BatchSettings
{
    QString encoderPath;  // as the user wrote it; looked up at every start
    QString outputFolder; // empty: the MP3 stays beside its source
    bool askOverwrite = true;
    bool checkSpace = true;
    quint8 estimateMode = 1;
    int filesAtOnce = 0;      // 0: automatic
    bool keepFolders = true;  // a searched folder's tree is made again in the target folder
    bool skipEncoded = false; // a row whose MP3 is newer than its source is done already
    FailurePolicy onFailure = FailurePolicy::StopBatch;
};

// Makes the launcher of one more file running at once.
using LauncherFactory = std::function<std::unique_ptr<IEncoderLauncher>()>;

struct BatchSeams
{
    LauncherFactory launchers;
    ITickCounter *ticks = nullptr;
    IVolumes *volumes = nullptr;
    IBatchQuestions *questions = nullptr;
    int processors = 0; // 0: as many as the machine has
};

// How many files run at once: the setting, or with 0 one per processor, and then
// no more than the rows the batch has left (queued or running).
[[nodiscard]] int filesAtOnceFor(int setting, int processors, int rowsLeft);

// Of the time from..to, the part that no kept file's work covers: files done up
// to doneUntil, files still running since keptSince. Ticks wrap.
[[nodiscard]] qint32 uncoveredMs(quint32 from, quint32 to, std::optional<quint32> doneUntil,
                                 std::optional<quint32> keptSince);

// The file work of a completion, replaceable so a test can make it fail or take long.
struct CompletionSteps
{
    std::function<TagFileResult(const TFileData &)> writeTag;
    std::function<Mp3Move(const QString &mp3Path, const QString &targetPath)> moveMp3 = ::moveMp3;
    // A move that takes longer goes on off the caller's thread, and the next file
    // waits for it.
    int moveWaitMs = 100;
};

enum class JobEnd
{
    Completed, // the encoder succeeded (the row may still say the MP3 was not moved)
    Kept,      // its MP3 was there and is kept: "Completed above"
    Skipped,   // short space, or an MP3 path that cannot be written
    Halted,    // the encoder failed: back in the queue, marked failed
    Stopped,   // stopped by the user: back in the queue
};

enum class RunEnd
{
    Done,        // nothing queued is left
    NothingToDo, // nothing was queued at the start
    CheckFailed, // encoder or source missing, or the start failed
    Halted,
    Stopped,
};

// The first "Queued" row whose MP3 and target paths no running job writes, and
// that has not failed in this batch.
[[nodiscard]] QueueRow *nextRunnableRow(const QueueModel &queue, const QString &outputFolder,
                                        const QSet<QString> &written, bool keepFolders = true,
                                        const QSet<const QueueRow *> &failed = {});

// One batch over the queue: picks the rows, runs the encoder on them, samples their
// progress every second, completes, halts, pauses and stops them, and keeps the
// batch clock and byte totals. It knows no widget: a front end presents what it
// emits and answers its questions.
class BatchEngine : public QObject
{
    Q_OBJECT
public:
    BatchEngine(QueueModel &queue, const BatchSeams &seams, std::function<BatchSettings()> settings,
                QObject *parent = nullptr);
    ~BatchEngine() override;

    void setCompletionSteps(CompletionSteps steps) { m_steps = std::move(steps); }

    // Commands.
    void encode();
    void pause();
    void resume();
    // Holds every encoder while confirm() runs; true when it agreed.
    [[nodiscard]] bool confirmWhileHeld(const std::function<bool()> &confirm);
    // Asks confirm while held; when agreed, the run ends and its file goes back into
    // the queue. True when stopped.
    bool stop(const std::function<bool()> &confirm);
    // Ends the encoders at once (closing): their half MP3s go, nothing else changes.
    void AbortEncoder();
    // The rows are about to go: the time of the finished ones leaves the batch clock,
    // and no record points at them any more.
    void removingRows(const std::vector<int> &rows);
    // The queue's sums of the batch, as the totals last counted them.
    void setBatchBytes(long double source, long double encoded);
    // The one-second sample, and the look at an ended encoder.
    void ProgressTick();

    // While any question is open no file starts; the running ones go on.
    void questionOpened() { ++m_questionsOpen; }
    void questionClosed();
    class QuestionOpen
    {
    public:
        explicit QuestionOpen(BatchEngine *engine) : m_engine(engine)
        {
            if (m_engine)
                m_engine->questionOpened();
        }
        ~QuestionOpen()
        {
            if (m_engine)
                m_engine->questionClosed();
        }
        QuestionOpen(const QuestionOpen &) = delete;
        QuestionOpen &operator=(const QuestionOpen &) = delete;

    private:
        BatchEngine *m_engine;
    };

    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] bool paused() const { return m_paused; }
    // The job records, one for each encoder; a record keeps its last file's
    // values until the next start.
    [[nodiscard]] int jobCount() const { return int(m_jobs.size()); }
    [[nodiscard]] TNowEncoding &job(int index) const { return *m_jobs[size_t(index)]->now; }
    // The job's encoder is running (or its completion is on its way).
    [[nodiscard]] bool jobActive(const TNowEncoding &job) const;
    [[nodiscard]] int activeJobs() const;
    // The rows running jobs encode, in queue order; the first of them, or none.
    [[nodiscard]] std::vector<QueueRow *> runningRows() const;
    [[nodiscard]] QueueRow *runningRow() const;
    [[nodiscard]] QTimer *timer() const { return m_timer; }
    // The rows whose encoder failed since the last Encode.
    [[nodiscard]] qsizetype failedInBatch() const { return m_failed.size(); }
    // What the last batch did; filled when its run ends.
    [[nodiscard]] const BatchSummary &lastSummary() const { return m_summary; }

    quint32 BatchStartTick = 0;
    quint32 BatchLastTick = 0;
    quint32 PauseTick = 0; // at the pause; after it, how long it was
    long double BatchSourceBytes = 0;
    long double BatchEncodedBytes = 0;

Q_SIGNALS:
    void jobStarted(QueueRow *row);
    // A running sample; the row's status and picture are set already.
    void jobSampled(QueueRow *row, const TickOutput &sample);
    // The batch after a tick's samples of every running job.
    void runSampled(const TickOutput &batch);
    // A tick passed while paused.
    void pausedTick();
    // A file's completion moved the batch clock and totals: the batch's time
    // (HH:MM:SS) and percentage, -1 while the totals are not counted.
    void batchSampled(const QString &elapsedText, qint32 percent);
    // The row says how it ended.
    void jobEnded(QueueRow *row, JobEnd how);
    // No encoder runs any more and none will start: the run controls go idle.
    void runEnded(RunEnd how);

private:
    // One file running at once: its record and its own encoder.
    struct Job
    {
        std::unique_ptr<TNowEncoding> now;
        std::unique_ptr<IEncoderLauncher> launcher;
        bool active = false;    // an encoder runs, or its completion is under way
        bool suspended = false; // by a pause or a hold
        std::unique_ptr<QFutureWatcher<Mp3Move>> move; // its completion's move under way
    };
    enum class Start
    {
        Started,
        NothingQueued,
        Stopped,
    };
    Start StartNextFile();
    // The next start in a later turn of the event loop.
    void startLater();
    void startNextOrEnd();
    [[nodiscard]] Job *idleJob();
    [[nodiscard]] Job &jobOf(const TNowEncoding &now) const;
    // Queued or running, counted up to upTo.
    [[nodiscard]] int rowsLeft(int upTo) const;
    [[nodiscard]] qint64 reservedOn(const QString &root, const QStringList &mountPoints) const;
    // Looks at one job's encoder: a sample while it runs, its end when it ended.
    std::optional<TickOutput> lookAt(Job &job, quint8 estimateMode);
    TickOutput runningTick(TNowEncoding &job, quint8 estimateMode);
    void CompleteFile(TNowEncoding &job);
    void finishCompletion(TNowEncoding &job, const std::optional<Mp3Move> &move, QStringList notes,
                          const QString &warning, TagTrouble tag);
    void completionSample(TNowEncoding &job);
    void HaltFile(TNowEncoding &job, qint32 code, qint32 signal);
    void requeue(const std::vector<TNowEncoding *> &jobs);
    void goOnAfterFailure(TNowEncoding &job, const QStringList &lines);
    void passOver(QueueRow *row, const QString &status, JobEnd how, const QString &note = {});
    // Something stops new starts while other files still run: the notice waits for
    // the last of them.
    void drain(RunEnd how, std::function<void()> notice);
    void endDrain();
    void endRun(RunEnd how);
    void suspendAll();
    void resumeAll();
    [[nodiscard]] bool ask(const std::function<bool()> &question);
    void tell(const std::function<void()> &notice);
    [[nodiscard]] QSet<QString> writtenPaths() const;

    // Before the first file: the batch's conflicts asked about once. False when the
    // user cancelled the batch.
    [[nodiscard]] bool checkBeforeBatch();
    enum class Verdict
    {
        Go,
        Keep, // its MP3 stays: "Completed above"
        Skip,
    };
    // What the batch's policy, or the user, says of a row about to start.
    [[nodiscard]] Verdict overwriteVerdict(QueueRow *row, const TNowEncoding &now,
                                           const BatchSettings &settings);
    // The row's target path, with the distinct name the batch gave it.
    [[nodiscard]] QString targetOf(const QueueRow *row, const BatchSettings &settings) const;
    void countJobEnd(QueueRow *row, JobEnd how);
    void beginSummary();
    void endSummary(RunEnd how);

    QueueModel &m_queue;
    BatchSeams m_seams;
    std::function<BatchSettings()> m_settings;
    CompletionSteps m_steps;
    QTimer *m_timer = nullptr;
    std::vector<std::unique_ptr<Job>> m_jobs; // kept in place: handlers hold references
    bool m_running = false;
    bool m_paused = false;
    int m_questionsOpen = 0;
    int m_held = 0;                   // a stop or close question holds every encoder
    bool m_startsWaiting = false;     // a start waits for the open question
    bool m_startPosted = false;       // a start comes in the next turn
    std::optional<RunEnd> m_draining; // no new start; the run ends with the last file
    std::vector<std::function<void()>> m_drainNotices;
    std::optional<quint32> m_doneUntil; // the last tick of the latest completed file
    OverwritePolicy m_policy;           // of the batch under way
    BatchSummary m_summary;
    quint32 m_summaryStart = 0;      // tick of the batch's Encode
    quint32 m_summaryPaused = 0;     // ms paused since
    QSet<QString> m_mp3Folders;      // where the batch's MP3s went
    QSet<const QueueRow *> m_failed; // not picked again in this batch
};
