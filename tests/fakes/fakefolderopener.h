#pragma once

#include "seams/folderopener.h"

#include <QStringList>

// Records every folder it was asked to show.
class FakeFolderOpener : public IFolderOpener
{
public:
    bool openFolder(const QString &folder) override
    {
        opened << folder;
        return true;
    }
    QStringList opened;
};
