#pragma once

#include "seams/volumes.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

// A mount table and free space set by the test. By default one root file system
// with plenty of room, so no space question is asked unless a test wants one.
class FakeVolumes : public IVolumes
{
public:
    QStringList mountPoints() override
    {
        ++mountTableReads;
        return mounts;
    }
    QStringList localDisks() override { return disks; }
    std::optional<Space> space(const QString &root) override
    {
        queried << root;
        const auto found = spaces.constFind(root);
        if (found == spaces.cend())
            return std::nullopt;
        return *found;
    }

    // Free bytes at root, in 4 KiB blocks of a 1 TiB volume.
    void setFree(const QString &root, quint64 bytes)
    {
        spaces.insert(root, Space{bytes / 4096, (quint64(1) << 40) / 4096, 4096});
    }

    QStringList mounts{u"/"_s};
    QStringList disks{u"/"_s};
    QHash<QString, Space> spaces{{u"/"_s, Space{quint64(100) << 18, quint64(1) << 28, 4096}}};
    QStringList queried; // the roots asked, in order
    int mountTableReads = 0;
};
