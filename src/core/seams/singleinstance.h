#pragma once

#include <QStringList>

class IFileIntake;

// Decides which copy of the program is the first one and lets a second copy hand
// its commands to it.
class ISingleInstance
{
public:
    virtual ~ISingleInstance() = default;

    enum class HandOff
    {
        Delivered,   // every command and the restore request were acknowledged
        NoAnswer,    // the first copy holds the lock but did not answer in time
        BecameFirst, // the first copy has ended meanwhile: this copy is now first
    };

    // True when this copy is the first; it then holds the lock until it ends.
    [[nodiscard]] virtual bool isFirstCopy() = 0;

    // Second copy: sends the commands in order, then the restore request, and
    // waits for every acknowledgement. On BecameFirst the lock is held and
    // intake() serves.
    [[nodiscard]] virtual HandOff handOff(const QStringList &commands) = 0;

    // First copy: the listening intake service (owned by this object); null in a
    // second copy.
    [[nodiscard]] virtual IFileIntake *intake() = 0;
};
