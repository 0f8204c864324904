#pragma once

// A stand-in for a call stuck in the kernel on a dead network mount: it blocks its
// thread until the test lets it go. It gives up by itself after a long while, so a
// caller that waited for it fails the test instead of hanging it.

#include <QSemaphore>

#include <atomic>
#include <chrono>
#include <memory>

class StuckCall
{
public:
    // Well past any bound the program waits; a caller that answers sooner did not
    // wait for the call.
    static constexpr std::chrono::seconds longWhile{20};
    static constexpr std::chrono::seconds answeredWithin{10};

    StuckCall() = default;
    StuckCall(const StuckCall &) = delete;
    StuckCall &operator=(const StuckCall &) = delete;
    ~StuckCall() { release(); }

    // Blocks the calling thread; copies of the state go with the worker, which may
    // outlive the test.
    void block() const { blockOn(m_state); }
    // A function that blocks, then gives answer.
    template <typename T> auto thenAnswer(T answer) const
    {
        return [state = m_state, answer](const auto &...) {
            blockOn(state);
            return answer;
        };
    }
    void release() { m_state->gate.release(1 << 20); }
    [[nodiscard]] int blocked() const { return m_state->blocked.load(); }

private:
    struct State
    {
        QSemaphore gate;
        std::atomic<int> blocked{0};
    };
    static void blockOn(const std::shared_ptr<State> &state)
    {
        ++state->blocked;
        (void)state->gate.tryAcquire(1, int(std::chrono::milliseconds(longWhile).count()));
        --state->blocked;
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
