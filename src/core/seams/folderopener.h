#pragma once

#include <QString>

// Shows a folder in the desktop's file manager.
class IFolderOpener
{
public:
    virtual ~IFolderOpener() = default;
    // Returns at once; false when nothing could be asked to show it.
    virtual bool openFolder(const QString &folder) = 0;
};
