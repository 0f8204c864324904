#pragma once

#include <QString>

// The MP3 the encoder writes beside the source, and where it goes in the output
// folder (empty without one).
[[nodiscard]] QString mp3PathFor(const QString &sourcePath);
[[nodiscard]] QString targetPathFor(const QString &outputFolder, const QString &mp3Path);
