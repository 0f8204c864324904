#pragma once

#include "files/regularfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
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
    NotAudio,   // not a WAV, AIFF, FLAC, Ogg Vorbis or Opus file the encoder takes
    SampleRate, // a rate outside what the encoder resamples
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
    // What the play time, the expected MP3 and the progress are counted in: the whole
    // file for WAV and AIFF, the decoded PCM (frames x channels x bits / 8) for FLAC,
    // Ogg Vorbis and Opus, whose file size says little about their length.
    qint64 sourceSize = 0;
    qint32 channels = 0;
    qint32 bitsPerSample = 0; // Ogg Vorbis and Opus: 16, the depth they are played at
    qint32 sampleRate = 0;    // the source's; encodedSampleRate() gives the MP3's
    qint64 fileSize = 0;      // the bytes on disk
    qint64 frames = -1;       // FLAC, Ogg Vorbis, Opus: samples per channel; else -1
};

// What the probe's own reads show of the blocks a tag reader looks for, so that
// reader need not open the file again.
struct SeenTags
{
    enum class Kind
    {
        Unknown,  // only a reader of the whole file can tell
        WaveNone, // a WAV whose chunks, walked to its end, hold no LIST, "ID3 " or "id3 "
        Flac,     // a FLAC without an ID3v1 tag: vorbisComment is all it holds, maybe none
    };
    Kind kind = Kind::Unknown;
    QByteArray vorbisComment; // the body of the VORBIS_COMMENT block
};

struct ProbeResult
{
    quint32 flags = AddOk; // AddOk or AddUnsupported
    Refusal refusal = Refusal::None;
    AudioHeader header;
    std::optional<FileIdentity> identity; // of the file read, when one was
    SeenTags seenTags;                    // for a file the probe accepts
};

// Reads just enough of a RIFF WAVE, AIFF, FLAC or Ogg (Vorbis, Opus) header to learn
// its format, and refuses what the encoder is not to be given. Never blocks on a pipe
// or device, and never decodes audio.
//
// WAVE: where "fmt " opens the first chunk (offset 12) the fields are read at the fixed
// offsets of the canonical 44-byte layout; otherwise, and for AIFF's "COMM" always,
// the chunks (each padded to an even length) are walked from offset 12 to the wanted
// one, reading only chunk headers. The walk refuses a file whose chunk header is cut
// off, whose chunk runs past the end of the file, whose wanted chunk is too short
// ("fmt " under 16 bytes, "COMM" under 18) or is not among the first 256 chunks. Format
// tag 85 is refused wherever "fmt " lies. The sizes use the whole file size.
//
// FLAC: "fLaC", then STREAMINFO as the first metadata block (rate, channels, bits, total
// samples; an unknown total is refused); the other blocks' headers are walked (at most
// 256) and the first audio frame's sync code must follow them. The Vorbis comment
// block is kept when it is at most 64 KiB, and the last 128 bytes are looked at for an
// ID3v1 tag.
//
// Ogg: the first page must open the stream and hold a whole Vorbis or Opus
// identification header; the length is the granule position of the last page of that
// stream, found in the final 64 KiB with its checksum verified. Opus counts at 48 kHz
// less its pre-skip, and is decoded at the rate it was made from where Opus has that
// rate (8, 12, 16, 24 kHz), otherwise at 48 kHz.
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

// The rate the MP3 of a source at `rate` is encoded at; 0 when none.
[[nodiscard]] qint32 encodedSampleRate(qint64 rate);

// Play time in seconds, in steps of 8, and the MP3 size at a bit rate, each held at
// the most its type can take. Both take the whole file size, header included.
[[nodiscard]] qint32 expectedDuration(const AudioHeader &header);
[[nodiscard]] qint64 expectedMp3Bytes(const AudioHeader &header, qint32 bitrateKbps);

// The name patterns of the sources the probe reads, matched without regard to case:
// "*.wav", "*.aif", "*.aiff", "*.flac", "*.ogg", "*.oga", "*.opus".
[[nodiscard]] const QStringList &sourcePatterns();
// The MIME types the shared MIME database gives those extensions, in their order,
// each once; an extension the database does not know is left out.
[[nodiscard]] QStringList sourceMimeTypes();

// The file name without folder and extension.
[[nodiscard]] QString displayNameOf(const QString &path);
