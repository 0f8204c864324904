#pragma once

#include <QString>

#include <functional>

// The MP3 the encoder writes beside the source, and where it goes in the output
// folder (empty without one): below it, in the folders relativeFolder names.
[[nodiscard]] QString mp3PathFor(const QString &sourcePath);
[[nodiscard]] QString targetPathFor(const QString &outputFolder, const QString &mp3Path,
                                    const QString &relativeFolder = {});

// A folder path below another, "/"-ended, made of plain names only; empty for one
// that is absolute or holds an empty, "." or ".." part, so it can never lead out.
[[nodiscard]] QString safeRelativeFolder(const QString &relativeFolder);

// The first of "name (2).mp3", "name (3).mp3", ... beside path that taken refuses.
[[nodiscard]] QString distinctPath(const QString &path,
                                   const std::function<bool(const QString &)> &taken);
