#pragma once

#include "app/wendrow.h"
#include "fakeprompter.h"
#include "fakesingleinstance.h"

// Every seam of the window, faked, and the window built on them.
struct FakeSeams
{
    FakeSingleInstance single;
    FakePrompter prompter;

    WendrowSeams seams()
    {
        WendrowSeams s;
        s.single = &single;
        s.prompter = &prompter;
        return s;
    }
};
