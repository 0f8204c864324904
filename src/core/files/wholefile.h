#pragma once

#include <QByteArrayView>
#include <QString>

// What became of a write: the file is whole in its place, or the old one is
// untouched and error says why in the system's words.
struct WholeFileResult
{
    bool ok = false;
    QString error;
    explicit operator bool() const { return ok; }
};

struct WholeFileOptions
{
    // Permission bits of a new file; an existing file keeps its own. -1: what the
    // user's umask leaves of 0666.
    int mode = -1;
    // A symbolic link at the path: false replaces the link with the file, true
    // writes the file the link names, so the link stays a link.
    bool followLink = false;
};

// Writes a temporary file beside path, checks every write, the sync and the size
// on the disk, and only then renames it over path. Qt 6.4's QSaveFile reports a
// commit as done after a write that failed for lack of space, so it is not used.
[[nodiscard]] WholeFileResult writeFileWhole(const QString &path, QByteArrayView data,
                                             const WholeFileOptions &options = {});

// The same for a copy of the regular file from: to ends up holding all of it or
// keeps what it held.
[[nodiscard]] WholeFileResult copyFileWhole(const QString &from, const QString &to,
                                            const WholeFileOptions &options = {});

// The regular file at path rewritten as head, then length bytes of its own from
// offset from, then tail: whole in its place, or the old file as it was. It keeps
// its permission bits; a link at path stays a link.
[[nodiscard]] WholeFileResult spliceFileWhole(const QString &path, QByteArrayView head, qint64 from,
                                              qint64 length, QByteArrayView tail);
