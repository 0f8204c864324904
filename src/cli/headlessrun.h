#pragma once

#include "batch/batchengine.h"
#include "headlessoptions.h"
#include "headlessreport.h"
#include "queue/newrow.h"
#include "queue/queuemodel.h"
#include "seams/batchquestions.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QSet>

#include <atomic>
#include <cstdio>
#include <functional>

class IEncoderLauncher;
class ISettingsStore;
class ITickCounter;
class IVolumes;
class QTimer;

struct HeadlessSeams
{
    LauncherFactory launchers; // one encoder for each file that runs
    ITickCounter *ticks = nullptr;
    IVolumes *volumes = nullptr;
    ISettingsStore *settings = nullptr; // read only
};

// Where the run talks, and what it may do there.
struct HeadlessConsole
{
    FILE *out = stdout;
    FILE *err = stderr;
    int inFd = 0;               // answers to questions, and --files-from=-
    bool outIsTerminal = false; // the progress line is drawn
    bool canAsk = false;        // questions may be asked on inFd and err
    std::function<int()> columns = [] { return 80; };
    QString programFolder; // where a bare encoder name is looked for first
    // Set from a signal handler: the search and a question give up at once.
    const std::atomic<bool> *stopRequested = nullptr;
    const std::atomic<int> *stopSignal = nullptr;
};

// One headless batch: the paths are searched and probed as the window does, the
// shared engine encodes them, and its questions are answered by the policies. Each
// file says how it ended on one line; a summary closes the run.
class HeadlessRun : public QObject, private IBatchQuestions
{
    Q_OBJECT
public:
    HeadlessRun(HeadlessOptions options, const HeadlessSeams &seams, HeadlessConsole console,
                QObject *parent = nullptr);
    ~HeadlessRun() override;

    // The whole run; its exit status.
    [[nodiscard]] int exec();
    // The encoders stop and their partial MP3s go; exec returns 128 + signal.
    void stopOnSignal(int signal);

private:
    [[nodiscard]] bool prepare();
    [[nodiscard]] bool readListed(QStringList &paths);
    void gather(const QString &path);
    void queueStep(const SearchStep &step);
    void report(Outcome outcome, const QString &source, const QString &mp3, const QString &reason);
    void jobStarted(QueueRow *row);
    void jobEnded(QueueRow *row, JobEnd how);
    void runEnded(RunEnd how);
    void carryOn();
    void markFailed(QueueRow *row, const QString &reason);
    void finish(int code);
    void drawProgress();
    void clearProgress();
    [[nodiscard]] bool askYesNo(const QString &question, bool fallback);
    void error(const QString &text);
    [[nodiscard]] bool stopping() const;

    // IBatchQuestions
    bool overwrite(const QString &name) override;
    std::optional<ConflictAnswer> conflicts(const Conflicts &conflicts) override;
    bool skipShortSpace(Volume volume, const QString &name) override;
    void notice(Notice notice) override;
    void unsafeMp3(UnsafeMp3 why, const QString &name, const QString &mp3Path) override;
    void halted(const QStringList &lines) override;

    HeadlessOptions m_options;
    HeadlessSeams m_seams;
    HeadlessConsole m_console;
    FileDefaults m_defaults;
    BatchSettings m_settings;
    OverwriteOption m_overwrite = OverwriteOption::No;
    LowSpaceOption m_lowSpace = LowSpaceOption::Skip;
    QueueModel m_queue;
    BatchEngine *m_engine = nullptr;
    QTimer *m_progress = nullptr;
    QEventLoop m_loop;
    QElapsedTimer m_clock;
    OutcomeCounts m_counts;
    QSet<const QueueRow *> m_ended;
    QList<QueueRow *> m_running;
    TickOutput m_lastSample;
    QString m_skipReason;          // why the engine's next skip happens
    QString m_haltReason;          // the encoder's last word on the halted file
    QueueRow *m_failing = nullptr; // a file whose start failed, for the next turn
    QString m_failingReason;
    bool m_encoderGone = false;
    bool m_progressShown = false;
    bool m_finished = false;
    int m_exitCode = 0;
};
