#pragma once

#include "seams/tickcounter.h"

// Milliseconds of the monotonic clock, which wall-clock changes do not move.
class MonotonicTicks final : public ITickCounter
{
public:
    [[nodiscard]] quint32 now() override;
};
