/*
 * Finds the front cover for a source and passes it on with the record when the tags are written.
 * findCover tries the picture inside the source first, read through TagLib, and then the cover
 * files of its folder in the order of coverFileNames. Both kinds arrive as a Picture and go
 * through the same check of size and type, and the first to pass ends the search. A note about a
 * rejected picture is returned only when none passes.
 */
#include "tags/cover.h"

#include "files/regularfile.h"

#include "i18n/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <taglib/aifffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/opusfile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A candidate for the cover, whose size and type are not yet checked.
struct Picture
{
    QByteArray data;
    qint64 size = 0; // may be more than data holds when it is too big
    QString from;    // for the note
};

QString sizeText(qint64 bytes)
{
    //: A picture's size in mebibytes; %1 is the figure, as 1.5
    return QCoreApplication::translate("Cover", "%1 MiB")
        .arg(shownLocale().toString(double(bytes) / double(1 << 20), 'f', 1));
}

Picture pictureOf(const TagLib::ByteVector &data)
{
    // QByteArray copies the bytes here, so the picture outlives the TagLib file it came from.
    return {QByteArray(data.data(), qsizetype(data.size())), qint64(data.size()),
            QCoreApplication::translate("Cover", "the source's own picture")};
}

// The front cover of a list, or else its first picture.
template <typename List, typename IsFront, typename Data>
std::optional<Picture> frontOf(const List &pictures, IsFront isFront, Data data)
{
    // The whole list is searched for a front cover before the first picture is used as a fallback:
    // in a list of a back and then a front cover, the second is taken.
    for (auto *p : pictures)
        if (isFront(p))
            return pictureOf(data(p));
    if (pictures.begin() != pictures.end())
        return pictureOf(data(*pictures.begin()));
    return std::nullopt;
}

std::optional<Picture> flacPicture(const TagLib::List<TagLib::FLAC::Picture *> &pictures)
{
    return frontOf(
        pictures,
        [](TagLib::FLAC::Picture *p) { return p->type() == TagLib::FLAC::Picture::FrontCover; },
        [](TagLib::FLAC::Picture *p) { return p->data(); });
}

std::optional<Picture> xiphPicture(TagLib::Ogg::XiphComment *comment)
{
    return comment ? flacPicture(comment->pictureList()) : std::nullopt;
}

std::optional<Picture> id3Picture(TagLib::ID3v2::Tag *tag)
{
    if (!tag)
        return std::nullopt;
    using Apic = TagLib::ID3v2::AttachedPictureFrame;
    std::vector<Apic *> pictures;
    // The cast drops a frame that carries the APIC id but is not held as an AttachedPictureFrame.
    for (TagLib::ID3v2::Frame *frame : tag->frameList("APIC"))
        if (auto *apic = dynamic_cast<Apic *>(frame))
            pictures.push_back(apic);
    return frontOf(
        pictures, [](Apic *p) { return p->type() == Apic::FrontCover; },
        [](Apic *p) { return p->picture(); });
}

std::optional<Picture> sourcePicture(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // The false skips reading the audio properties, which are not needed for a picture.
    const TagLib::FileRef ref(name.constData(), false);
    // The file belongs to ref and goes away with it, so the branches below may return only copies,
    // as pictureOf makes them.
    TagLib::File *file = ref.file();
    if (!file)
        return std::nullopt;
    // A FLAC file can hold pictures in two places; its own PICTURE blocks come before those in its
    // Vorbis comment.
    if (auto *flac = dynamic_cast<TagLib::FLAC::File *>(file)) {
        if (auto own = flacPicture(flac->pictureList()))
            return own;
        return flac->hasXiphComment() ? xiphPicture(flac->xiphComment()) : std::nullopt;
    }
    if (auto *vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File *>(file))
        return xiphPicture(vorbis->tag());
    if (auto *opus = dynamic_cast<TagLib::Ogg::Opus::File *>(file))
        return xiphPicture(opus->tag());
    if (auto *wav = dynamic_cast<TagLib::RIFF::WAV::File *>(file))
        return wav->hasID3v2Tag() ? id3Picture(wav->ID3v2Tag()) : std::nullopt;
    if (auto *aiff = dynamic_cast<TagLib::RIFF::AIFF::File *>(file))
        return aiff->hasID3v2Tag() ? id3Picture(aiff->tag()) : std::nullopt;
    return std::nullopt;
}

