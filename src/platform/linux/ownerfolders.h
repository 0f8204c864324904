#pragma once

#include <QString>

#include <optional>

// mkdir -p for the user's own data: new folders are the owner's only, as the base
// directory rules ask; folders that are there keep their mode. Empty when the
// folder is there at the end, else the first one that could not be made and why.
struct FolderFailure
{
    QString folder;
    int error = 0; // errno
};
[[nodiscard]] std::optional<FolderFailure> makeOwnerFolders(const QString &folder);
