#pragma once

#include <QString>

// Moves a finished MP3 to its place in the target folder, replacing what is
// there. Across file systems it is copied to a temporary name in the target
// folder, flushed, renamed into place, and only then removed from the source
// folder. When the target is the MP3 itself (the same device and inode), nothing
// happens, so it is never deleted. False when the MP3 stays where it was.
[[nodiscard]] bool moveMp3(const QString &mp3Path, const QString &targetPath);
