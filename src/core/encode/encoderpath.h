#pragma once

#include <QString>

// The encoder program a path text names. A bare name is looked up in the current
// folder, then beside our own executable, then on PATH; a path with a folder is
// taken as it is. Empty when no such file exists. The check before a file and
// the start use the same answer.
[[nodiscard]] QString resolveEncoderPath(const QString &text, const QString &programFolder);
