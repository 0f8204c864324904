#pragma once

#include <QtGlobal>

// A 32-bit millisecond counter; differences are taken in wrapping arithmetic.
class ITickCounter
{
public:
    virtual ~ITickCounter() = default;
    [[nodiscard]] virtual quint32 now() = 0;
};

// Milliseconds between two ticks, right across a wrap of the counter.
[[nodiscard]] inline qint32 tickDifference(quint32 later, quint32 earlier)
{
    return qint32(later - earlier);
}
