#pragma once

#include "fakeconflictquestion.h"
#include "fakefilechooser.h"
#include "fakefolderopener.h"
#include "fakelauncher.h"
#include "fakenotifier.h"
#include "fakepoweroff.h"
#include "fakeprompter.h"
#include "fakesettingsstore.h"
#include "fakeshellverb.h"
#include "fakesingleinstance.h"
#include "faketaskbarprogress.h"
#include "faketicks.h"
#include "fakevolumes.h"
#include "wendrow/wendrow.h"

// Every seam of the window, faked, and the window built on them.
struct FakeSeams
{
    FakeSingleInstance single;
    FakePrompter prompter;
    FakeLaunchers launchers;
    // The first encoder of the newest window's engine.
    FakeLauncher &launcher() const { return launchers[launchers.count() - 1]; }
    FakeTicks ticks{1000};
    FakePowerOff powerOff;
    FakeVolumes volumes;
    FakeSettingsStore settings;
    FakeFileChooser chooser;
    FakeShellVerb shellVerb;
    FakeNotifier notifier;
    FakeTaskbarProgress taskbar;
    int processors = 1; // one file at a time, unless a test wants more
    FakeFolderOpener folderOpener;
    FakeConflictQuestion conflicts;

    WendrowSeams seams()
    {
        WendrowSeams s;
        s.single = &single;
        s.prompter = &prompter;
        s.launchers = launchers.factory();
        s.ticks = &ticks;
        s.powerOff = &powerOff;
        s.volumes = &volumes;
        s.settings = &settings;
        s.chooser = &chooser;
        s.shellVerb = &shellVerb;
        s.notifier = &notifier;
        s.taskbar = &taskbar;
        s.processors = processors;
        s.folderOpener = &folderOpener;
        s.conflicts = &conflicts;
        return s;
    }
};
