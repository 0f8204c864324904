#pragma once

#include <QStringList>
#include <QtGlobal>

#include <optional>

// The mounted file systems and their free space. Only the one file system asked
// about is queried, so a hung network mount elsewhere never blocks the window.
class IVolumes
{
public:
    virtual ~IVolumes() = default;

    struct Space
    {
        quint64 availableBlocks = 0; // what this user may write
        quint64 totalBlocks = 0;
        quint64 blockSize = 0;
    };

    // Every mount point of the mount table: the roots a path can have.
    [[nodiscard]] virtual QStringList mountPoints() = 0;
    // The mounted local disks for the drives menu: "/" first, then the others in
    // mount-point order.
    [[nodiscard]] virtual QStringList localDisks() = 0;
    // Of the file system mounted at root; nothing when it cannot be asked.
    [[nodiscard]] virtual std::optional<Space> space(const QString &root) = 0;
};
