#pragma once

#include <QFuture>
#include <QPromise>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

class QEventLoop;

// A dead network mount blocks stat() and open() in the kernel for minutes, and a
// thread stuck there cannot be cancelled. So a question about a path the user named
// runs on a thread of its own that nothing ever joins, where a stuck one cannot hold
// up the window or the program's exit; the state it writes is shared with it.

// How long the window waits for the file system before it takes its fallback.
inline constexpr std::chrono::milliseconds fileSystemBound{2000};

// work() on a detached thread; the future finishes with its result. A thread that
// cannot be started leaves the future cancelled, without a result.
template <typename F> [[nodiscard]] QFuture<std::invoke_result_t<F>> runDetached(F work)
{
    using T = std::invoke_result_t<F>;
    QPromise<T> promise;
    QFuture<T> future = promise.future();
    promise.start();
    try {
        std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
            promise.addResult(work());
            promise.finish();
        }).detach();
    } catch (const std::system_error &) {
        // The promise went with the thread that never ran, and cancelled the future.
    }
    return future;
}

namespace bounded {

// What the waiter and the worker share: whether the work is done, and the loop to
// wake while the waiter runs one.
struct Done
{
    std::mutex lock;
    std::condition_variable changed;
    bool done = false;
    QEventLoop *waiting = nullptr;
};

// Marks done and wakes the waiter, blocked or in its loop.
void finish(Done &state);
// Whether state is done within bound.
[[nodiscard]] bool waitFor(Done &state, std::chrono::milliseconds bound);

} // namespace bounded

// work()'s result if it comes within bound, otherwise nothing; the work then goes on
// alone. A live file system answers at once and the caller just blocks for it; only
// a slow one makes the caller run the event loop meanwhile, without user input, so
// windows keep painting but no handler of the user's starts again.
template <typename F>
[[nodiscard]] std::optional<std::invoke_result_t<F>>
callWithin(F work, std::chrono::milliseconds bound = fileSystemBound)
{
    using T = std::invoke_result_t<F>;
    struct State : bounded::Done
    {
        std::optional<T> result;
    };
    const auto state = std::make_shared<State>();
    try {
        std::thread([state, work = std::move(work)]() mutable {
            T result = work();
            {
                const std::lock_guard hold(state->lock);
                state->result = std::move(result);
            }
            bounded::finish(*state);
        }).detach();
    } catch (const std::system_error &) {
        return std::nullopt;
    }
    if (!bounded::waitFor(*state, bound))
        return std::nullopt;
    const std::lock_guard hold(state->lock);
    return state->result;
}
