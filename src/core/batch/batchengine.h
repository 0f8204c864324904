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

// What a batch reads of the settings, at every start and every sample.
struct BatchSettings
{
    QString encoderPath;  // as the user wrote it; looked up at every start
    QString outputFolder; // empty: the MP3 stays beside its source
    bool askOverwrite = true;
    bool checkSpace = true;
    quint8 estimateMode = 1;
    bool keepFolders = true;  // a searched folder's tree is made again in the target folder
    bool skipEncoded = false; // a row whose MP3 is newer than its source is done already
};

struct BatchSeams
{
    IEncoderLauncher *launcher = nullptr;
    ITickCounter *ticks = nullptr;
    IVolumes *volumes = nullptr;
    IBatchQuestions *questions = nullptr;
};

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
    Halted,    // the encoder failed: back in the queue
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

// The first "Queued" row whose MP3 and target paths no running job writes.
[[nodiscard]] QueueRow *nextRunnableRow(const QueueModel &queue, const QString &outputFolder,
                                        const QSet<QString> &written, bool keepFolders = true);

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
    // Holds the encoder while confirm() runs; true when it agreed.
    [[nodiscard]] bool confirmWhileHeld(const std::function<bool()> &confirm);
    // Asks confirm while held; when agreed, the run ends and its file goes back into
    // the queue. True when stopped.
    bool stop(const std::function<bool()> &confirm);
    // Ends the encoder at once (closing): its half MP3 goes, nothing else changes.
    void AbortEncoder();
    // The rows are about to go: the time of the finished ones leaves the batch clock,
    // and no record points at them any more.
    void removingRows(const std::vector<int> &rows);
    // The queue's sums of the batch, as the totals last counted them.
    void setBatchBytes(long double source, long double encoded);
    // The one-second sample, and the look at an ended encoder.
    void ProgressTick();

    // Questions a front end opens meanwhile hold the ticks as the engine's own do.
    void questionOpened() { ++m_questionsOpen; }
    void questionClosed() { --m_questionsOpen; }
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
    [[nodiscard]] TNowEncoding &job(int index) const { return *m_jobs[size_t(index)]; }
    // The job's encoder is running (or its completion is on its way).
    [[nodiscard]] bool jobActive(const TNowEncoding &job) const;
    // The row a running job encodes, or none.
    [[nodiscard]] QueueRow *runningRow() const;
    [[nodiscard]] QTimer *timer() const { return m_timer; }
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
    enum class Start
    {
        Started,
        NothingQueued,
        Stopped,
    };
    Start StartNextFile();
    void startNextOrEnd();
    void runningTick(TNowEncoding &job);
    void CompleteFile(TNowEncoding &job);
    void finishCompletion(TNowEncoding &job, const std::optional<Mp3Move> &move, QStringList notes,
                          const QString &warning, TagTrouble tag);
    void completionSample(TNowEncoding &job);
    void HaltFile(TNowEncoding &job, qint32 code, qint32 signal);
    void requeueCurrentFile(TNowEncoding &job);
    void passOver(QueueRow *row, const QString &status, JobEnd how, const QString &note = {});
    void endRun(RunEnd how);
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
    std::vector<std::unique_ptr<TNowEncoding>> m_jobs;
    std::vector<bool> m_active; // of m_jobs: an encoder runs, or its completion is under way
    bool m_running = false;
    bool m_paused = false;
    int m_questionsOpen = 0;
    std::unique_ptr<QFutureWatcher<Mp3Move>> m_move; // a completion's move under way
    OverwritePolicy m_policy;                        // of the batch under way
    BatchSummary m_summary;
    quint32 m_summaryStart = 0;  // tick of the batch's Encode
    quint32 m_summaryPaused = 0; // ms paused since
    QSet<QString> m_mp3Folders;  // where the batch's MP3s went
};
