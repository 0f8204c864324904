#pragma once

#include <QLatin1StringView>

// The desktop entry's id (org.ulvesk.Wendrow.desktop) and its icon's name: the
// desktop ties notifications and task-bar entries to the program through it.
inline constexpr QLatin1StringView desktopEntryId{"org.ulvesk.Wendrow"};
