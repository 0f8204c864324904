#pragma once

#include <QString>

// The folder a chooser opens at for the given text: the current folder when the
// text is empty; the text when it names an existing folder; otherwise the text cut
// back to its last "/", the nearest enclosing folder it names (cut once, so that
// folder need not exist either), or the current folder when nothing is left.
// A relative text is judged against currentFolder, and the process's current
// directory is neither read nor changed.
[[nodiscard]] QString startingFolder(const QString &text, const QString &currentFolder);

// Everything before the last "/": "/" for a path directly under the root, empty for
// a bare name.
[[nodiscard]] QString folderPartOf(const QString &path);
