/*
 * Recurses up to the nearest existing ancestor, then makes the missing folders on the way back
 * down.
 */
#include "linux/ownerfolders.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

std::optional<FolderFailure> makeOwnerFolders(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return std::nullopt;
    // exists() follows links, so a dangling one is caught only by isSymLink().
    if (info.exists() || info.isSymLink())
        return FolderFailure{folder, ENOTDIR};
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath()) {
        if (auto failed = makeOwnerFolders(parent))
            return failed;
    }
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return FolderFailure{folder, errno};
    return std::nullopt;
}
