#pragma once

#include <QObject>

#include <atomic>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a Qt signal on the event loop, so the window can
// close as its close box does and save what must be saved.
class UnixSignals : public QObject
{
    Q_OBJECT
public:
    explicit UnixSignals(QObject *parent = nullptr);
    ~UnixSignals() override;

    // Set by the handler itself, for work that runs outside the event loop.
    [[nodiscard]] static const std::atomic<bool> &requested();
    [[nodiscard]] static const std::atomic<int> &lastSignal();

Q_SIGNALS:
    void terminationRequested(int signal);

private:
    QSocketNotifier *m_notifier = nullptr;
};
