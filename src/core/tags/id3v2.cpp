/*
 * Builds an ID3v2 tag from a record with TagLib, finds where the audio of an MP3 lies between its
 * tags, and puts both tags on a file or takes them off. Writing and removing open the MP3
 * read-only and measure it with mp3Layout, then choose between two routes. Without an ID3v2 tag
 * before or after, the change is left to the ID3v1 functions, which work at the end of the file in
 * place. Otherwise the audio range alone is carried over by spliceFileWhole, between the new front
 * and back.
 */
#include "tags/id3v2.h"

#include "files/regularfile.h"
#include "files/wholefile.h"
#include "tags/genres.h"

#include <QCoreApplication>

#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/textidentificationframe.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A stored text ends at its first zero character: a blanked field is empty.
QString storedText(const QString &stored)
{
    const qsizetype zero = stored.indexOf(QChar(0));
    return (zero < 0 ? stored : stored.left(zero)).normalized(QString::NormalizationForm_C);
}

TagLib::String taglibText(const QString &text)
{
    return TagLib::String(text.toStdString(), TagLib::String::UTF8);
}

// True only when all the bytes asked for arrived, so a short read counts as a failure. The offset
// is explicit and the descriptor's own position is not moved.
bool readAt(int fd, char *bytes, qint64 size, qint64 offset)
{
    ssize_t got;
    do
        got = ::pread(fd, bytes, size_t(size), off_t(offset));
    while (got < 0 && errno == EINTR);
    return got == size;
}

// Closes the descriptor on every return path. A copy would close the same number twice, so it
// stays a single local.
struct ClosingFd
{
    int fd;
    ~ClosingFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads errno, so it must run straight after the failed open. The callers zero errno first, so an
// old code is not reported; if it is still 0, ENOENT stands in.
TagFileResult openFailure(const RegularFile &file)
{
    if (file.opened)
        return {false, QCoreApplication::translate("Tags", "not a regular file")};
    return {false, qt_error_string(errno != 0 ? errno : ENOENT)};
}

} // namespace

Id3v2Version id3v2VersionOf(qint32 stored)
{
    switch (stored) {
    case qint32(Id3v2Version::None):
        return Id3v2Version::None;
    case qint32(Id3v2Version::V23):
        return Id3v2Version::V23;
    default:
        return Id3v2Version::V24;
    }
}

QByteArray id3v2TagBytes(const TFileData &record, Id3v2Version version, const CoverArt &cover)
{
    if (version == Id3v2Version::None)
        return {};
    // TagLib would turn UTF-8 into UTF-16 for 2.3 by itself; said here all the same.
    const TagLib::String::Type encoding =
        version == Id3v2Version::V23 ? TagLib::String::UTF16 : TagLib::String::UTF8;
    // The tag owns the frames added to it and deletes them with itself, so the plain new calls
    // below need no delete.
    TagLib::ID3v2::Tag tag;
    const auto text = [&](const char *id, const QString &value) {
        if (value.isEmpty())
            return;
        auto *frame = new TagLib::ID3v2::TextIdentificationFrame(TagLib::ByteVector(id), encoding);
        frame->setText(taglibText(value));
        tag.addFrame(frame);
    };
    text("TIT2", storedText(record.TagTitle));
    text("TPE1", storedText(record.TagArtist));
    text("TALB", storedText(record.TagAlbum));
    // Rendered as 2.3, TagLib makes the recording time a year frame.
    text("TDRC", storedText(record.TagYear));
    if (record.TagGenre >= 0 && record.TagGenre < sortedGenres().size())
        text("TCON", sortedGenres().at(record.TagGenre));
    // Track 3 of 12 gives "3/12"; track 5 with a total of 0 or 3 gives just "5", and track 0 gives
    // no frame.
    if (record.TagTrack > 0)
        text("TRCK", record.TagTrackTotal >= record.TagTrack
                         ? u"%1/%2"_s.arg(record.TagTrack).arg(record.TagTrackTotal)
                         : QString::number(record.TagTrack));
    if (const QString comment = storedText(record.TagComment); !comment.isEmpty()) {
        auto *frame = new TagLib::ID3v2::CommentsFrame(encoding);
        frame->setLanguage(TagLib::ByteVector("eng"));
        frame->setText(taglibText(comment));
        tag.addFrame(frame);
    }
    if (!cover.data.isEmpty()) {
        auto *frame = new TagLib::ID3v2::AttachedPictureFrame;
        frame->setTextEncoding(encoding);
        frame->setMimeType(taglibText(cover.mimeType));
        frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        frame->setPicture(TagLib::ByteVector(cover.data.constData(), uint(cover.data.size())));
        tag.addFrame(frame);
    }
    const TagLib::ByteVector rendered =
        tag.render(version == Id3v2Version::V23 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4);
    // A deep copy, since the rendered vector ends with this function.
    return QByteArray(rendered.data(), qsizetype(rendered.size()));
}

Mp3Layout mp3Layout(int fd, qint64 size)
{
    Mp3Layout layout{0, size};
    const qint64 headerSize = TagLib::ID3v2::Header::size();
    QByteArray head(headerSize, '\0');
    if (size >= headerSize && readAt(fd, head.data(), headerSize, 0) && head.startsWith("ID3")) {
        const TagLib::ID3v2::Header header(TagLib::ByteVector(head.constData(), uint(headerSize)));
        const qint64 tagSize = header.completeTagSize();
        // A size that reads as zero or runs past the end of the file is not taken for a tag, and
        // audioStart stays 0.
        if (header.tagSize() > 0 && tagSize <= size)
            layout.audioStart = tagSize;
    }
    char tail[3];
    // Measured from audioStart, so the block cannot overlap the front tag and audioEnd never falls
    // below audioStart. With 10000 bytes and a front tag of 1000, the audio runs from 1000 to
    // 9872.
    if (size - layout.audioStart >= Id3v1Size && readAt(fd, tail, 3, size - Id3v1Size) &&
        QByteArrayView(tail, 3) == "TAG")
        layout.audioEnd = size - Id3v1Size;
    return layout;
}

TagFileResult writeTagsFile(const QString &mp3Path, const TFileData &record, Id3v2Version version,
                            const CoverArt &cover)
{
    errno = 0;
    const RegularFile file = openRegularFile(mp3Path, O_RDONLY);
    if (file.fd < 0)
        return openFailure(file);
    ClosingFd closing{file.fd};
    const Mp3Layout layout = mp3Layout(file.fd, file.size);
    const QByteArray front = id3v2TagBytes(record, version, cover);
    if (front.isEmpty() && !layout.hasId3v2())
        return writeTagFile(mp3Path, record); // the front stays: the block alone, in place
    // The range stops at audioEnd, so an old ID3v1 block is dropped and not doubled by the new
    // one.
    const WholeFileResult written = spliceFileWhole(
        mp3Path, front, layout.audioStart, layout.audioEnd - layout.audioStart, id3v1Block(record));
    return {written.ok, written.error};
}

TagFileResult removeTagsFile(const QString &mp3Path)
{
    errno = 0;
    const RegularFile file = openRegularFile(mp3Path, O_RDONLY);
    if (file.fd < 0)
        return openFailure(file);
    ClosingFd closing{file.fd};
    const Mp3Layout layout = mp3Layout(file.fd, file.size);
    // Without a front tag the audio need not move, and cutting the end in place is enough.
    if (!layout.hasId3v2())
        return removeTagFile(mp3Path);
    const WholeFileResult written =
        spliceFileWhole(mp3Path, {}, layout.audioStart, layout.audioEnd - layout.audioStart, {});
    return {written.ok, written.error};
}
