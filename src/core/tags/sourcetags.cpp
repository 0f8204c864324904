#include "tags/sourcetags.h"

#include "tags/genres.h"

#include <QFile>

#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>
#include <taglib/tstring.h>

namespace {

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

SourceTags readSourceTags(const QString &path)
{
    SourceTags tags;
    const QByteArray name = QFile::encodeName(path);
    // Audio properties are the probe's; TagLib reads the tag blocks only.
    const TagLib::FileRef file(name.constData(), false);
    const TagLib::Tag *tag = file.isNull() ? nullptr : file.tag();
    if (!tag)
        return tags;
    tags.title = textOf(tag->title());
    tags.artist = textOf(tag->artist());
    tags.album = textOf(tag->album());
    tags.comment = textOf(tag->comment());
    tags.genre = textOf(tag->genre());
    if (const unsigned int year = tag->year(); year > 0 && year <= 9999)
        tags.year = QString::number(year);
    if (const unsigned int track = tag->track(); track <= 0x7fffffffu)
        tags.track = qint32(track);
    tags.trackTotal = trackTotalOf(file.file()->properties());
    return tags;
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
