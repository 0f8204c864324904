#pragma once

#include <QByteArrayView>
#include <QString>

// The version caption of the encoder at path: "v " and the four bytes after the
// first "MP3 Encoder v" in its file, shown up to a NUL byte. Empty when the file
// cannot be opened or is not a regular file, has no marker, or those bytes are not
// a decimal number. The file is read in chunks of 4096 bytes, each after the first
// starting 13 bytes before the end of the one before, so a marker across a chunk
// boundary is found whole; reading stops at the chunk that holds the marker.
// Bytes missing at the end of the file count as NUL.
[[nodiscard]] QString probeEncoderVersion(const QString &path);

// Whether text, up to its first NUL byte, is a decimal number: optional leading
// blanks, an optional sign, digits with at most one point (at least one digit, on
// either side of it), and an optional exponent of E or e, an optional sign and at
// least one digit; nothing after it.
[[nodiscard]] bool isDecimalNumber(QByteArrayView text);
