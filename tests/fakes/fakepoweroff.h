#pragma once

#include "seams/poweroff.h"

#include <functional>

using namespace Qt::StringLiterals;

// Answers as told and counts the requests; onCall lets a test look at the world
// at the moment of the request (were the settings saved first?).
class FakePowerOff : public IPowerOff
{
public:
    bool powerOff(QString *error) override
    {
        ++calls;
        if (onCall)
            onCall();
        if (!allow && error)
            *error = refusal;
        return allow;
    }

    bool allow = true;
    QString refusal = u"Powering off is not available on this system."_s;
    int calls = 0;
    std::function<void()> onCall;
};