std::optional<Picture> folderPicture(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const RegularFile file = openRegularFile(path, O_RDONLY);
    if (file.fd < 0)
        return std::nullopt;
    // A file over the limit keeps its real size but no data, so the note can name the size without
    // the file being read. One of exactly 1048576 bytes is still read.
    Picture picture{{}, file.size, name};
    if (file.size <= CoverLimit) {
        picture.data.resize(file.size);
        qint64 got = 0;
        while (got < file.size) {
            // pread may deliver less than asked, so each pass goes on at the offset reached so
            // far. An interrupted call is repeated; the end of the file or another error ends the
            // loop.
            const ssize_t n =
                ::pread(file.fd, picture.data.data() + got, size_t(file.size - got), off_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        // The buffer was sized beforehand, so the part not filled is cut off: a file that shrank
        // from 5000 to 3000 bytes while being read gives 3000.
        picture.data.truncate(got);
        picture.size = got;
    }
    ::close(file.fd);
    return picture;
}

} // namespace

QString pictureMimeType(const QByteArray &data)
{
    if (data.startsWith("\xFF\xD8\xFF"))
        return u"image/jpeg"_s;
    if (data.startsWith("\x89PNG\r\n\x1A\n"))
        return u"image/png"_s;
    return {};
}

QStringList coverFileNames(const QStringList &names)
{
    QStringList found;
    // The nesting makes the ranking: the base name counts before the extension, so cover.png comes
    // before folder.jpg. Names that differ only in case are all kept, in the order given.
    for (const QString &base : {u"cover"_s, u"folder"_s, u"front"_s})
        for (const QString &extension : {u".jpg"_s, u".png"_s})
            for (const QString &name : names)
                if (name.compare(base + extension, Qt::CaseInsensitive) == 0)
                    found << name;
    return found;
}

CoverArt findCover(const QString &sourcePath)
{
    QString note;
    // The picture taken, or the first note of one left out.
    const auto take = [&](const Picture &p) {
        // Tests size, not data.size(): an oversized folder picture arrives with empty data and
        // would otherwise be reported as not being a JPEG or PNG.
        if (p.size > CoverLimit) {
            // The first note stays, so an oversized picture in the source is still the one
            // reported when a cover file is rejected after it.
            if (note.isEmpty())
                //: %1 is the picture's file, or "the source's own picture"; %2 its size
                note = QCoreApplication::translate("Cover",
                                                   "Cover left out: %1 is %2, more than 1 MiB")
                           .arg(p.from, sizeText(p.size));
            return QString();
        }
        const QString type = pictureMimeType(p.data);
        if (type.isEmpty() && note.isEmpty())
            note = QCoreApplication::translate("Cover",
                                               "Cover left out: %1 is not a JPEG or PNG picture")
                       .arg(p.from);
        return type;
    };
    // The folder is listed and its files read only when the source's own picture is not taken.
    if (const std::optional<Picture> own = sourcePicture(sourcePath)) {
        // An empty type means rejected. The note is then kept while the search goes on in the
        // folder, and dropped if a cover file is taken there.
        if (const QString type = take(*own); !type.isEmpty())
            return {own->data, type, {}};
    }
    const QDir folder = QFileInfo(sourcePath).dir();
    for (const QString &name : coverFileNames(folder.entryList(QDir::Files | QDir::Hidden))) {
        if (const std::optional<Picture> p = folderPicture(folder.filePath(name))) {
            if (const QString type = take(*p); !type.isEmpty())
                return {p->data, type, {}};
        }
    }
    return {{}, {}, note};
}

TagFileResult writeRowTags(const QString &mp3Path, const TFileData &record, Id3v2Version version,
                           bool covers, QString *coverNote)
{
    // Looked for now: a source picture or a cover file may have come since intake.
    const CoverArt cover =
        version != Id3v2Version::None && covers ? findCover(record.Path) : CoverArt{};
    // Also set when there is nothing to say, so a note from an earlier call does not remain.
    if (coverNote)
        *coverNote = cover.note;
    return writeTagsFile(mp3Path, record, version, cover);
}
