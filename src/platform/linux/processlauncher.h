#pragma once

#include "seams/encoderlauncher.h"

#include <QProcess>

// The encoder as a child process in a session of its own, with nothing of ours
// inherited but the environment and the working folder. Signals go to its whole
// process group, so whatever the encoder starts is paused and ended with it.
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

private:
    void signalGroup(int signal);
    void readErrors();

    QProcess m_process;
    bool m_started = false; // a process was started and its status can be read
    bool m_killed = false;  // terminate() ended it
    QByteArray m_errors;    // the tail of its standard error
};
