#pragma once

#include "queue/filedata.h"

#include <QByteArray>
#include <QString>

inline constexpr int Id3v1Size = 128;
inline constexpr int TagTextWidth = 30; // title, artist, album, comment
inline constexpr int TagYearWidth = 4;
// What a row keeps of a text while an ID3v2 tag is written; the year stays 4.
inline constexpr int FullTagTextWidth = 250;

// What the tag dialog hands over; genre is a position in sortedGenres(), -1 for none.
struct TagFields
{
    // {} so that a designated initializer may leave some out without a warning.
    QString title{}, artist{}, album{}, year{}, comment{};
    qint32 genre = -1;
};

// The bytes a text takes in its field before any cut: one per character once
// composed, as storeTagFields and the block count them.
[[nodiscard]] qsizetype tagTextLength(const QString &text);

// A tag text as ID3v1 holds it: composed, one ISO-8859-1 byte per character, "?"
// for a character it cannot hold, at most `width` bytes, no padding.
[[nodiscard]] QByteArray tagTextBytes(const QString &text, int width);

// Stores the fields in the record, each long text cut to textWidth characters (the
// ID3v1 field's width unless an ID3v2 tag takes them whole), the year to 4. HasTag
// is left as it is.
void storeTagFields(TFileData &record, const TagFields &fields, int textWidth = TagTextWidth);

// Where the ID3v1 field's cut falls in a text: the UTF-16 index after its first
// `width` characters; the text's size when it is no longer.
[[nodiscard]] qsizetype tagTextCut(const QString &text, int width);

// What removing a tag leaves: HasTag off, the long texts 30 and the year 4 zero
// characters, no genre.
void blankTagFields(TFileData &record);

// The 128-byte ID3v1 block of the record's tag fields: "TAG", the texts in
// ISO-8859-1 ("?" for a character it cannot hold), each cut to its field and padded
// with zero bytes, then the genre number or 255.
[[nodiscard]] QByteArray id3v1Block(const TFileData &record);

// Cuts an ID3v1 block ("TAG" exactly, 128 bytes before the end) off the open file.
// A file shorter than 128 bytes holds none and is left alone. True when the file
// ends without a block afterwards; otherwise errno says why.
[[nodiscard]] bool removeId3v1(int fd);

// Puts block (128 bytes) at the end of the open file in place of any block there.
// A failed or short write is undone, so the file keeps its old length and bytes.
// True when the file ends with the block; otherwise errno says why.
[[nodiscard]] bool appendId3v1(int fd, const QByteArray &block);

// What became of a tag change on an MP3: done, or the file as it was and error
// saying why in the system's words.
struct TagFileResult
{
    bool ok = false;
    QString error;
    explicit operator bool() const { return ok; }
};

// The same on the MP3 at a path, opened once. A missing MP3 is not created, and
// whatever is not a regular file is left alone.
[[nodiscard]] TagFileResult removeTagFile(const QString &mp3Path);
[[nodiscard]] TagFileResult writeTagFile(const QString &mp3Path, const TFileData &record);
