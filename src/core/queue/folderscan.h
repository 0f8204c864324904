#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The order a file manager shows: letters without regard to case, digit runs by
// their value; ties fall back to the exact text so the order is total.
[[nodiscard]] bool fileManagerLess(const QString &a, const QString &b);

// The subfolders of a folder (symbolic links to folders included, "." and ".."
// not), in file-manager order. An unreadable folder has none.
[[nodiscard]] QStringList listSubfolders(const QString &folder);

// The names of every entry of a folder, of any kind, that match a wildcard pattern
// without regard to case, in file-manager order.
[[nodiscard]] QStringList listMatching(const QString &folder, const QString &pattern);

// listMatching for each pattern in turn, from one reading of the folder.
[[nodiscard]] QList<QStringList> listMatchingEach(const QString &folder,
                                                  const QStringList &patterns);

// Every entry of a folder, of any kind, "." and ".." left out; unsorted.
[[nodiscard]] QStringList listEntries(const QString &folder);

// Device and inode of a folder, so a scan can tell when a link leads back into a
// folder it is already inside.
using FolderIdentity = std::pair<quint64, quint64>;
[[nodiscard]] std::optional<FolderIdentity> folderIdentity(const QString &folder);
