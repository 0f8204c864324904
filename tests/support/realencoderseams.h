/*
 * Owns in one struct the objects a window is given in a test and hands them over as one
 * WendrowSeams. The test keeps the struct and sets up or reads the fakes through its members.
 */
#pragma once

#include "fakeconflictquestion.h"
#include "fakefilechooser.h"
#include "fakefolderopener.h"
#include "fakenotifier.h"
#include "fakepoweroff.h"
#include "fakeprompter.h"
#include "fakesettingsstore.h"
#include "fakeshellverb.h"
#include "fakesingleinstance.h"
#include "faketaskbarprogress.h"
#include "linux/monotonicticks.h"
#include "linux/mountvolumes.h"
#include "linux/processlauncher.h"
#include "wendrow/wendrow.h"

// The real encoder process, clock and volumes behind the window; the rest faked, so no
// question blocks and nothing powers off.
struct RealEncoderSeams
{
    FakeSingleInstance single;
    FakePrompter prompter;
    MonotonicTicks ticks;
    FakePowerOff powerOff;
    MountVolumes volumes;
    FakeSettingsStore settings;
    FakeFileChooser chooser;
    FakeShellVerb shellVerb;
    FakeNotifier notifier;
    FakeTaskbarProgress taskbar;
    FakeFolderOpener folderOpener;
    FakeConflictQuestion conflicts;

    // Hands out addresses of this object's members, so the object must outlive their user. The
    // launcher goes in as a function that makes a new ProcessEncoderLauncher at each call.
    WendrowSeams seams()
    {
        return {&single,   &prompter, [] { return std::make_unique<ProcessEncoderLauncher>(); },
                &ticks,    &powerOff, &volumes,
                &settings, &chooser,  &shellVerb,
                &notifier, &taskbar,  &folderOpener,
                &conflicts};
    }
};
