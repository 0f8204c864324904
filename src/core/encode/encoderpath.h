#pragma once

#include <QString>

// The encoder program a path text names. A bare name is looked up beside our own
// executable, then on PATH, never in the current folder; a path with a folder is
// taken as it is ("./bladeenc" names the current folder's on purpose). Empty when no such file exists. The check before a file and
// the start use the same answer.
[[nodiscard]] QString resolveEncoderPath(const QString &text, const QString &programFolder);
