#pragma once

#include "seams/tickcounter.h"

// A clock that moves only when the test moves it.
class FakeTicks : public ITickCounter
{
public:
    explicit FakeTicks(quint32 start = 0) : value(start) {}
    quint32 now() override { return value; }
    // Moves on by ms, wrapping as the real counter does.
    void advance(quint32 ms) { value += ms; }

    quint32 value;
};
