#pragma once

#include "files/regularfile.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// Result bits of queueing one path; a user action ORs them together.
enum AddResult : quint32
{
    AddOk = 0,
    AddUnsupported = 1,
    AddDuplicate = 2,
    AddBadName = 4, // a name that is not valid UTF-8 reached us mangled
};

// Why a path was not queued, for the list the user can read.
enum class Refusal
{
    None,
    Missing,
    CannotOpen,
    NotAudio,   // not a WAV or AIFF file the encoder takes
    SampleRate, // a rate MPEG-1 layer III cannot encode
    NamedMp3,   // its MP3 would be written over it
    Duplicate,
    BadName,
    NotLocal, // a dropped address that is not a file here
    NoAudio,  // a folder with nothing below it to offer
};

// "not a supported format", "already queued", ...
[[nodiscard]] QString refusalText(Refusal refusal);

struct AudioHeader
{
    qint64 sourceSize = 0;
    qint32 channels = 0;
    qint32 bitsPerSample = 0;
    qint32 sampleRate = 0;
};

struct ProbeResult
{
    quint32 flags = AddOk; // AddOk or AddUnsupported
    Refusal refusal = Refusal::None;
    AudioHeader header;
    std::optional<FileIdentity> identity; // of the file read, when one was
};

// Reads just enough of a RIFF WAVE or AIFF header to learn its format, and refuses
// what the encoder is not to be given. Never blocks on a pipe or device.
//
// WAVE: where "fmt " opens the first chunk (offset 12) the fields are read at the fixed
// offsets of the canonical 44-byte layout; otherwise, and for AIFF's "COMM" always,
// the chunks (each padded to an even length) are walked from offset 12 to the wanted
// one, reading only chunk headers. The walk refuses a file whose chunk header is cut
// off, whose chunk runs past the end of the file, whose wanted chunk is too short
// ("fmt " under 16 bytes, "COMM" under 18) or is not among the first 256 chunks. Format
// tag 85 is refused wherever "fmt " lies. The sizes use the whole file size.
[[nodiscard]] ProbeResult probeAudioFile(const QString &path);

// The same probe on bytes in memory, a pure function of its arguments (a fuzz target
// calls it with wholeSize = head.size()): `head` is the start of a file whose whole
// length is `wholeSize`; a field or chunk header beyond `head` counts as missing.
// probeAudioFile runs exactly these rules on the bytes of the file; refusing a name
// ending in ".mp3", and anything not a regular file, is its own.
[[nodiscard]] ProbeResult probeAudioBytes(QByteArrayView head, qint64 wholeSize);

// The 10-byte big-endian 80-bit extended value of an AIFF sample rate, rounded.
// Values that do not fit 32 bits give 0, which no accepted rate equals.
[[nodiscard]] qint32 ExtendedToInt(const unsigned char bytes[10]);

[[nodiscard]] bool isAcceptedSampleRate(qint64 rate);

// Play time in seconds, in steps of 8, and the MP3 size at a bit rate, each held at
// the most its type can take. Both take the whole file size, header included.
[[nodiscard]] qint32 expectedDuration(const AudioHeader &header);
[[nodiscard]] qint64 expectedMp3Bytes(const AudioHeader &header, qint32 bitrateKbps);

// The file name without folder and extension.
[[nodiscard]] QString displayNameOf(const QString &path);
