#pragma once

#include "queue/probe.h"
#include "tags/sourcetags.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QThread;

// A path in the one spelling the queue keeps, and what the probe found there; a
// file that did not open is told apart as gone or as a name that arrived mangled.
struct ProbedFile
{
    QString path;
    quint32 flags = AddOk;
    Refusal refusal = Refusal::None;
    AudioHeader header;
    std::optional<FileIdentity> identity; // the file the probe read
    SourceTags tags{};      // what a file for the queue brings; read off the window's thread
    QString relativeFolder; // below the folder searched, "/"-ended; empty for a file alone
};
[[nodiscard]] ProbedFile probeForQueue(const QString &path);

// What carrying out one intake command meets, in the order the queue takes it.
struct SearchStep
{
    enum class Kind
    {
        FolderCommand, // the path is searched as a folder; comes first
        Folder,        // a folder is being searched
        Refused,       // a path that never reaches the probe
        File,          // a file for the queue, already probed
    };
    Kind kind = Kind::File;
    ProbedFile file; // path, and flags and refusal for Refused
};

// One command's path (absolute and clean): a file is probed; anything that does not
// open as a file is searched as a folder, subfolders first and depth first, then
// sourcePatterns() of each folder, all in file-manager order. A file found in a
// folder carries the names of the folders between the searched one and it. Steps go
// to the sink as they are found; the walk ends early once stop is set.
void carryOutIntakePath(const QString &path, const std::function<void(SearchStep &&)> &sink,
                        const std::atomic<bool> &stop);

// Runs carryOutIntakePath on a thread of its own, one command at a time, so that a
// slow disk never holds up the window. The steps wait here until the window's
// thread takes them. stepsWaiting is posted when steps arrive after the last take,
// and once more when the command ends; the rest of a take that left some is the
// taker's to come back for (a signal posted again from every take would keep the
// event loop from its timers and paints).
class IntakeSearch : public QObject
{
    Q_OBJECT
public:
    using Sink = std::function<void(SearchStep &&)>;
    using Command =
        std::function<void(const QString &path, const Sink &sink, const std::atomic<bool> &stop)>;
    // command stands in for carryOutIntakePath in tests.
    explicit IntakeSearch(QObject *parent = nullptr, Command command = carryOutIntakePath);
    // Stops the command as stop() does.
    ~IntakeSearch() override;

    void start(const QString &path);
    [[nodiscard]] bool isRunning() const { return m_shared != nullptr; }
    // Up to max steps in order; done is set once the command has no more.
    [[nodiscard]] std::vector<SearchStep> take(std::size_t max, bool *done);
    // The command has found all it will; its last steps may still wait.
    [[nodiscard]] bool hasEnded() const;
    // Asks the command to stop, waits a moment for its thread and then lets it go:
    // a thread inside an open() of a dead mount may never come back. Nothing of
    // the command arrives afterwards.
    void stop();

Q_SIGNALS:
    void stepsWaiting();

private:
    struct Shared;
    Command m_command;
    std::shared_ptr<Shared> m_shared;
    QThread *m_thread = nullptr;
};
