#pragma once

#include <QString>

#include <functional>

// Whether a path names a folder; the file system's answer by default. It may hang on
// a dead network mount, so the window asks it off its own thread.
using FolderTest = std::function<bool(const QString &)>;
[[nodiscard]] bool isExistingFolder(const QString &path);

// The folder a chooser opens at for the given text: the current folder when the
// text is empty; the text when it names an existing folder; otherwise the text cut
// back to its last "/", the nearest enclosing folder it names (cut once, so that
// folder need not exist either), or the current folder when nothing is left.
// A relative text is judged against currentFolder, and the process's current
// directory is neither read nor changed.
[[nodiscard]] QString startingFolder(const QString &text, const QString &currentFolder,
                                     const FolderTest &isFolder = isExistingFolder);

// The absolute, clean path itself when it is a folder, otherwise its nearest
// enclosing folder that is; "/" at last.
[[nodiscard]] QString nearestExistingFolder(const QString &absolutePath,
                                            const FolderTest &isFolder = isExistingFolder);

// Everything before the last "/": "/" for a path directly under the root, empty for
// a bare name.
[[nodiscard]] QString folderPartOf(const QString &path);
