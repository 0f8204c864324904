#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// Device and inode: one file, whichever path or link leads to it.
using FileIdentity = std::pair<quint64, quint64>;

// A file opened only if it is a regular one. The open never blocks, so a named
// pipe or a device at the path cannot hold up the caller; it is closed unread.
struct RegularFile
{
    int fd = -1;         // open when the path names a regular file
    bool opened = false; // the path could be opened at all, whatever it is
    qint64 size = 0;
    FileIdentity identity; // of the open file
};

// flags: O_RDONLY or O_RDWR; close-on-exec, non-blocking and no controlling
// terminal are added.
[[nodiscard]] RegularFile openRegularFile(const QString &path, int flags);

// The identity of what the path leads to, links followed; nothing when it is gone.
[[nodiscard]] std::optional<FileIdentity> fileIdentity(const QString &path);
