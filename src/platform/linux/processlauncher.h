#pragma once

#include "seams/encoderlauncher.h"

#include <QThread>

#include <memory>

// The encoder as a child process in a session of its own, with nothing of ours
// inherited but the environment and the working folder. Signals go to its whole
// process group, so whatever the encoder starts is paused and ended with it.
//
// The process is started on a thread of the launcher's own: a start waits until
// the child has been executed, which on a machine whose processors all encode
// takes many milliseconds, and the window must not wait for it. A program that is
// missing or not executable is refused at once; a start that fails later ends the
// encoder as one that gave up, with the reason as its last error line.
class ProcessEncoderLauncher final : public IEncoderLauncher
{
    Q_OBJECT
public:
    explicit ProcessEncoderLauncher(QObject *parent = nullptr);
    // Kills a running encoder rather than leaving it behind.
    ~ProcessEncoderLauncher() override;
    Q_DISABLE_COPY_MOVE(ProcessEncoderLauncher)

    [[nodiscard]] bool start(const QString &program, const QStringList &arguments) override;
    [[nodiscard]] ExitStatus exitStatus() override;
    // Ends the encoder and reaps it before returning. The caller asked for this
    // end, so it is not reported through exited().
    void terminate() override;
    void suspend() override;
    void resume() override;
    [[nodiscard]] QString lastErrorLine() const override;

    struct Shared;
    class Runner;

private:
    void signalGroup(int signal);
    void runnerEnded(quint64 generation);

    std::shared_ptr<Shared> m_shared;
    QThread m_thread;
    Runner *m_runner = nullptr;
    quint64 m_generation = 0; // of the latest start, so a late end of an earlier one is ignored
    bool m_killed = false;    // terminate() ended it
};
