#pragma once

#include "wendrow/wendrow.h"
#include "fakepoweroff.h"
#include "fakeprompter.h"
#include "fakesingleinstance.h"
#include "linux/monotonicticks.h"
#include "linux/processlauncher.h"

// The real encoder process and clock behind the window; the rest faked, so no
// question blocks and nothing powers off.
struct RealEncoderSeams
{
    FakeSingleInstance single;
    FakePrompter prompter;
    ProcessEncoderLauncher launcher;
    MonotonicTicks ticks;
    FakePowerOff powerOff;

    WendrowSeams seams() { return {&single, &prompter, &launcher, &ticks, &powerOff}; }
};
