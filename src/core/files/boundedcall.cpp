#include "files/boundedcall.h"

#include <QEventLoop>
#include <QTimer>

namespace bounded {

namespace {

// A live file system answers well within this; blocking for it spares the caller
// the event loop, and its handlers running early, in the usual case.
constexpr std::chrono::milliseconds blockingWait{100};

} // namespace

void finish(Done &state)
{
    const std::lock_guard hold(state.lock);
    state.done = true;
    state.changed.notify_all();
    // Posted under the lock: the waiter clears the pointer under it before its loop
    // goes, and a loop that goes takes its posted events with it.
    if (state.waiting)
        QMetaObject::invokeMethod(state.waiting, &QEventLoop::quit, Qt::QueuedConnection);
}

bool waitFor(Done &state, std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    QEventLoop loop;
    {
        std::unique_lock hold(state.lock);
        if (state.changed.wait_for(hold, std::min(bound, blockingWait), [&] { return state.done; }))
            return true;
        state.waiting = &loop;
    }
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::max(left, std::chrono::milliseconds(0)));
    // Ended by the answer, the bound, or the application quitting; the answer decides.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const std::lock_guard hold(state.lock);
    state.waiting = nullptr;
    return state.done;
}

} // namespace bounded
