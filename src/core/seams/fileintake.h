#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

// The service "wendrow", topic "wendrowfiles": other processes hand the running
// copy one command per path. Commands of one client are delivered in order, each
// carried out before the next is read.
//
// A command is carried out when executeMacro returns, unless the receiver took a
// hold on it meanwhile: then it is carried out when the receiver gives the hold
// back. Only then is the client told, and its next command read.
class IFileIntake : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~IFileIntake() override = default;

    // This copy's own command-line paths: the commands are carried out once the
    // event loop runs, as if a client had sent them, followed by one close.
    virtual void postOwnCommands(const QStringList &commands) = 0;

    // Called while executeMacro is being handled: the command goes on after the
    // signal. Gives 0 when no command is being delivered.
    [[nodiscard]] virtual quint64 holdCommand() = 0;
    // The held command is done.
    virtual void releaseCommand(quint64 hold) = 0;

Q_SIGNALS:
    // One execute command; msg holds the command text as a list of lines.
    void executeMacro(const QStringList &msg);
    // A client's conversation has ended.
    void conversationClosed();
    // A second copy asks the window to come forward; the token is the second
    // copy's XDG_ACTIVATION_TOKEN or DESKTOP_STARTUP_ID, empty when it had none.
    void restoreRequested(const QByteArray &activationToken);
};
