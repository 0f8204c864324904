#include "tags/sourcetags.h"

#include "tags/genres.h"

#include <QFile>
#include <QStringDecoder>

#include <taglib/fileref.h>
#include <taglib/infotag.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>
#include <taglib/tstring.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

namespace {

// INFO chunks carry no encoding: newer writers use UTF-8, older ones the Windows code
// page, whose letters Latin-1 mostly shares. TagLib's own handler takes UTF-8 only and
// turns "Café" from such a file into a replacement character.
class InfoText : public TagLib::RIFF::Info::StringHandler
{
public:
    TagLib::String parse(const TagLib::ByteVector &data) const override
    {
        QByteArrayView bytes(data.data(), qsizetype(data.size()));
        if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
            bytes = bytes.first(nul);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(bytes);
        if (utf8.hasError())
            text = QString::fromLatin1(bytes);
        return TagLib::String(text.toStdString(), TagLib::String::UTF8);
    }
};

void useInfoText()
{
    static const InfoText handler;
    static const bool installed = [] {
        TagLib::RIFF::Info::Tag::setStringHandler(&handler);
        return true;
    }();
    (void)installed;
}

// The first tag among `tags` that has the field.
template <typename Get>
TagLib::String firstOf(std::initializer_list<const TagLib::Tag *> tags, Get get)
{
    for (const TagLib::Tag *tag : tags) {
        if (tag) {
            if (TagLib::String text = (tag->*get)(); !text.isEmpty())
                return text;
        }
    }
    return {};
}

QString textOf(const TagLib::String &text)
{
    return QString::fromStdString(text.to8Bit(true)).trimmed();
}

// "3/12" in the track number, or a total of its own as Vorbis comments keep it.
qint32 trackTotalOf(const TagLib::PropertyMap &properties)
{
    const auto number = [&](const char *key, bool afterSlash) {
        const auto it = properties.find(TagLib::String(key));
        if (it == properties.end() || it->second.isEmpty())
            return 0;
        QString text = textOf(it->second.front());
        if (afterSlash) {
            const qsizetype slash = text.indexOf(u'/');
            text = slash < 0 ? QString() : text.mid(slash + 1);
        }
        bool ok = false;
        const qint32 n = text.trimmed().toInt(&ok);
        return ok && n > 0 ? n : 0;
    };
    for (const auto &[key, afterSlash] :
         {std::pair{"TRACKNUMBER", true}, {"TRACKTOTAL", false}, {"TOTALTRACKS", false}})
        if (const qint32 n = number(key, afterSlash); n > 0)
            return n;
    return 0;
}

} // namespace

bool SourceTags::isEmpty() const
{
    return title.isEmpty() && artist.isEmpty() && album.isEmpty() && year.isEmpty() &&
           comment.isEmpty() && genre.isEmpty() && track == 0;
}

namespace {

// The fields of the first tag, an absent one filled from the second.
SourceTags tagsOf(const TagLib::Tag *tag, const TagLib::Tag *info)
{
    SourceTags tags;
    tags.title = textOf(firstOf({tag, info}, &TagLib::Tag::title));
    tags.artist = textOf(firstOf({tag, info}, &TagLib::Tag::artist));
    tags.album = textOf(firstOf({tag, info}, &TagLib::Tag::album));
    tags.comment = textOf(firstOf({tag, info}, &TagLib::Tag::comment));
    tags.genre = textOf(firstOf({tag, info}, &TagLib::Tag::genre));
    for (const TagLib::Tag *t : {tag, info}) {
        if (!t)
            continue;
        if (const unsigned int year = t->year(); tags.year.isEmpty() && year > 0 && year <= 9999)
            tags.year = QString::number(year);
        if (const unsigned int track = t->track(); tags.track == 0 && track <= 0x7fffffffu)
            tags.track = qint32(track);
    }
    for (const TagLib::Tag *t : {tag, info}) {
        if (t && tags.trackTotal == 0)
            tags.trackTotal = trackTotalOf(t->properties());
    }
    return tags;
}

// TagLib picks its reader by the name's extension, in any case.
bool extensionIs(const QString &path, QStringView extension)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= 0 &&
           QStringView(path).sliced(dot + 1).compare(extension, Qt::CaseInsensitive) == 0;
}

} // namespace

SourceTags readSourceTags(const QString &path)
{
    useInfoText();
    const QByteArray name = QFile::encodeName(path);
    // Audio properties are the probe's; TagLib reads the tag blocks only.
    const TagLib::FileRef file(name.constData(), false);
    const TagLib::Tag *tag = file.isNull() ? nullptr : file.tag();
    if (!tag)
        return {};
    // TagLib 1 gives a WAV's ID3 tag alone; its INFO list fills what that lacks.
    const TagLib::Tag *info = nullptr;
    if (const auto *wav = dynamic_cast<const TagLib::RIFF::WAV::File *>(file.file());
        wav && wav->hasInfoTag())
        info = wav->InfoTag();
    return tagsOf(tag, info);
}

SourceTags readSourceTags(const QString &path, const SeenTags &seen)
{
    // Only where TagLib would read the file as the format the probe found.
    switch (seen.kind) {
    case SeenTags::Kind::Unknown:
        break;
    case SeenTags::Kind::WaveNone:
        if (extensionIs(path, u"wav"))
            return {};
        break;
    case SeenTags::Kind::Flac:
        if (extensionIs(path, u"flac")) {
            const TagLib::Ogg::XiphComment comment(TagLib::ByteVector(
                seen.vorbisComment.constData(), unsigned(seen.vorbisComment.size())));
            return tagsOf(&comment, nullptr);
        }
        break;
    }
    return readSourceTags(path);
}

TagFields tagFieldsOf(const SourceTags &tags)
{
    TagFields fields{.title = tags.title,
                     .artist = tags.artist,
                     .album = tags.album,
                     .year = tags.year,
                     .comment = tags.comment};
    const QStringList &genres = sortedGenres();
    for (qsizetype i = 0; i < genres.size(); ++i) {
        if (genres[i].compare(tags.genre, Qt::CaseInsensitive) == 0) {
            fields.genre = qint32(i);
            break;
        }
    }
    return fields;
}
