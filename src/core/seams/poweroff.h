#pragma once

#include <QString>

// Asks the system to power off after a batch.
class IPowerOff
{
public:
    virtual ~IPowerOff() = default;
    // False with a reason the user can read when the request was refused.
    [[nodiscard]] virtual bool powerOff(QString *error) = 0;
};
