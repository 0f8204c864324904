#include "tags/id3v1.h"

#include "files/regularfile.h"

#include "tags/genres.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Composed first, so "e" with a combining accent is the one character "é", which
// ISO-8859-1 holds.
QString composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

// The UTF-16 units of the character at i: a surrogate pair is one character.
qsizetype characterAt(const QString &s, qsizetype i)
{
    return s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate() ? 2 : 1;
}

// The first `width` characters; a surrogate pair is never split.
QString firstCharacters(const QString &text, int width)
{
    const QString s = composed(text);
    qsizetype end = 0;
    for (int n = 0; n < width && end < s.size(); ++n)
        end += characterAt(s, end);
    return s.left(end);
}

QByteArray latin1Field(const QString &text, int width)
{
    QByteArray field = tagTextBytes(text, width);
    field.append(width - field.size(), '\0');
    return field;
}

bool blockAt(int fd, off_t offset, char (&bytes)[Id3v1Size])
{
    ssize_t got;
    do
        got = ::pread(fd, bytes, Id3v1Size, offset);
    while (got < 0 && errno == EINTR);
    return got == Id3v1Size;
}

bool startsWithTag(const char *bytes)
{
    return std::memcmp(bytes, "TAG", 3) == 0;
}

} // namespace

qsizetype tagTextLength(const QString &text)
{
    const QString s = composed(text);
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++n)
        i += characterAt(s, i);
    return n;
}

QByteArray tagTextBytes(const QString &text, int width)
{
    // One character, one byte: toLatin1 would give a character outside the BMP two.
    QByteArray bytes;
    bytes.reserve(width);
    for (const uint c : composed(text).toUcs4()) {
        if (bytes.size() == width)
            break;
        bytes += c <= 0xFF ? char(c) : '?';
    }
    return bytes;
}

qsizetype tagTextCut(const QString &text, int width)
{
    // Counted as storeTagFields counts: a text typed decomposed is cut as composed.
    // A combining mark after the last character kept composes into it, so it stays.
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype next = end + characterAt(text, end);
        if (tagTextLength(text.left(next)) > width)
            break;
        end = next;
    }
    return end;
}

void storeTagFields(TFileData &record, const TagFields &fields, int textWidth)
{
    record.TagTitle = firstCharacters(fields.title, textWidth);
    record.TagArtist = firstCharacters(fields.artist, textWidth);
    record.TagAlbum = firstCharacters(fields.album, textWidth);
    record.TagYear = firstCharacters(fields.year, TagYearWidth);
    record.TagComment = firstCharacters(fields.comment, textWidth);
    record.TagGenre = fields.genre;
}

void blankTagFields(TFileData &record)
{
    record.HasTag = false;
    record.TagTitle = QString(TagTextWidth, QChar(0));
    record.TagArtist = QString(TagTextWidth, QChar(0));
    record.TagAlbum = QString(TagTextWidth, QChar(0));
    record.TagComment = QString(TagTextWidth, QChar(0));
    record.TagYear = QString(TagYearWidth, QChar(0));
    record.TagGenre = -1;
}

QByteArray id3v1Block(const TFileData &record)
{
    QByteArray block;
    block.reserve(Id3v1Size);
    block += "TAG";
    block += latin1Field(record.TagTitle, TagTextWidth);
    block += latin1Field(record.TagArtist, TagTextWidth);
    block += latin1Field(record.TagAlbum, TagTextWidth);
    block += latin1Field(record.TagYear, TagYearWidth);
    block += latin1Field(record.TagComment, TagTextWidth);
    block += char(quint8(genreNumberOfSorted(record.TagGenre)));
    return block;
}

bool removeId3v1(int fd)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return false;
    if (st.st_size < Id3v1Size)
        return true;
    char tail[Id3v1Size];
    if (!blockAt(fd, st.st_size - Id3v1Size, tail))
        return false;
    if (!startsWithTag(tail))
        return true;
    // Cut and synced, or a crash could bring the block back after "removed".
    return ::ftruncate(fd, st.st_size - Id3v1Size) == 0 && ::fdatasync(fd) == 0;
}

bool appendId3v1(int fd, const QByteArray &block)
{
    if (block.size() != Id3v1Size)
        return false;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return false;
    // An old block is overwritten where it stands instead of being cut first: the
    // file then never needs room beyond its length, and what a failed write
    // clobbered can be put back, where a cut block could not always be re-appended.
    char old[Id3v1Size];
    off_t at = st.st_size;
    bool replacing = false;
    if (st.st_size >= Id3v1Size) {
        if (!blockAt(fd, st.st_size - Id3v1Size, old))
            return false;
        replacing = startsWithTag(old);
        if (replacing)
            at -= Id3v1Size;
    }
    // A short write is followed by another for the rest, which fails with the
    // reason (no space, the file-size limit).
    ssize_t written = 0;
    int error = 0;
    while (written < Id3v1Size) {
        const ssize_t put =
            ::pwrite(fd, block.constData() + written, size_t(Id3v1Size - written), at + written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            error = put < 0 ? errno : ENOSPC;
            break;
        }
        written += put;
    }
    // The block in place says nothing of the disk until the sync has said so.
    if (written == Id3v1Size) {
        if (::fdatasync(fd) == 0)
            return true;
        error = errno;
    }
    // No half block may stay: the old bytes go back over the part written, and an
    // appended piece is cut off again.
    if (replacing && written > 0)
        static_cast<void>(::pwrite(fd, old, size_t(written), at));
    else if (!replacing)
        static_cast<void>(::ftruncate(fd, st.st_size));
    errno = error;
    return false;
}

namespace {

// The MP3 at a path, opened for a change; fd -1 with the reason when it cannot be.
struct OpenedMp3
{
    int fd = -1;
    QString error;
};

OpenedMp3 openMp3(const QString &mp3Path)
{
    errno = 0;
    const RegularFile file = openRegularFile(mp3Path, O_RDWR);
    if (file.fd >= 0)
        return {file.fd, {}};
    if (file.opened)
        return {-1, QCoreApplication::translate("Tags", "not a regular file")};
    return {-1, qt_error_string(errno != 0 ? errno : ENOENT)};
}

TagFileResult changed(int fd, bool ok)
{
    int error = errno;
    // A network file system may say only at the close that the write failed.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    return ok ? TagFileResult{true, {}} : TagFileResult{false, qt_error_string(error)};
}

} // namespace

TagFileResult removeTagFile(const QString &mp3Path)
{
    const OpenedMp3 mp3 = openMp3(mp3Path);
    if (mp3.fd < 0)
        return {false, mp3.error};
    return changed(mp3.fd, removeId3v1(mp3.fd));
}

TagFileResult writeTagFile(const QString &mp3Path, const TFileData &record)
{
    const OpenedMp3 mp3 = openMp3(mp3Path);
    if (mp3.fd < 0)
        return {false, mp3.error};
    return changed(mp3.fd, appendId3v1(mp3.fd, id3v1Block(record)));
}
