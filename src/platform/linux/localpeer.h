#pragma once

#include "linux/localintakeserver.h"
#include "seams/singleinstance.h"

#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

// Single instance over a lock file and a local socket, both in a runtime folder
// that only this user may enter. The lock decides which copy is first; only its
// holder listens.
class LocalPeer : public ISingleInstance
{
public:
    // answerTime: how long a second copy keeps trying to reach the first one;
    // limits: what the service of a first copy grants each client.
    explicit LocalPeer(const QString &runtimeFolder = defaultRuntimeFolder(),
                       std::chrono::milliseconds answerTime = std::chrono::seconds(5),
                       const IntakeLimits &limits = {});
    ~LocalPeer() override;
    Q_DISABLE_COPY_MOVE(LocalPeer)

    [[nodiscard]] bool isFirstCopy() override;
    [[nodiscard]] HandOff handOff(const QStringList &commands) override;
    [[nodiscard]] IFileIntake *intake() override;

    // $XDG_RUNTIME_DIR/wendrow, or the same below Qt's runtime location when the
    // variable is unset.
    [[nodiscard]] static QString defaultRuntimeFolder();
    [[nodiscard]] QString socketPath() const { return m_socketPath; }
    // Whether other copies can reach this one. A first copy whose folder was
    // refused runs alone: it has an intake for its own commands but no socket.
    // Asking starts the service, as intake() does.
    [[nodiscard]] bool isListening();

private:
    void becomeFirst(bool serve);
    void serve();
    [[nodiscard]] bool holdsLock() const;

    QString m_socketPath;
    QString m_lockPath;
    QString m_folderProblem; // empty when the folder is private to this user
    std::chrono::milliseconds m_answerTime;
    IntakeLimits m_limits;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<LocalIntakeServer> m_intake;
    bool m_first = false; // the lock is ours, or we run alone
    bool m_serve = false; // and other copies may reach us
};
