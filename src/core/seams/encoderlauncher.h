#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The encoder process: one at a time, started, polled, paused and ended.
class IEncoderLauncher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~IEncoderLauncher() override = default;

    enum class State
    {
        Running,
        Exited,
        Unknown
    };
    struct ExitStatus
    {
        State state = State::Unknown;
        qint32 code = 0;   // when Exited: 0 success, -1 the encoder gave up, else its number
        qint32 signal = 0; // when Exited by a signal (code -1): its number; 0 otherwise
    };

    // Starts program with the arguments as a list, never through a shell.
    [[nodiscard]] virtual bool start(const QString &program, const QStringList &arguments) = 0;
    [[nodiscard]] virtual ExitStatus exitStatus() = 0;
    virtual void terminate() = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    // The last line the encoder wrote on its standard error, bounded in length;
    // empty when it wrote none. Kept after the encoder ended, until the next start.
    [[nodiscard]] virtual QString lastErrorLine() const = 0;

Q_SIGNALS:
    // The encoder has ended; its status can be read at once.
    void exited();
};
