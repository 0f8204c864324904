#pragma once

#include "tags/id3v2.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Bigger covers are left out: a tag that size slows every player that reads it.
inline constexpr qint64 CoverLimit = 1 << 20;

// The picture bytes as a JPEG or a PNG, told by their first bytes; empty otherwise.
[[nodiscard]] QString pictureMimeType(const QByteArray &data);

// The file names in a folder that are covers, best first: cover, folder, front,
// each .jpg before .png, the letter case as it may be.
[[nodiscard]] QStringList coverFileNames(const QStringList &names);

// The front cover for a source's MP3: the source's own picture (a FLAC PICTURE
// block, a picture in its Vorbis comments or ID3 tag), or else a cover file in the
// source's folder. A picture over CoverLimit is left out, and the note says so when
// no other one is taken.
[[nodiscard]] CoverArt findCover(const QString &sourcePath);

// The tags of a done row written to its MP3 as the settings ask: the ID3v2 tag
// (with the front cover when covers are on) beside the ID3v1 block. coverNote gets
// what the cover search says of a picture left out.
[[nodiscard]] TagFileResult writeRowTags(const QString &mp3Path, const TFileData &record,
                                         Id3v2Version version, bool covers,
                                         QString *coverNote = nullptr);
