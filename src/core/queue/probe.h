#pragma once

#include <QString>
#include <QtGlobal>

// Result bits of queueing one path; a user action ORs them together.
enum AddResult : quint32
{
    AddOk = 0,
    AddUnsupported = 1,
    AddDuplicate = 2,
};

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
    AudioHeader header;
};

// Reads just enough of a RIFF WAVE or AIFF header to learn its format, and refuses
// what the encoder is not to be given. Never blocks on a pipe or device.
[[nodiscard]] ProbeResult probeAudioFile(const QString &path);

// The 10-byte big-endian 80-bit extended value of an AIFF sample rate, rounded.
// Values that do not fit 32 bits give 0, which no accepted rate equals.
[[nodiscard]] qint32 ExtendedToInt(const unsigned char bytes[10]);

[[nodiscard]] bool isAcceptedSampleRate(qint64 rate);

// Play time in seconds, in steps of 8, and the MP3 size at a bit rate. Both take
// the whole file size, header included.
[[nodiscard]] qint32 expectedDuration(const AudioHeader &header);
[[nodiscard]] qint64 expectedMp3Bytes(const AudioHeader &header, qint32 bitrateKbps);

// The file name without folder and extension.
[[nodiscard]] QString displayNameOf(const QString &path);
