#pragma once

#include "tags/id3v1.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Which ID3v2 tag goes in front of the MP3 beside its ID3v1 block. The values are
// the stored setting's.
enum class Id3v2Version : qint32
{
    None = 0, // the ID3v1 block alone
    V23 = 3,  // UTF-16 texts, for hardware players that know no more
    V24 = 4,  // UTF-8 texts
};

// The setting as stored; anything else reads as the default.
[[nodiscard]] Id3v2Version id3v2VersionOf(qint32 stored);

// A front cover for the tag: none when data is empty.
struct CoverArt
{
    QByteArray data;
    QString mimeType;
    QString note; // why a picture there was left out; empty when none was
};

// The ID3v2 tag of the record's fields as TagLib renders it: title, artist, album,
// the year as recording time, comment, the genre's name, the track "n/total" when
// known, and the cover as the front cover. Empty for None.
[[nodiscard]] QByteArray id3v2TagBytes(const TFileData &record, Id3v2Version version,
                                       const CoverArt &cover = {});

// Where the audio of an MP3 lies between an ID3v2 tag at its start and an ID3v1
// block at its end.
struct Mp3Layout
{
    qint64 audioStart = 0;
    qint64 audioEnd = 0;
    [[nodiscard]] bool hasId3v2() const { return audioStart > 0; }
};
[[nodiscard]] Mp3Layout mp3Layout(int fd, qint64 size);

// The record's tags on the MP3 at a path: the ID3v2 tag in front (none for None,
// which also takes an old one off), the ID3v1 block at the end exactly as
// writeTagFile puts it. A file that needs a new front is written whole beside and
// renamed over the old one, so a full disk leaves it as it was.
[[nodiscard]] TagFileResult writeTagsFile(const QString &mp3Path, const TFileData &record,
                                          Id3v2Version version, const CoverArt &cover = {});
// Both tags off again, the audio bytes as the encoder left them.
[[nodiscard]] TagFileResult removeTagsFile(const QString &mp3Path);
