#pragma once

// The progress shown on the program's task-bar or dock entry.
class ITaskbarProgress
{
public:
    virtual ~ITaskbarProgress() = default;
    // Shows the entry's progress at fraction, 0 to 1.
    virtual void setProgress(double fraction) = 0;
    virtual void hideProgress() = 0;
};
