#include "tags/sourcetags.h"

#include "tags/genres.h"

#include <QFile>

#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tstring.h>

namespace {

QString textOf(const TagLib::String &text)
{
    return QString::fromStdString(text.to8Bit(true)).trimmed();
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
