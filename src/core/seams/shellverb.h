#pragma once

#include <QString>

// The context-menu entry "Make mp3" of the file managers, which starts the program
// with the selected files and folders.
class IShellVerb
{
public:
    virtual ~IShellVerb() = default;

    // Puts the entry in place, starting executablePath. Empty when it is there;
    // otherwise what failed, naming the file, and what was written before stays.
    [[nodiscard]] virtual QString add(const QString &executablePath) = 0;
    // Takes the entry away and nothing else; an entry that is not there is no
    // failure. Empty when it is gone, otherwise what failed, naming the file.
    [[nodiscard]] virtual QString remove() = 0;
};
