#include "tags/sourcetags.h"

#include "files/regularfile.h"
#include "tags/genres.h"

#include <QFile>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <taglib/fileref.h>
#include <taglib/infotag.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>
#include <taglib/tstring.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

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
// front(key) is the first text of a field, empty when there is none.
template <typename Front> qint32 trackTotalOf(Front front)
{
    const auto number = [&](const char *key, bool afterSlash) {
        QString text = front(key);
        if (text.isEmpty())
            return 0;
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
        if (!t || tags.trackTotal != 0)
            continue;
        // TagLib 1's Tag::properties() is not virtual: through a Tag pointer a
        // comment block would give its track number without the total.
        const auto *xiph = dynamic_cast<const TagLib::Ogg::XiphComment *>(t);
        const TagLib::PropertyMap properties = xiph ? xiph->properties() : t->properties();
        tags.trackTotal = trackTotalOf([&](const char *key) {
            const auto it = properties.find(TagLib::String(key));
            return it == properties.end() || it->second.isEmpty() ? QString()
                                                                  : textOf(it->second.front());
        });
    }
    return tags;
}

quint32 be32(const unsigned char *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// Whether `bytes` is well-formed UTF-8: no overlong forms, surrogates or code points
// beyond U+10FFFF.
bool isUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned char low = 0x80, high = 0xbf; // the second byte's range
        if (c >= 0xc2 && c <= 0xdf) {
            more = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            more = 2;
            low = c == 0xe0 ? 0xa0 : 0x80;
            high = c == 0xed ? 0x9f : 0xbf;
        } else if (c >= 0xf0 && c <= 0xf4) {
            more = 3;
            low = c == 0xf0 ? 0x90 : 0x80;
            high = c == 0xf4 ? 0x8f : 0xbf;
        } else {
            return false;
        }
        if (end - p <= more || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= more; ++i) {
            if ((p[i] & 0xc0) != 0x80)
                return false;
        }
        p += more + 1;
    }
    return true;
}

bool extensionIs(const QString &path, QStringView extension)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= 0 &&
           QStringView(path).sliced(dot + 1).compare(extension, Qt::CaseInsensitive) == 0;
}

// The most of a text chunk read: far more than a tag field keeps.
constexpr qsizetype kMaxAiffText = 4096;
// The most chunks walked in search of them.
constexpr int kMaxAiffChunks = 256;

// A text chunk's bytes to their first zero byte: UTF-8 where they are that, else
// Latin-1, as the INFO texts of WAV. A character cut off by kMaxAiffText is dropped.
QString aiffText(QByteArrayView bytes, bool cut)
{
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) {
        bytes = bytes.first(nul);
        cut = false;
    }
    for (int drop = 0; drop <= (cut ? 3 : 0) && drop < bytes.size(); ++drop) {
        if (isUtf8(bytes.chopped(drop)))
            return QString::fromUtf8(bytes.chopped(drop)).trimmed();
    }
    return QString::fromLatin1(bytes).trimmed();
}

// NAME, AUTH, ANNO and "(c) " of an AIFF, which TagLib 1.13 does not read: the title,
// the artist and the comment, the copyright notice standing for a missing comment. The
// first chunk of each with text counts. A chunk that runs past the end of the file ends
// the walk, and the chunks before it keep their texts.
void fillFromAiffTexts(const QString &path, SourceTags &tags)
{
    const RegularFile file = openRegularFile(path, O_RDONLY);
    if (file.fd < 0)
        return;
    const auto readAt = [&](qint64 offset, char *out, qsizetype count) {
        for (qsizetype done = 0; done < count;) {
            const ssize_t got = ::pread(file.fd, out + done, size_t(count - done), offset + done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            done += got;
        }
        return true;
    };
    QString title, artist, annotation, copyright;
    char head[12];
    if (readAt(0, head, sizeof head) && std::memcmp(head, "FORM", 4) == 0 &&
        (std::memcmp(head + 8, "AIFF", 4) == 0 || std::memcmp(head + 8, "AIFC", 4) == 0)) {
        std::array<char, kMaxAiffText> text{};
        qint64 at = 12;
        for (int n = 0; n < kMaxAiffChunks && file.size - at >= 8; ++n) {
            if (!readAt(at, head, 8))
                break;
            const quint32 size = be32(reinterpret_cast<const unsigned char *>(head + 4));
            if (qint64(size) > file.size - (at + 8))
                break;
            QString *into = nullptr;
            if (std::memcmp(head, "NAME", 4) == 0)
                into = &title;
            else if (std::memcmp(head, "AUTH", 4) == 0)
                into = &artist;
            else if (std::memcmp(head, "ANNO", 4) == 0)
                into = &annotation;
            else if (std::memcmp(head, "(c) ", 4) == 0)
                into = &copyright;
            if (into && into->isEmpty()) {
                const qsizetype count = std::min<qsizetype>(size, kMaxAiffText);
                if (!readAt(at + 8, text.data(), count))
                    break;
                *into = aiffText(QByteArrayView(text.data(), count), count < qsizetype(size));
            }
            at += 8 + qint64(size) + (size & 1);
        }
    }
    ::close(file.fd);
    // The chunk's name is its copyright sign.
    if (!copyright.isEmpty() && !copyright.startsWith(u'\u00a9') &&
        !copyright.startsWith(u"(c)", Qt::CaseInsensitive) &&
        !copyright.startsWith(u"copyright", Qt::CaseInsensitive))
        copyright = u"\u00a9 "_s + copyright;
    for (const auto &[field, text] :
         {std::pair{&tags.title, &title},
          {&tags.artist, &artist},
          {&tags.comment, annotation.isEmpty() ? &copyright : &annotation}}) {
        if (field->isEmpty())
            *field = *text;
    }
}

} // namespace

SourceTags readSourceTags(const QString &path)
{
    useInfoText();
    const QByteArray name = QFile::encodeName(path);
    // Audio properties are the probe's; TagLib reads the tag blocks only.
    const TagLib::FileRef file(name.constData(), false);
    const TagLib::Tag *tag = file.isNull() ? nullptr : file.tag();
    SourceTags tags;
    if (tag) {
        // TagLib 1 gives a WAV's ID3 tag alone; its INFO list fills what that lacks.
        const TagLib::Tag *info = nullptr;
        if (const auto *wav = dynamic_cast<const TagLib::RIFF::WAV::File *>(file.file());
            wav && wav->hasInfoTag())
            info = wav->InfoTag();
        tags = tagsOf(tag, info);
    }
    // TagLib 1.13 reads no text chunk of an AIFF.
    if (extensionIs(path, u"aif") || extensionIs(path, u"aiff") || extensionIs(path, u"aifc"))
        fillFromAiffTexts(path, tags);
    return tags;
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
